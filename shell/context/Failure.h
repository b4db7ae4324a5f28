// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace shell {

// Something the learner asked for could not be done, in words the learner can read.
// Program::report turns it into the "Error" message box.
struct Failure {
    QString text;
};

}  // namespace shell
