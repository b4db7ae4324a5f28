// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/rekap/Record.h"
#include "tools/rekap/Stats.h"

#include <string>

namespace rekap {

// One self-contained HTML page for a browser and for A4 paper: the test's figures, the
// score distribution by grade, facility and discrimination per question, the question
// table, every learner with the fifteen marks, and the remarks. The charts are inline
// SVG; nothing is fetched and nothing runs (the page forbids scripts and loads).
std::string htmlReport(const Reading& reading, const Analysis& analysis);

}  // namespace rekap
