// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace shell {

// The identity as it goes into the record: every run of control characters (line
// breaks, tabs and the like, typed or pasted) becomes one blank, so no identity can add
// or forge record lines; direction overrides and invisible format characters are
// dropped, so the name reads in a report as it was typed; then leading and trailing
// blanks are removed. Letters of every script stay. Empty means refused.
QString normalisedIdentity(const QString& typed);

// The record key ("waktu belajar", "nilai", "T/F", "waktu test") a normalised identity
// begins with, in any case and spacing, with or without its colon; empty when none. Such
// an identity would pose as a result line in the record, so it is refused. A key counts
// only as a whole word: "Nilaiwati" is a name.
QString recordKeyStarting(const QString& identity);

}  // namespace shell
