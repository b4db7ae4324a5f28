// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/rekap/Record.h"

#include <string>
#include <vector>

namespace rekap {

// A file that cannot be read: the report would silently lack a class.
struct Failure {
    std::string message;
};

// Reads what the command line names into `into`, each file once: a record file, "-" for
// standard input, or a folder for every *.DAT below it whose content is text. A file
// reached a second time (named twice, through a link, or inside a folder also named) is
// skipped with a remark. Throws Failure.
void readInputs(const std::vector<std::string>& names, Reading& into);

}  // namespace rekap
