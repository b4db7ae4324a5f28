// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Report.h"

#include "tools/rekap/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace rekap {

namespace shown {

// Turns a Reading and its Analysis into an aligned text report for people, or a Reading alone into
// CSV rows for programs. The helpers in shown format single values, with an empty figure becoming
// words instead of a number, while testRows and itemHeads fix the labels and the order of the
// figures. textReport hands these strings to Table, which measures the columns before it pads
// them. csvReport bypasses Table and joins its fields itself, quoting the file name and the
// identity where they need it.
std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    // A small negative value can round to zero: -0.04 with one decimal prints as "-0.0". Text made
    // only of "-", "0" and "." loses its sign, while "-0.5" keeps it because the 5 is found.
    if (out.starts_with('-') && out.find_first_not_of("-0.") == std::string::npos)
        out.erase(0, 1);
    return out;
}

std::string notComputable()
{
    return said(Rekap::tr("tidak dapat dihitung"));
}

// The share is a fraction, so 0.125 gives "12.5 %". An empty share gives words, which keeps it
// apart from a true "0.0 %".
std::string percent(const std::optional<double>& share, int decimals)
{
    return share ? fixed(*share * 100, decimals) + " %" : notComputable();
}

std::string number(const std::optional<double>& value, int decimals)
{
    return value ? fixed(*value, decimals) : notComputable();
}

// Joins the reasons in the order analyse pushed them. The limits are written out in these texts,
// so they have to change together with kHard, kEasy and kLowDiscrimination in Stats.cpp.
std::string flags(const std::vector<Flag>& flags)
{
    std::string out;
    for (Flag f : flags) {
        if (!out.empty())
            out += "; ";
        switch (f) {
        case Flag::Hard:
            out += said(Rekap::tr("terlalu sulit: kemudahan di bawah 20 %"));
            break;
        case Flag::Easy:
            out += said(Rekap::tr("terlalu mudah: kemudahan di atas 90 %"));
            break;
        case Flag::LowDiscrimination:
            out += said(Rekap::tr("kurang membedakan: daya beda di bawah 20 %"));
            break;
        }
    }
    return out;
}

// gradeOf gives 0 without a score. That must become an empty string, since a string holding one
// NUL character would not be empty() and orDash would let it through.
std::string grade(const Block& block)
{
    const char g = gradeOf(block);
    return g ? std::string(1, g) : std::string();
}

std::string score(const Block& block)
{
    return block.score.value_or("");
}

}  // namespace shown

std::vector<TestRow> testRows(const TestFigures& t)
{
    std::vector<TestRow> rows = {
        {said(Rekap::tr("Blok peserta")), t.blocks, 0},
        {said(Rekap::tr("Peserta dengan nilai (n)")), t.learners, 0},
        {said(Rekap::tr("Rata-rata")), t.mean, 2},
        {said(Rekap::tr("Median")), t.median, 2},
        {said(Rekap::tr("Simpangan baku (populasi)")), t.sd, 2},
        {said(Rekap::tr("Nilai terendah")), t.lowest, 2},
        {said(Rekap::tr("Nilai tertinggi")), t.highest, 2},
        {said(Rekap::tr("Konsistensi internal (KR-20)")), t.kr20, 3},
        {said(Rekap::tr("Galat baku pengukuran (SEM)")), t.sem, 2},
    };
    for (std::size_t g = 0; g < kGrades.size(); ++g)
        rows.push_back({said(Rekap::tr("Huruf %1").arg(QChar(kGrades[g]))), t.grades[g], 0});
    return rows;
}

// The strings fill ItemHeads by position, so their order must follow the struct's fields; as all
// are strings, the compiler cannot notice two swapped heads.
ItemHeads itemHeads()
{
    return {said(Rekap::tr("Soal")),
            said(Rekap::tr("Betul")),
            said(Rekap::tr("Kemudahan")),
            said(Rekap::tr("Simpangan baku")),
            said(Rekap::tr("Daya beda")),
            said(Rekap::tr("Efisiensi daya beda")),
            said(Rekap::tr("Skor tebakan acak")),
            said(Rekap::tr("Tanda"))};
}

namespace {

// q counts from 0, one less than the question number in the heading. Missing marks give "-",
// distinct from "0" for a wrong answer.
std::string markText(const Block& b, int q)
{
    if (!b.marks)
        return "-";
    return (*b.marks)[static_cast<std::size_t>(q)] ? "1" : "0";
}

// One text table: every column as wide as its widest cell (at least `minWidth`),
// `gap` blanks before it; text is left-aligned, numbers right-aligned. The rows are
// made twice, once to measure and once to write, so a district's table is never held
// as cells.
class Table {
public:
    struct Column {
        bool right = false;
        int gap = 2;
        int minWidth = 0;
    };
    using Row = std::function<void(std::size_t, std::vector<std::string>&)>;

    // The callback gets a row index and an emptied vector to fill. It must give the same cells
    // each time for the same index: text() pads with widths from the first pass, and a wider cell
    // in the second would make the unsigned padding wrap to a huge count.
    Table(std::vector<Column> columns, std::size_t rows, Row row)
        : columns_(std::move(columns)),
          count_(rows),
          row_(std::move(row))
    {
    }
    explicit Table(std::vector<Column> columns) : columns_(std::move(columns)) { }
    void add(std::vector<std::string> row)
    {
        added_.push_back(std::move(row));
        count_ = added_.size();
    }

    std::string text() const
    {
        std::vector<int> width;
        for (const Column& c : columns_)
            width.push_back(c.minWidth);
        std::vector<std::string> cells;
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            cellsOf(i, cells);
            for (std::size_t c = 0; c < cells.size(); ++c) {
                // Widths are places on screen and not bytes, which differ for UTF-8 text. A row
                // must not have more cells than there are columns, or width[c] runs past its end.
                width[c] = std::max(width[c], displayWidth(cells[c]));
                bytes += cells[c].size() + 2;
            }
        }
        std::string out;
        out.reserve(bytes);
        std::string line;
        for (std::size_t i = 0; i < count_; ++i) {
            cellsOf(i, cells);
            line.clear();
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const std::size_t pad = static_cast<std::size_t>(width[c] - displayWidth(cells[c]));
                if (c > 0)
                    line.append(static_cast<std::size_t>(columns_[c].gap), ' ');
                if (columns_[c].right)
                    line.append(pad, ' ');
                line += cells[c];
                if (!columns_[c].right)
                    line.append(pad, ' ');
            }
            // A left-aligned last cell, such as an empty flag text, would otherwise leave blanks
            // at the end of the line.
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line;
            out += '\n';
        }
        return out;
    }

private:
    void cellsOf(std::size_t i, std::vector<std::string>& cells) const
    {
        if (row_) {
            cells.clear();
            row_(i, cells);
        } else {
            cells = added_[i];
        }
    }

    std::vector<Column> columns_;
    std::size_t count_ = 0;
    Row row_;
    std::vector<std::vector<std::string>> added_;
};

std::string orDash(const std::string& text)
{
    return text.empty() ? "-" : text;
}

// Works on its own copy, as the apostrophe goes into the text itself. A field that starts like a
// formula skips the plain return and is quoted as well, so =1+2 comes out as "'=1+2". A field that
// trimmed() would shorten is quoted too.
std::string csvField(std::string text)
{
    // A spreadsheet would run "=...", "+...", "-..." or "@..." as a formula; the
    // leading apostrophe keeps it text.
    const bool formula = !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
    if (formula)
        text.insert(0, 1, '\'');
    // A ";" or a tab splits the field in a spreadsheet set to a comma-decimal language.
    if (!formula && text.find_first_of(",;\t\"\r\n") == std::string::npos && trimmed(text).size() == text.size())
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Joins the fields exactly as given, so text that may need quoting has to go through csvField
// first; quoting the finished line would swallow its separators.
std::string csvRow(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line + "\r\n";
}

}  // namespace

std::string textReport(const Reading& reading, const Analysis& analysis)
{
    const TestFigures& t = analysis.test;
    std::string out = said(Rekap::tr("Rekap IDENT.DAT: %1 berkas, %2 peserta, %3 dengan nilai")
                               .arg(reading.files.size())
                               .arg(t.blocks)
                               .arg(t.learners))
        + "\n\n";

    // The fifteen marks sit in even columns one blank apart, like the T/F line.
    std::vector<Table::Column> columns(5);
    // Columns 5 to 19 hold the marks, two places wide to fit the headings 10 to 15. The first of
    // them then gets the wider gap that sets the group apart.
    columns.insert(columns.end(), kQuestionCount, {true, 1, 2});
    columns[5].gap = 2;
    columns.push_back({});
    std::vector<std::string> head = {said(Rekap::tr("Berkas")),
                                     said(Rekap::tr("Identitas")),
                                     said(Rekap::tr("Waktu belajar")),
                                     said(Rekap::tr("Nilai")),
                                     said(Rekap::tr("Huruf"))};
    for (int q = 1; q <= kQuestionCount; ++q)
        head.push_back(std::to_string(q));
    head.push_back(said(Rekap::tr("Waktu tes")));
    // Index 0 is the heading and index i is block i - 1, hence the one extra row. A block with a
    // score but no marks still shows its score and grade here, though analyse leaves it out of the
    // figures.
    Table learners(std::move(columns), reading.blocks.size() + 1, [&](std::size_t i, std::vector<std::string>& row) {
        if (i == 0) {
            row = head;
            return;
        }
        const Block& b = reading.blocks[i - 1];
        row.push_back(reading.files[b.file]);
        row.push_back(b.identity);
        row.push_back(b.studyTime.value_or("-"));
        row.push_back(orDash(shown::score(b)));
        row.push_back(orDash(shown::grade(b)));
        for (int q = 0; q < kQuestionCount; ++q)
            row.push_back(markText(b, q));
        row.push_back(b.testTime.value_or("-"));
    });
    out += learners.text() + '\n';

    // Without counted learners the facility and the figures built on it are empty, so the report
    // ends after the learners' table.
    if (t.learners == 0)
        return out + said(Rekap::tr("Analisis soal: belum ada peserta dengan nilai.")) + "\n";
    out += said(Rekap::tr("Analisis soal (dari %1 peserta dengan nilai):").arg(t.learners)) + "\n";
    const ItemHeads h = itemHeads();
    Table items({{true}, {true}, {true}, {true}, {true}, {true}, {true}, {}});
    items.add({h.question, h.right, h.facility, h.sd, h.discrimination, h.efficiency, h.guess, h.flag});
    for (const ItemFigures& item : analysis.items)
        items.add({std::to_string(item.question),
                   std::to_string(item.right) + "/" + std::to_string(t.learners),
                   shown::percent(item.facility),
                   shown::number(item.sd, 3),
                   shown::percent(item.discrimination),
                   shown::percent(item.efficiency),
                   shown::percent(item.guess),
                   shown::flags(item.flags)});
    out += items.text() + '\n' + said(Rekap::tr("Tes:")) + "\n";
    Table test({{}, {true}});
    for (const TestRow& row : testRows(t))
        test.add({row.label, shown::number(row.value, row.decimals)});
    return out + test.text();
}

std::string csvReport(const Reading& reading)
{
    // The header's words are column names for programs, kept in one language.
    std::vector<std::string> head = {"berkas", "identitas", "waktu belajar", "nilai", "huruf"};
    for (int q = 1; q <= kQuestionCount; ++q)
        head.push_back(std::to_string(q));
    head.push_back("waktu tes");
    std::string out = csvRow(head);
    for (const Block& b : reading.blocks) {
        std::vector<std::string> row = {csvField(reading.files[b.file]),
                                        csvField(b.identity),
                                        b.studyTime.value_or(""),
                                        shown::score(b),
                                        shown::grade(b)};
        // Missing marks become blank fields here, not the "-" of the text report. All fifteen
        // fields are still written, so the test time stays in its column.
        for (int q = 0; q < kQuestionCount; ++q)
            row.push_back(b.marks ? markText(b, q) : "");
        row.push_back(b.testTime.value_or(""));
        out += csvRow(row);
    }
    return out;
}

}  // namespace rekap
