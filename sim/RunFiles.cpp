// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RunFiles.h"

#include "ui/Platform.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace sim {

namespace {

// Whether anything at all stands at the name, a link to nowhere included.
bool taken(const QString& path)
{
    struct stat info { };
    // lstat looks at the link itself, where stat would follow it and miss one whose target is
    // gone.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

}  // namespace

SavedRun saveRun(const QString& folder, const QDateTime& now, const std::string& rows, const QImage& picture)
{
    const QDir dir(folder);
    const QString stem = QStringLiteral("lintasan-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    SavedRun saved;
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(n);
        saved.csv = name + QStringLiteral(".csv");
        saved.png = name + QStringLiteral(".png");
        if (!taken(dir.filePath(saved.csv)) && !taken(dir.filePath(saved.png)))
            break;
    }

    // The picture is encoded in memory before any file is made, so a failure here leaves the
    // folder untouched.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) {
            saved.failedFile = saved.png;
            // ok() looks only at the reason, so it must not stay empty.
            saved.reason = QStringLiteral("PNG");
            return saved;
        }
    }
    const QString csvPath = dir.filePath(saved.csv);
    // A name found free above may be taken by now; exclusive creation reports that instead of
    // overwriting.
    saved.reason = ui::createExclusively(csvPath, QByteArray::fromStdString(rows));
    if (!saved.ok()) {
        saved.failedFile = saved.csv;
        return saved;
    }
    saved.reason = ui::createExclusively(dir.filePath(saved.png), png);
    if (!saved.ok()) {
        saved.failedFile = saved.png;
        // The rows file was made by this very call, so no earlier run is removed.
        QFile::remove(csvPath);
    }
    return saved;
}

}  // namespace sim
