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
    QStringList codes;
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString& file : folder.entryList({kPrefix + u'*' + kSuffix}, QDir::Files, QDir::Name))
        codes << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return codes;
}

QString catalogueFile(const QString& code)
{
    return QStringLiteral(":/i18n/") + kPrefix + code + kSuffix;
}

}  // namespace translations
