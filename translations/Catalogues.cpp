// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Catalogues.h"

#include <QDir>

namespace translations {

namespace {
const QString kPrefix = QStringLiteral("voltara_");
const QString kSuffix = QStringLiteral(".qm");
}  // namespace

QStringList compiledLanguages()
{
    // Filtered by hand: a name filter is a regular expression compiled on each call,
    // which the title's start would wait for.
    QStringList codes;
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
        if (file.size() > kPrefix.size() + kSuffix.size() && file.startsWith(kPrefix) && file.endsWith(kSuffix))
            codes << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return codes;
}

QString catalogueFile(const QString& code)
{
    return QStringLiteral(":/i18n/") + kPrefix + code + kSuffix;
}

}  // namespace translations
