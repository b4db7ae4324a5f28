// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/rekap/Record.h"
#include "tools/rekap/Stats.h"

#include <optional>
#include <string>

namespace rekap {

// A workbook of three sheets: the learners (names as text, scores as numbers, times as
// durations, marks as 0 and 1), the questions, the test's figures. A spreadsheet in any
// language reads the numbers as numbers, and no text can become a formula. Returns the
// reason when the file cannot be written.
std::optional<std::string> writeXlsx(const std::string& path, const Reading& reading, const Analysis& analysis);

}  // namespace rekap
