// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Html.h"

#include "tools/rekap/Report.h"
#include "tools/rekap/Text.h"

#include <algorithm>

namespace rekap {

namespace {

// Every text from a record or a file name passes here; control and direction
// characters were written out when the record was read.
std::string esc(std::string_view text)
{
    // A single pass over the input, so the ampersand of an entity just written is not escaped
    // again: a<b becomes a&lt;b. Going byte by byte is fine for UTF-8, since the bytes of a longer
    // character never equal one of these five.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // Quotes are replaced too, because the result also goes into attribute values, such as the
        // title of a mark's cell.
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// For translated texts: said turns the QString into a std::string, which is then escaped like any
// other text.
std::string escaped(const QString& text)
{
    return esc(said(text));
}

// SVG coordinates with one decimal, a tenth of a viewBox unit.
std::string num(double v)
{
    return shown::fixed(v, 1);
}

// The class names here are the ones the tables below write, so a rename must be made in both
// places. The body width is A4's 210 mm less the two side margins of 12 mm. For paper, a section
// is kept on one page where possible, a row is not split, and the table head repeats on each page.
constexpr const char* kStyle = R"(
@page { size: A4; margin: 14mm 12mm; }
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 10pt; color: #111; max-width: 186mm; margin: 0 auto; }
h1 { font-size: 16pt; margin: 0 0 4pt; }
h2 { font-size: 12pt; margin: 14pt 0 4pt; border-bottom: 1px solid #888; }
table { border-collapse: collapse; margin: 4pt 0; }
th, td { border: 1px solid #bbb; padding: 1pt 4pt; text-align: left; vertical-align: top; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
td.m { text-align: center; padding: 1pt 2pt; min-width: 9pt; }
td.r { background: #d8f0d8; }
td.w { background: #f6d6d6; }
tr.flag td { background: #fff3cd; }
.learners { font-size: 8.5pt; }
.learners td.id { max-width: 55mm; overflow-wrap: anywhere; }
.learners td.at { font-size: 7pt; color: #444; overflow-wrap: anywhere; }
figure { margin: 6pt 0; }
figcaption { font-size: 9pt; color: #333; }
svg { width: 100%; height: auto; }
svg text { font-family: "Liberation Sans", Arial, sans-serif; }
section { break-inside: avoid-page; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
ul.remarks { font-size: 9pt; }
)";

// testRows decides which figures appear, in what order and with how many decimals; only the markup
// is made here.
std::string figuresTable(const TestFigures& t)
{
    std::string out = "<table class=\"figures\">\n";
    for (const TestRow& row : testRows(t))
        out += "<tr><th>" + esc(row.label) + "</th><td class=\"n\">" + esc(shown::number(row.value, row.decimals))
            + "</td></tr>\n";
    return out + "</table>\n";
}

// Bars of the learners per grade.
std::string gradeChart(const TestFigures& t)
{
    // At least 1, so that a class without a single score gives bars of height zero instead of a
    // division by zero.
    const int most = std::max(1, *std::max_element(t.grades.begin(), t.grades.end()));
    // The 5 is the number of grade letters, so each gets a slot of 84 units. Another letter would
    // need this divisor changed, or its bar would run past the axis.
    const double left = 40, top = 20, height = 150, width = 420, slot = width / 5;
    std::string out = "<svg viewBox=\"0 0 480 210\" role=\"img\" aria-labelledby=\"grades-title\">\n<title "
                      "id=\"grades-title\">"
        + escaped(Rekap::tr("Sebaran nilai menurut huruf")) + "</title>\n";
    out += "<line x1=\"" + num(left) + "\" y1=\"" + num(top + height) + "\" x2=\"" + num(left + width) + "\" y2=\""
        + num(top + height) + "\" stroke=\"#000\"/>\n";
    // One index serves both lists, so t.grades must hold its counts in the order of kGrades.
    for (std::size_t g = 0; g < kGrades.size(); ++g) {
        const int count = t.grades[g];
        // Worked out in double from left to right, so nothing is cut to a whole number: with 3
        // learners where the fullest grade has 4, the bar is 150 * 3 / 4 = 112.5 high.
        const double h = height * count / most;
        // A fifth of the slot stays free on either side of the bar. For the third letter x is 40 +
        // 168 + 16.8 = 224.8, the bar is 50.4 wide, and its labels are centred at 250, the middle
        // of the slot.
        const double x = left + slot * static_cast<double>(g) + slot * 0.2;
        const std::string letter(1, kGrades[g]);
        out += "<g class=\"bar\" data-grade=\"" + letter + "\" data-count=\"" + std::to_string(count) + "\"><title>"
            + esc(said(Rekap::tr("Huruf %1: %n peserta", "", count).arg(QString::fromStdString(letter))))
            + "</title><rect x=\"" + num(x) + "\" y=\"" + num(top + height - h) + "\" width=\"" + num(slot * 0.6)
            + "\" height=\"" + num(h) + "\" fill=\"#4a78b5\"/>";
        // In SVG y grows downwards, so the top of a bar is the base line less its height, and the
        // count stands 4 units above that. For the tallest bar this is y = 16, still inside the
        // view.
        out += "<text x=\"" + num(x + slot * 0.3) + "\" y=\"" + num(top + height - h - 4)
            + "\" text-anchor=\"middle\" font-size=\"12\">" + std::to_string(count) + "</text>";
        out += "<text x=\"" + num(x + slot * 0.3) + "\" y=\"" + num(top + height + 16)
            + "\" text-anchor=\"middle\" font-size=\"13\" font-weight=\"bold\">" + letter + "</text></g>\n";
    }
    return out + "</svg>\n";
}

// Per question a bar of facility and one of discrimination on one scale from -100 % to
// 100 %, the 20 % and 90 % limits drawn, a flagged question marked with "!".
std::string itemChart(const Analysis& a)
{
    const double left = 44, top = 16, half = 110, width = 640, slot = width / kQuestionCount;
    // The zero line lies in the middle at y = 126. A share of 1 maps to 16, 0.2 to 104 and -1 to
    // 236.
    const double zero = top + half;
    const auto y = [&](double share) { return zero - half * share; };
    std::string out = "<svg viewBox=\"0 0 700 280\" role=\"img\" aria-labelledby=\"items-title\">\n<title "
                      "id=\"items-title\">"
        + escaped(Rekap::tr("Kemudahan dan daya beda per soal")) + "</title>\n";
    // This list only draws lines. Which questions are flagged comes with each item from the
    // analysis, so changing a number here moves a line and flags nothing differently.
    for (int p : {-100, -50, 0, 20, 50, 90, 100}) {
        const bool limit = p == 20 || p == 90;
        out += "<line x1=\"" + num(left) + "\" y1=\"" + num(y(p / 100.0)) + "\" x2=\"" + num(left + width) + "\" y2=\""
            + num(y(p / 100.0)) + "\" stroke=\""
            + (p == 0      ? "#000"
                   : limit ? "#c0392b"
                           : "#ccc")
            + "\"" + (limit ? " stroke-dasharray=\"4 3\"" : "") + "/>";
        out += "<text x=\"" + num(left - 4) + "\" y=\"" + num(y(p / 100.0) + 4)
            + "\" text-anchor=\"end\" font-size=\"10\">" + std::to_string(p) + " %</text>\n";
    }
    for (const ItemFigures& item : a.items) {
        // Questions count from 1, and the first one starts at the left edge.
        const double x = left + slot * (item.question - 1);
        const bool flagged = !item.flags.empty();
        // A figure that could not be computed leaves its attribute empty, which keeps it apart
        // from a real 0.0. In the title, the question number is filled in first and both
        // percentages then in one call, so a percent sign in one of them is not taken for a place
        // marker.
        out += "<g class=\"question\" data-question=\"" + std::to_string(item.question) + "\" data-facility=\""
            + (item.facility ? shown::fixed(*item.facility * 100, 1) : "") + "\" data-discrimination=\""
            + (item.discrimination ? shown::fixed(*item.discrimination * 100, 1) : "") + "\" data-flagged=\""
            + (flagged ? "1" : "0") + "\"><title>"
            + esc(said(Rekap::tr("Soal %1: kemudahan %2, daya beda %3")
                           .arg(item.question)
                           .arg(QString::fromStdString(shown::percent(item.facility)),
                                QString::fromStdString(shown::percent(item.discrimination)))))
            + (flagged ? esc(" — " + shown::flags(item.flags)) : "") + "</title>";
        // No bar at all when there is no facility. Otherwise it stands on the zero line: 0.6 gives
        // a height of 66 from y = 60 down to 126. It fills the slot from 12 % to 48 %, and the
        // other bar from 52 % to 88 %, so the two never touch.
        if (item.facility) {
            const double h = half * *item.facility;
            out += "<rect x=\"" + num(x + slot * 0.12) + "\" y=\"" + num(zero - h) + "\" width=\"" + num(slot * 0.36)
                + "\" height=\"" + num(h) + "\" fill=\"#4a78b5\"/>";
        }
        if (item.discrimination) {
            const double d = *item.discrimination;
            // A rectangle cannot have a negative height, so the sign decides where it starts
            // instead: 0.3 reaches from y = 93 up against the zero line, while -0.3 hangs from 126
            // down to 159.
            const double h = half * std::abs(d);
            out += "<rect x=\"" + num(x + slot * 0.52) + "\" y=\"" + num(d >= 0 ? zero - h : zero) + "\" width=\""
                + num(slot * 0.36) + "\" height=\"" + num(h) + "\" fill=\"#e08a2c\"/>";
        }
        // The numbers stand at y = 252, below the line for -100 %, so a bar hanging down cannot
        // cover them. The "!" marks a flagged question even where the red does not show, as on a
        // black and white print.
        out += "<text x=\"" + num(x + slot / 2) + "\" y=\"" + num(top + 2 * half + 16)
            + "\" text-anchor=\"middle\" font-size=\"11\"" + (flagged ? " font-weight=\"bold\" fill=\"#c0392b\"" : "")
            + ">" + std::to_string(item.question) + (flagged ? "!" : "") + "</text></g>\n";
    }
    // The legend, in the last strip of the view from y = 260 to 270. Its two fill colours repeat
    // those of the bars above and must change along with them.
    out += "<rect x=\"" + num(left) + "\" y=\"" + num(top + 2 * half + 24)
        + "\" width=\"10\" height=\"10\" fill=\"#4a78b5\"/><text x=\"" + num(left + 14) + "\" y=\""
        + num(top + 2 * half + 33) + "\" font-size=\"11\">" + escaped(Rekap::tr("Kemudahan")) + "</text>";
    out += "<rect x=\"" + num(left + 140) + "\" y=\"" + num(top + 2 * half + 24)
        + "\" width=\"10\" height=\"10\" fill=\"#e08a2c\"/><text x=\"" + num(left + 154) + "\" y=\""
        + num(top + 2 * half + 33) + "\" font-size=\"11\">" + escaped(Rekap::tr("Daya beda")) + "</text>";
    out += "<text x=\"" + num(left + 280) + "\" y=\"" + num(top + 2 * half + 33) + "\" font-size=\"11\">"
        + escaped(Rekap::tr("! = soal bertanda; garis putus-putus: batas 20 % dan 90 %")) + "</text>\n";
    return out + "</svg>\n";
}

std::string itemTable(const Analysis& a)
{
    const ItemHeads h = itemHeads();
    std::string out = "<table class=\"items\">\n<thead><tr>";
    // The order of the heads is the order of the cells written below: question, right, then the
    // five figures, then the flags. Pointers are listed so that the strings are not copied.
    for (const std::string* head :
         {&h.question, &h.right, &h.facility, &h.sd, &h.discrimination, &h.efficiency, &h.guess})
        out += "<th class=\"n\">" + esc(*head) + "</th>";
    out += "<th>" + esc(h.flag) + "</th></tr></thead>\n<tbody>\n";
    for (const ItemFigures& item : a.items) {
        // The number right is shown against the learners with a score, not against every block
        // read.
        out += std::string(item.flags.empty() ? "<tr>" : "<tr class=\"flag\">") + "<td class=\"n\">"
            + std::to_string(item.question) + "</td><td class=\"n\">" + std::to_string(item.right) + "/"
            + std::to_string(a.test.learners) + "</td>";
        // These five must stay in the order of the heads from facility to guess, as nothing else
        // ties a cell to its column.
        for (const std::string& cell : {shown::percent(item.facility),
                                        shown::number(item.sd, 3),
                                        shown::percent(item.discrimination),
                                        shown::percent(item.efficiency),
                                        shown::percent(item.guess)})
            out += "<td class=\"n\">" + esc(cell) + "</td>";
        out += "<td>" + esc(shown::flags(item.flags)) + "</td></tr>\n";
    }
    return out + "</tbody></table>\n";
}

// Appends to the caller's page instead of returning a string, which saves a copy of what can be
// the largest part of the report.
void learnerTable(const Reading& reading, std::string& out)
{
    out += "<table class=\"learners\">\n<thead><tr><th>" + escaped(Rekap::tr("Identitas")) + "</th><th>"
        + escaped(Rekap::tr("Waktu belajar")) + "</th><th class=\"n\">" + escaped(Rekap::tr("Nilai")) + "</th><th>"
        + escaped(Rekap::tr("Huruf")) + "</th>";
    for (int q = 1; q <= kQuestionCount; ++q)
        out += "<th class=\"n\">" + std::to_string(q) + "</th>";
    out += "<th>" + escaped(Rekap::tr("Waktu tes")) + "</th><th>" + escaped(Rekap::tr("Berkas"))
        + "</th></tr></thead>\n<tbody>\n";
    // Both cells are built once, since each learner's row repeats them for every question. The
    // bytes are the UTF-8 forms of a check mark and a ballot cross, and the title says the same in
    // words.
    const std::string right = "<td class=\"m r\" title=\"" + escaped(Rekap::tr("betul")) + "\">\xE2\x9C\x93</td>";
    const std::string wrong = "<td class=\"m w\" title=\"" + escaped(Rekap::tr("salah")) + "\">\xE2\x9C\x97</td>";
    // An estimate: 200 bytes for the texts of a row and fifteen mark cells. If it falls short the
    // string just grows again.
    out.reserve(out.size() + reading.blocks.size() * (200 + 15 * right.size()));
    // Appended piece by piece: a district's table is large.
    for (const Block& b : reading.blocks) {
        out.append("<tr><td class=\"id\">");
        out.append(esc(b.identity));
        out.append("</td><td>");
        out.append(esc(b.studyTime.value_or("")));
        out.append("</td><td class=\"n\">");
        out.append(esc(shown::score(b)));
        out.append("</td><td>");
        out.append(shown::grade(b));
        out.append("</td>");
        for (int q = 0; q < kQuestionCount; ++q) {
            // A learner without marks still gets a cell for each question, or the test time and
            // file would slide under the question numbers.
            if (!b.marks)
                out.append("<td class=\"m\"></td>");
            else
                out.append((*b.marks)[static_cast<std::size_t>(q)] ? right : wrong);
        }
        out.append("<td>");
        out.append(esc(b.testTime.value_or("")));
        out.append("</td><td class=\"at\">");
        // A block holds only the index of its file, so reading.files must keep its order once
        // blocks refer to it. With the line number this leads back to the identity line in the
        // record.
        out.append(esc(reading.files[b.file]));
        out.append(":");
        out.append(std::to_string(b.line));
        out.append("</td></tr>\n");
    }
    out += "</tbody></table>\n";
}

}  // namespace

std::string htmlReport(const Reading& reading, const Analysis& a)
{
    // The language code is itself a translated text, so a translation has to supply its own code
    // here. The policy allows inline styles and nothing else: a script, an image or a web font
    // added to the page would not load.
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + escaped(Rekap::tr("id"))
        + "\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
        + escaped(Rekap::tr("Rekap kelas")) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    // The second number counts every block, the third only those with a score.
    out += "<h1>" + escaped(Rekap::tr("Rekap kelas")) + "</h1>\n<p>"
        + esc(said(Rekap::tr("%1 berkas, %2 peserta, %3 dengan nilai")
                       .arg(reading.files.size())
                       .arg(a.test.blocks)
                       .arg(a.test.learners)))
        + "</p>\n";
    out += "<section>\n<h2>" + escaped(Rekap::tr("Angka tes")) + "</h2>\n" + figuresTable(a.test) + "</section>\n";
    out += "<section>\n<h2>" + escaped(Rekap::tr("Sebaran nilai")) + "</h2>\n<figure>\n" + gradeChart(a.test)
        + "<figcaption>"
        + escaped(Rekap::tr("Banyak peserta dengan nilai per huruf, dengan batas huruf dari halaman hasil."))
        + "</figcaption>\n" + "</figure>\n</section>\n";
    out += "<section>\n<h2>" + escaped(Rekap::tr("Soal")) + "</h2>\n<figure>\n" + itemChart(a) + "<figcaption>"
        + escaped(Rekap::tr(
            "Kemudahan: bagian peserta yang menjawab betul. Daya beda: korelasi tanda soal dengan jumlah betul "
            "di soal lain."))
        + "</figcaption>\n</figure>\n" + itemTable(a) + "</section>\n";
    // Not wrapped in a section like the parts before it: the style asks sections not to break
    // across pages, and this table may run over many.
    out += "<h2>" + escaped(Rekap::tr("Peserta")) + "</h2>\n";
    learnerTable(reading, out);
    if (!reading.remarks.empty()) {
        out += "<h2>" + escaped(Rekap::tr("Catatan")) + "</h2>\n<ul class=\"remarks\">\n";
        for (const Remark& r : reading.remarks)
            out += "<li>" + esc(r.file) + (r.line ? ":" + std::to_string(r.line) : std::string()) + ": " + esc(r.text)
                + "</li>\n";
        out += "</ul>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace rekap
