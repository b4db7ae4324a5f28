// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Record.h"

#include "evaluation/model/Scoring.h"
#include "tools/rekap/Text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace rekap {

int Block::rightCount() const
{
    return marks ? static_cast<int>(std::count(marks->begin(), marks->end(), true)) : 0;
}

namespace {

// No line the program writes comes near this; beyond it only the count of bytes is kept.
constexpr std::size_t kLineBytes = 1024;
// Past this many remarks in one file, the rest are only counted.
constexpr int kRemarksPerFile = 100;
// A quoted line in a remark is cut like an identity, a little wider.
constexpr int kQuotedWidth = 80;

enum class Kind { Identity, StudyTime, Score, Marks, TestTime, LooksLikeKey };

struct Line {
    Kind kind = Kind::Identity;
    std::string_view value;  // after the key; for an identity the trimmed text
};

// A line is a record line only in the exact form the program writes it. A line that
// merely starts like one (other blanks, other case, no blank before the colon) was not
// written by the program as a record line: it is an identity someone typed to pose as one.
Line classify(std::string_view text)
{
    // clang-format off
    static constexpr std::pair<std::string_view, Kind> kKeys[] = {
        {key::kStudyTime, Kind::StudyTime},
        {key::kTestTime, Kind::TestTime},
        {key::kScore, Kind::Score},
        {key::kMarks, Kind::Marks},
    };
    static constexpr std::string_view kWords[] = {"waktu belajar", "waktu test", "nilai", "t/f"};
    // clang-format on
    for (const auto& [prefix, kind] : kKeys)
        if (text.starts_with(prefix))
            return {kind, text.substr(prefix.size())};
    const std::string_view body = trimmed(text);
    std::string folded;  // lower case, runs of blanks as one
    for (char c : body.substr(0, 32)) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c == '\t' ? ' ' : c;
        if (!(lower == ' ' && !folded.empty() && folded.back() == ' '))
            folded += lower;
    }
    for (std::string_view word : kWords)
        if (folded.starts_with(word) && trimmed(std::string_view(folded).substr(word.size())).starts_with(':'))
            return {Kind::LooksLikeKey, body};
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
    if (t.empty() || !isDigit(t.front()) || error != std::errc() || end != t.data() + t.size()
        || !(value >= 0 && value <= 100))
        return std::nullopt;
    return value;
}

// Fifteen marks as the program writes them: " 1 " or " 0 " each, after "T/F   : ".
std::optional<std::array<bool, kQuestionCount>> marksOf(std::string_view t)
{
    if (t.size() != 3 * kQuestionCount)
        return std::nullopt;
    std::array<bool, kQuestionCount> marks{};
    for (std::size_t q = 0; q < marks.size(); ++q) {
        const std::string_view mark = t.substr(3 * q, 3);
        if (mark != " 1 " && mark != " 0 ")
            return std::nullopt;
        marks[q] = mark[1] == '1';
    }
    return marks;
}

// The score the result page shows for that many right.
std::string programScore(int right)
{
    evaluation::model::Score score;
    score.JumlahBetul = static_cast<std::int16_t>(right);
    score.NilaiTes = static_cast<float>(right) / static_cast<float>(kQuestionCount) * 100.0f;
    return std::string(trimmed(evaluation::model::scoreText(score).toStdString()));
}

// The two leading words of a key, as a remark names it.
QString keyName(std::string_view key)
{
    const std::string_view name = trimmed(key.substr(0, key.find(':')));
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

class RecordReader::Lines {
public:
    Lines(Reading& into, std::string fileName) : into_(into)
    {
        file_ = static_cast<std::uint32_t>(into_.files.size());
        into_.files.push_back(shownText(lineAsUtf8(fileName)));
    }

    void feed(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const void* found = std::memchr(bytes.data(), '\n', bytes.size());
            const std::size_t end =
                found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : bytes.size();
            keep(bytes.substr(0, end));
            if (!found)
                return;
            endLine();
            bytes.remove_prefix(end + 1);
        }
    }

    void finish()
    {
        if (lineLength_ > 0)
            endLine();
        closeScore();
        if (unshownRemarks_ > 0)
            into_.remarks.push_back(
                {into_.files[file_],
                 0,
                 said(Rekap::tr("%n catatan lain tentang berkas ini tidak ditampilkan", "", unshownRemarks_))});
    }

private:
    void keep(std::string_view part)
    {
        const std::size_t room = kLineBytes > pending_.size() ? kLineBytes - pending_.size() : 0;
        pending_.append(part.substr(0, room));
        lineLength_ += part.size();
        if (!part.empty())
            endsInCr_ = part.back() == '\r';
    }

    void endLine()
    {
        ++number_;
        std::string_view raw = pending_;
        // A byte order mark an editor put first is no part of the first identity.
        if (number_ == 1 && raw.starts_with("\xEF\xBB\xBF")) {
            raw.remove_prefix(3);
            lineLength_ -= 3;
        }
        if (endsInCr_)
            --lineLength_;
        const bool cut = lineLength_ > raw.size() - (endsInCr_ && raw.ends_with('\r') ? 1 : 0);
        if (endsInCr_ && raw.ends_with('\r'))
            raw.remove_suffix(1);
        if (cut) {
            // Back to the start of a character, so the kept part stays UTF-8.
            std::size_t keepBytes = raw.size();
            for (std::size_t back = 1; back <= 3 && back <= raw.size(); ++back) {
                const auto c = static_cast<unsigned char>(raw[raw.size() - back]);
                if ((c & 0xC0) == 0xC0) {
                    keepBytes = raw.size() - back;
                    break;
                }
                if ((c & 0x80) == 0)
                    break;
            }
            raw = raw.substr(0, keepBytes);
        }
        take(lineAsUtf8(raw), cut);
        pending_.clear();
        lineLength_ = 0;
        endsInCr_ = false;
    }

    void take(const std::string& text, bool cut)
    {
        const Line line = classify(text);
        if (line.kind == Kind::Identity) {
            if (line.value.empty())
                return;
            closeScore();
            startBlock(line.value, cut);
            return;
        }
        if (line.kind != Kind::Marks)
            closeScore();
        if (line.kind == Kind::LooksLikeKey) {
            skip(Rekap::tr("mirip baris catatan, tetapi tidak persis seperti yang ditulis program: blok ini "
                           "tampak dipalsukan"),
                 text);
            return;
        }
        if (!current_) {
            skip(Rekap::tr("sebelum baris identitas pertama"), text);
            return;
        }
        Block& b = into_.blocks[*current_];
        switch (line.kind) {
        case Kind::Identity:
        case Kind::LooksLikeKey:
            break;
        case Kind::StudyTime:
            // A learner who opens the test again from the contents page writes it again;
            // the last one is the time up to the test that was taken.
            if (!isClockText(line.value))
                skip(Rekap::tr("waktu tidak berbentuk jj:mm:dd"), text);
            else
                b.studyTime = std::string(line.value);
            break;
        case Kind::Score:
            if (const auto value = scoreOf(line.value))
                scoreLine_ = {number_, std::string(line.value), *value};
            else
                skip(Rekap::tr("%1 bukan angka dari 0 sampai 100").arg(keyName(key::kScore)), text);
            break;
        case Kind::Marks:
            if (!scoreLine_ && !b.score)
                skip(Rekap::tr("%1 tanpa baris %2 di depannya").arg(keyName(key::kMarks), keyName(key::kScore)), text);
            else if (!scoreLine_)
                skip(Rekap::tr("%1 kedua untuk nilai yang sama").arg(keyName(key::kMarks)), text);
            else if (const auto marks = marksOf(line.value))
                takeScore(b, *marks);
            else
                skip(Rekap::tr("%1 harus 15 tanda 1 atau 0").arg(keyName(key::kMarks)), text);
            break;
        case Kind::TestTime:
            if (!b.score)
                skip(Rekap::tr("%1 tanpa baris %2 di depannya").arg(keyName(key::kTestTime), keyName(key::kScore)),
                     text);
            else if (b.testTime)
                skip(Rekap::tr("%1 kedua untuk nilai yang sama").arg(keyName(key::kTestTime)), text);
            else if (!isClockText(line.value))
                skip(Rekap::tr("waktu tidak berbentuk jj:mm:dd"), text);
            else
                b.testTime = std::string(line.value);
            break;
        }
    }

    void startBlock(std::string_view identity, bool lineCut)
    {
        Cut shown = cutText(identity, kIdentityWidth);
        if (shown.cut || lineCut)
            remark(number_,
                   Rekap::tr("identitas dipotong menjadi %1 karakter (baris aslinya %2 bita)")
                       .arg(kIdentityWidth)
                       .arg(lineLength_));
        if (lineCut && !shown.cut)
            shown.text += "\xE2\x80\xA6";
        Block block;
        block.file = file_;
        block.line = number_;
        block.identity = shownText(shown.text);
        into_.blocks.push_back(std::move(block));
        current_ = into_.blocks.size() - 1;
    }

    // A score counts only with the marks line the program writes right after it: a score
    // line alone is a result cut short, or typed as an identity.
    void closeScore()
    {
        if (!scoreLine_)
            return;
        remark(
            scoreLine_->line,
            Rekap::tr("baris %1 tanpa baris %2 sesudahnya diabaikan").arg(keyName(key::kScore), keyName(key::kMarks)));
        scoreLine_.reset();
    }

    void takeScore(Block& b, const std::array<bool, kQuestionCount>& marks)
    {
        if (b.score)
            remark(scoreLine_->line, Rekap::tr("catatan: blok ini dinilai lagi; nilai yang terakhir dipakai"));
        b.score = scoreLine_->text;
        b.scoreValue = scoreLine_->value;
        b.marks = marks;
        b.testTime.reset();
        const std::string expected = programScore(b.rightCount());
        if (expected != scoreLine_->text)
            remark(scoreLine_->line,
                   Rekap::tr("nilai %1 tidak cocok dengan %2 jawaban betul (program menulis %3): blok ini "
                             "tampak dipalsukan")
                       .arg(QString::fromStdString(scoreLine_->text))
                       .arg(b.rightCount())
                       .arg(QString::fromStdString(expected)));
        scoreLine_.reset();
    }

    void skip(const QString& why, std::string_view text)
    {
        // Quoted, so blanks at the end of the line show.
        const std::string shown = shownText(cutText(text, kQuotedWidth).text);
        remark(number_, Rekap::tr("baris diabaikan (%1): \"%2\"").arg(why, QString::fromStdString(shown)));
    }

    void remark(std::int64_t line, const QString& text)
    {
        if (remarks_ == kRemarksPerFile) {
            ++unshownRemarks_;
            return;
        }
        ++remarks_;
        into_.remarks.push_back({into_.files[file_], line, said(text)});
    }

    struct ScoreLine {
        std::int64_t line = 0;
        std::string text;
        double value = 0;
    };

    Reading& into_;
    std::uint32_t file_ = 0;
    std::string pending_;  // the line so far, at most kLineBytes of it
    std::size_t lineLength_ = 0;  // all of it, without the CR of a CR LF
    bool endsInCr_ = false;
    std::int64_t number_ = 0;
    std::optional<std::size_t> current_;  // the block being read; blocks start per file
    std::optional<ScoreLine> scoreLine_;  // waiting for its marks
    int remarks_ = 0;
    int unshownRemarks_ = 0;
};

RecordReader::RecordReader(Reading& into, std::string fileName)
    : lines_(std::make_unique<Lines>(into, std::move(fileName)))
{
}

RecordReader::~RecordReader() = default;

void RecordReader::feed(std::string_view bytes)
{
    lines_->feed(bytes);
}

void RecordReader::finish()
{
    lines_->finish();
}

}  // namespace rekap
