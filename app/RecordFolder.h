// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"

#include <QString>

namespace app {

// The record file these options write, as an absolute path; the printouts go beside it.
// - Working: IDENT.DAT in the current folder.
// - Documents: IDENT.DAT in <documents>/Voltara, where <documents> is the XDG documents
//   folder, or the home folder when there is none; the Voltara folder is made if missing.
// - Shared: IDENT-<account>@<host>.DAT in the folder given, which is never made: a lab
//   share that is not mounted must fail, not fill the local disk instead.
QString recordFileFor(const Options& options);

// IDENT-<account>@<host>.DAT: whose record it is, readable in a listing of a shared
// folder, from letters, digits, '.', '_' and '-' only.
QString sharedRecordName(const QString& account, const QString& host);

}  // namespace app
