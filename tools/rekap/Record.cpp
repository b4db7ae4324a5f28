// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Record.h"

#include "tools/rekap/Text.h"

#include <charconv>

namespace rekap {

namespace {

enum class Kind { Identity, StudyTime, Score, Marks, TestTime };

struct Line {
    Kind kind = Kind::Identity;
    std::string_view value;  // after the colon, blanks trimmed
};

// The program writes "waktu belajar : ", "nilai : ", "T/F   : " and "waktu test : ";
// an editor may have changed the blanks around the colon, so only the words count.
Line classify(std::string_view text)
{
    // clang-format off
    static constexpr std::pair<std::string_view, Kind> kKeys[] = {
        {"waktu belajar", Kind::StudyTime},
        {"waktu test", Kind::TestTime},
        {"nilai", Kind::Score},
        {"T/F", Kind::Marks},
    };
    // clang-format on
    const std::string_view body = trimmed(text);
    for (const auto& [key, kind] : kKeys) {
        if (!body.starts_with(key))
            continue;
        const std::string_view rest = trimmed(body.substr(key.size()));
        if (!rest.starts_with(':'))
            continue;
        return {kind, trimmed(rest.substr(1))};
    }
    return {Kind::Identity, body};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "hh:mm:ss"; hours keep counting past 24 and may take more digits.
bool isClockText(std::string_view t)
{
    const auto colon = t.find(':');
    if (colon == std::string_view::npos || colon < 2 || t.size() != colon + 6 || t[colon + 3] != ':')
        return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != colon && i != colon + 3 && !isDigit(t[i]))
            return false;
    return t[colon + 1] <= '5' && t[colon + 4] <= '5';
}

std::optional<double> scoreOf(std::string_view t)
{
    double value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::fixed);
    if (t.empty() || error != std::errc() || end != t.data() + t.size() || !(value >= 0 && value <= 100))
        return std::nullopt;
    return value;
}

// Fifteen marks, each 1 or 0, separated by blanks.
std::optional<std::array<bool, kQuestionCount>> marksOf(std::string_view t)
{
    std::array<bool, kQuestionCount> marks{};
    int n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ' ' || t[i] == '\t')
            continue;
        const bool alone = i + 1 == t.size() || t[i + 1] == ' ' || t[i + 1] == '\t';
        if ((t[i] != '0' && t[i] != '1') || !alone || n == kQuestionCount)
            return std::nullopt;
        marks[static_cast<std::size_t>(n++)] = t[i] == '1';
    }
    if (n != kQuestionCount)
        return std::nullopt;
    return marks;
}

std::string identityOf(std::string_view text)
{
    // A tab or other control character an editor left would break the report's columns.
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
}

class Reader {
public:
    Reader(const std::string& file, Reading& into) : file_(file), into_(into) { }

    void take(int number, std::string_view raw)
    {
        const std::string text = lineAsUtf8(raw);
        const Line line = classify(text);
        if (line.kind == Kind::Identity) {
            if (line.value.empty())
                return;
            into_.blocks.push_back({file_, number, identityOf(line.value), {}, {}, {}, {}, {}});
            current_ = into_.blocks.size() - 1;
            return;
        }
        if (!current_) {
            skip(number, "sebelum baris identitas pertama", text);
            return;
        }
        Block& b = into_.blocks[*current_];
        switch (line.kind) {
        case Kind::Identity:
            break;
        case Kind::StudyTime:
            // A learner who opens the test again from the contents page writes it again;
            // the last one is the time up to the test that was taken.
            if (!isClockText(line.value))
                skip(number, "waktu tidak berbentuk jj:mm:dd", text);
            else
                b.studyTime = std::string(line.value);
            break;
        case Kind::Score:
            if (const auto value = scoreOf(line.value)) {
                if (b.score)
                    remark(number, "catatan: blok ini dinilai lagi; nilai yang terakhir dipakai");
                b.score = std::string(line.value);
                b.scoreValue = value;
                b.marks.reset();
                b.testTime.reset();
            } else {
                skip(number, "nilai bukan angka dari 0 sampai 100", text);
            }
            break;
        case Kind::Marks:
            if (!b.score)
                skip(number, "T/F tanpa baris nilai di depannya", text);
            else if (b.marks)
                skip(number, "T/F kedua untuk nilai yang sama", text);
            else if (const auto marks = marksOf(line.value))
                b.marks = marks;
            else
                skip(number, "T/F harus 15 tanda 1 atau 0", text);
            break;
        case Kind::TestTime:
            if (!b.score)
                skip(number, "waktu test tanpa baris nilai di depannya", text);
            else if (b.testTime)
                skip(number, "waktu test kedua untuk nilai yang sama", text);
            else if (!isClockText(line.value))
                skip(number, "waktu tidak berbentuk jj:mm:dd", text);
            else
                b.testTime = std::string(line.value);
            break;
        }
    }

private:
    void skip(int number, std::string_view why, std::string_view text)
    {
        // Quoted, so blanks at the end of the line show.
        remark(number, "baris diabaikan (" + std::string(why) + "): \"" + std::string(text) + "\"");
    }
    void remark(int number, std::string text) { into_.remarks.push_back({file_, number, std::move(text)}); }

    const std::string& file_;
    Reading& into_;
    std::optional<std::size_t> current_;  // the block being read; blocks start per file
};

}  // namespace

void readRecord(const std::string& fileName, std::string_view content, Reading& into)
{
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    Reader reader(fileName, into);
    int number = 0;
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        reader.take(++number, line);
    }
}

}  // namespace rekap
