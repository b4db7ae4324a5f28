// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/rekap/Record.h"

#include <string>

namespace rekap {

// The teacher's table: per block the file, identity, study time, score, grade, the
// fifteen marks and the test time; then per question the share of the scored learners
// who got it right. Lines end in LF.
std::string textReport(const Reading& reading, int fileCount);

// The same as CSV: a header, one row per block, one column per question, and a last
// row with the share per question. RFC 4180: CR LF, fields quoted where needed.
std::string csvReport(const Reading& reading);

}  // namespace rekap
