// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/rekap/Record.h"
#include "tools/rekap/Stats.h"

#include <optional>
#include <string>

namespace rekap {

// The teacher's table: per block the file, identity, study time, score, grade, the
// fifteen marks and the test time; then the figures of each question and of the test.
// Lines end in LF.
std::string textReport(const Reading& reading, const Analysis& analysis);

// Data for programs: a header, then one row per block and nothing else. RFC 4180 (CR LF,
// fields quoted where needed), "." decimals; a field a spreadsheet would split or run
// is quoted, and one that starts like a formula gets a leading apostrophe.
std::string csvReport(const Reading& reading);

// Shared by every report.
namespace shown {
std::string fixed(double value, int decimals);  // "." decimals, no "-0"
std::string percent(const std::optional<double>& share, int decimals = 1);  // "66.7 %"
std::string number(const std::optional<double>& value, int decimals);
std::string notComputable();
std::string flags(const std::vector<Flag>& flags);  // the reasons in words, or ""
std::string grade(const Block& block);  // "" without a score
std::string score(const Block& block);  // as the record wrote it
}  // namespace shown

// The test's figures in the order every report lists them.
struct TestRow {
    std::string label;
    std::optional<double> value;
    int decimals = 0;  // 0: a count
};
std::vector<TestRow> testRows(const TestFigures& test);

// The column heads of the question table, shared by every report.
struct ItemHeads {
    std::string question, right, facility, sd, discrimination, efficiency, guess, flag;
};
ItemHeads itemHeads();

}  // namespace rekap
