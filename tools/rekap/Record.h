// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rekap {

constexpr int kQuestionCount = 15;

// How many characters of an identity the report shows; a longer one is cut, the cut
// marked with "…".
constexpr int kIdentityWidth = 50;

// One learner's block of IDENT.DAT: the identity line and what followed it.
// Values that the block lacks (a learner who left early, a test opened from the last
// lesson page, which writes no study time) stay empty. Every text is as the report shows
// it: cut to width, control and direction characters written out.
struct Block {
    std::uint32_t file = 0;  // index in Reading::files
    std::int64_t line = 0;  // of the identity
    std::string identity;
    std::optional<std::string> studyTime;  // "hh:mm:ss"
    std::optional<std::string> score;  // the digits as the result page shows them
    std::optional<double> scoreValue;
    std::optional<std::array<bool, kQuestionCount>> marks;  // true: right
    std::optional<std::string> testTime;

    // A result counts when the score came with its fifteen marks.
    bool scored() const { return scoreValue && marks; }
    int rightCount() const;
};

// A line that was left out of the report, or a remark on one that was taken; line 0 is
// about the whole file.
struct Remark {
    std::string file;  // as shown
    std::int64_t line = 0;
    std::string text;
};

struct Reading {
    std::vector<std::string> files;  // as shown: control characters written out
    std::vector<Block> blocks;
    std::vector<Remark> remarks;
};

// Reads one record file as it streams in, so memory grows with the blocks and never
// with the file: UTF-8 (old 8-bit files are read as Windows-1252), CR LF or LF line
// ends, the last line end optional, blank lines skipped, a line longer than any the
// program writes kept only as far as the report shows it. A line that cannot be placed
// in a block becomes a remark instead of stopping the read.
class RecordReader {
public:
    RecordReader(Reading& into, std::string fileName);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    void feed(std::string_view bytes);
    void finish();

private:
    class Lines;
    std::unique_ptr<Lines> lines_;
};

// The record's own keys, exactly as the program writes them; never translated.
namespace key {
inline constexpr std::string_view kStudyTime = "waktu belajar : ";
inline constexpr std::string_view kScore = "nilai :  ";
inline constexpr std::string_view kMarks = "T/F   : ";
inline constexpr std::string_view kTestTime = "waktu test : ";
}  // namespace key

}  // namespace rekap
