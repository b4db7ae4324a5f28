// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Report.h"

#include "evaluation/model/Scoring.h"
#include "tools/rekap/Text.h"

#include <algorithm>

namespace rekap {

namespace {

constexpr const char* kNone = "-";

struct Share {
    int scored = 0;  // blocks with marks
    std::array<int, kQuestionCount> right{};
};

Share shareOf(const Reading& reading)
{
    Share s;
    for (const Block& b : reading.blocks) {
        if (!b.marks)
            continue;
        ++s.scored;
        for (int q = 0; q < kQuestionCount; ++q)
            s.right[static_cast<std::size_t>(q)] += (*b.marks)[static_cast<std::size_t>(q)] ? 1 : 0;
    }
    return s;
}

int percent(int part, int whole)
{
    return (200 * part + whole) / (2 * whole);
}  // rounded half up

std::string gradeText(const Block& b)
{
    return b.scoreValue ? std::string(1, evaluation::model::gradeLetter(static_cast<float>(*b.scoreValue))) : kNone;
}

std::string markText(const Block& b, int q)
{
    if (!b.marks)
        return kNone;
    return (*b.marks)[static_cast<std::size_t>(q)] ? "1" : "0";
}

// One text table: every column as wide as its widest cell (at least `minWidth`),
// `gap` blanks before it; text is left-aligned, numbers right-aligned.
class Table {
public:
    struct Column {
        bool right = false;
        int gap = 2;
        int minWidth = 0;
    };

    explicit Table(std::vector<Column> columns) : columns_(std::move(columns)) { }
    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    std::string text() const
    {
        std::vector<int> width;
        for (const Column& c : columns_)
            width.push_back(c.minWidth);
        for (const auto& row : rows_)
            for (std::size_t c = 0; c < row.size(); ++c)
                width[c] = std::max(width[c], displayWidth(row[c]));
        std::string out;
        for (const auto& row : rows_) {
            std::string line;
            for (std::size_t c = 0; c < row.size(); ++c) {
                const std::string pad(static_cast<std::size_t>(width[c] - displayWidth(row[c])), ' ');
                if (c > 0)
                    line += std::string(static_cast<std::size_t>(columns_[c].gap), ' ');
                line += columns_[c].right ? pad + row[c] : row[c] + pad;
            }
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + '\n';
        }
        return out;
    }

private:
    std::vector<Column> columns_;
    std::vector<std::vector<std::string>> rows_;
};

std::string csvField(std::string text, bool guardFormula)
{
    // A name typed as "=..." would run as a formula in a spreadsheet; the leading
    // apostrophe keeps it text.
    if (guardFormula && !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        text.insert(0, 1, '\'');
    if (text.find_first_of(",\"\r\n") == std::string::npos && trimmed(text).size() == text.size())
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csvRow(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line + "\r\n";
}

}  // namespace

std::string textReport(const Reading& reading, int fileCount)
{
    const Share share = shareOf(reading);
    std::string out = "Rekap IDENT.DAT: " + std::to_string(fileCount) + " berkas, "
        + std::to_string(reading.blocks.size()) + " peserta, " + std::to_string(share.scored) + " dengan nilai\n\n";

    // The fifteen marks sit in even columns one blank apart, like the T/F line.
    std::vector<Table::Column> columns(5);
    columns.insert(columns.end(), kQuestionCount, {true, 1, 2});
    columns[5].gap = 2;
    columns.push_back({});
    Table learners(std::move(columns));
    std::vector<std::string> head = {"Berkas", "Identitas", "Waktu belajar", "Nilai", "Huruf"};
    for (int q = 1; q <= kQuestionCount; ++q)
        head.push_back(std::to_string(q));
    head.push_back("Waktu tes");
    learners.add(head);
    for (const Block& b : reading.blocks) {
        std::vector<std::string> row = {
            b.file, b.identity, b.studyTime.value_or(kNone), b.score.value_or(kNone), gradeText(b)};
        for (int q = 0; q < kQuestionCount; ++q)
            row.push_back(markText(b, q));
        row.push_back(b.testTime.value_or(kNone));
        learners.add(std::move(row));
    }
    out += learners.text() + '\n';

    if (share.scored == 0)
        return out + "Jawaban betul per soal: belum ada peserta dengan nilai.\n";
    out += "Jawaban betul per soal (dari " + std::to_string(share.scored) + " peserta dengan nilai):\n";
    Table questions({{true}, {true}, {true}});
    questions.add({"Soal", "Betul", "Persen"});
    for (int q = 0; q < kQuestionCount; ++q) {
        const int right = share.right[static_cast<std::size_t>(q)];
        questions.add({std::to_string(q + 1),
                       std::to_string(right) + "/" + std::to_string(share.scored),
                       std::to_string(percent(right, share.scored)) + " %"});
    }
    return out + questions.text();
}

std::string csvReport(const Reading& reading)
{
    std::vector<std::string> head = {"berkas", "identitas", "waktu belajar", "nilai", "huruf"};
    for (int q = 1; q <= kQuestionCount; ++q)
        head.push_back(std::to_string(q));
    head.push_back("waktu tes");
    std::string out = csvRow(head);
    for (const Block& b : reading.blocks) {
        std::vector<std::string> row = {csvField(b.file, true),
                                        csvField(b.identity, true),
                                        b.studyTime.value_or(""),
                                        b.score.value_or(""),
                                        b.scoreValue ? gradeText(b) : ""};
        for (int q = 0; q < kQuestionCount; ++q)
            row.push_back(b.marks ? markText(b, q) : "");
        row.push_back(b.testTime.value_or(""));
        out += csvRow(row);
    }
    const Share share = shareOf(reading);
    std::vector<std::string> last = {"", "betul (%)", "", "", ""};
    for (int q = 0; q < kQuestionCount; ++q)
        last.push_back(share.scored ? std::to_string(percent(share.right[static_cast<std::size_t>(q)], share.scored))
                                    : "");
    last.push_back("");
    return out + csvRow(last);
}

}  // namespace rekap
