// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <string>

namespace sim {

// What "Simpan" wrote, or why it could not.
struct SavedRun {
    QString csv, png;  // file names inside the folder
    QString failedFile;  // the file that could not be written, and the system's words
    QString reason;
    bool ok() const { return reason.isEmpty(); }
};

// Writes a run as lintasan-<yyyymmdd-hhmmss>.csv (its rows) and .png (the drawing area)
// in `folder`. Both are made new and never through a link; when either name is taken
// in any form, both get -2, -3, ... before the ending, so they stay a pair. When the
// picture cannot be written the rows are taken away again: both or nothing.
SavedRun saveRun(const QString& folder, const QDateTime& now, const std::string& rows, const QImage& picture);

}  // namespace sim
