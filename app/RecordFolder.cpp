// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace app {

namespace {

// Anything else (a slash, a space, '@') becomes '_', so a name is one file name and the
// '@' between account and host stays the only one.
QString fileNamePart(const QString& text)
{
    QString part;
    for (const QChar c : text)
        part += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'_' || c == u'-' ? c : u'_';
    return part.isEmpty() ? QStringLiteral("_") : part;
}

QString accountName()
{
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QString::number(::geteuid()) : user;
}

// The computer's short name: the teacher knows the lab's PCs as "pc07", not by domain.
QString hostName()
{
    const QString host = QSysInfo::machineHostName();
    return host.section(QLatin1Char('.'), 0, 0);
}

QString documentsRecordFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::homePath();
    const QString folder = QDir(base).filePath(QStringLiteral("Voltara"));
    // A failure shows when the record is first written, with the folder named.
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

QString sharedRecordName(const QString& account, const QString& host)
{
    return QStringLiteral("IDENT-%1@%2.DAT").arg(fileNamePart(account), fileNamePart(host));
}

QString recordFileFor(const Options& options)
{
    switch (options.folder) {
    case Options::Folder::Working:
        break;
    case Options::Folder::Documents:
        return QDir(documentsRecordFolder()).filePath(QStringLiteral("IDENT.DAT"));
    case Options::Folder::Shared:
        return QDir(QDir::current().absoluteFilePath(options.sharedFolder))
            .filePath(sharedRecordName(accountName(), hostName()));
    }
    return QDir::current().absoluteFilePath(QStringLiteral("IDENT.DAT"));
}

}  // namespace app
