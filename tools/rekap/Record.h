// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rekap {

constexpr int kQuestionCount = 15;

// One learner's block of IDENT.DAT: the identity line and what followed it.
// Values that the block lacks (a learner who left early, a test opened from the last
// lesson page, which writes no study time) stay empty.
struct Block {
    std::string file;
    int line = 0;  // of the identity
    std::string identity;
    std::optional<std::string> studyTime;  // "hh:mm:ss"
    std::optional<std::string> score;  // the digits as the result page shows them
    std::optional<double> scoreValue;
    std::optional<std::array<bool, kQuestionCount>> marks;  // true: right
    std::optional<std::string> testTime;
};

// A line that was left out of the report, or a remark on one that was taken.
struct Remark {
    std::string file;
    int line = 0;
    std::string text;
};

struct Reading {
    std::vector<Block> blocks;
    std::vector<Remark> remarks;
};

// Reads the content of one record file into `into`: UTF-8 (old 8-bit files are read as
// Windows-1252), CR LF or LF line ends, the last line end optional, blank lines skipped.
// A line that cannot be placed in a block becomes a remark instead of stopping the read.
void readRecord(const std::string& fileName, std::string_view content, Reading& into);

}  // namespace rekap
