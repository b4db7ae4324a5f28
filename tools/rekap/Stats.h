// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/rekap/Record.h"

#include <array>
#include <optional>
#include <vector>

namespace rekap {

// Why a question is marked for a second look.
enum class Flag { Hard, Easy, LowDiscrimination };

// One question over the learners whose result counts. A figure that cannot be computed
// (no learner, one learner, no spread) is empty, never NaN.
struct ItemFigures {
    int question = 0;  // 1 to 15
    int right = 0;
    int options = 0;
    double guess = 0;  // 1 / options
    std::optional<double> facility;  // share right, 0 to 1
    std::optional<double> sd;  // of the 0/1 marks, population
    std::optional<double> discrimination;  // Pearson r of the mark with the rest score, -1 to 1
    std::optional<double> efficiency;  // discrimination over the largest one the facility allows
    std::vector<Flag> flags;
};

struct TestFigures {
    int blocks = 0;
    int learners = 0;  // blocks whose result counts
    std::optional<double> mean, median, sd, lowest, highest;  // of the scores, 0 to 100; sd population
    std::optional<double> kr20;
    std::optional<double> sem;  // on the score scale
    std::array<int, 5> grades{};  // A to E
};

struct Analysis {
    std::array<ItemFigures, kQuestionCount> items;
    TestFigures test;
};

// The options question q (1 to 15) offers: the trajectory page's six for 1 to 4, five
// on every other page.
int optionCount(int question);

Analysis analyse(const std::vector<Block>& blocks);

// The grade bands as the result page gives them, 'A' first.
constexpr std::array<char, 5> kGrades = {'A', 'B', 'C', 'D', 'E'};
char gradeOf(const Block& block);  // 0 when the block has no score

}  // namespace rekap
