// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace shell {

// The identity as it goes into the record: every run of control characters (line
// breaks, tabs and the like, typed or pasted) becomes one blank, so no identity can add
// or forge record lines; then leading and trailing blanks are removed. Empty means
// refused.
QString normalisedIdentity(const QString& typed);

}  // namespace shell
