// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageOption.h"

#include "shell/context/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace app {

// Reads --lang and nothing else: the codes from shell::Language::choices() fill both the option's
// description and the error text, and a refused code is returned along with its error.
LanguageOption readLanguageOption(const QStringList& arguments)
{
    QStringList codes;
    for (const shell::Language::Choice& choice : shell::Language::choices())
        codes << choice.code;
    QCommandLineParser parser;
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QCoreApplication::translate("app::LanguageOption", "Bahasa tampilan program: %1.").arg(codes.join(u'|')),
        codes.join(u'|'));
    parser.addOption(lang);
    // Other options make this return false, but parsing goes on past them, so --lang is still
    // found.
    parser.parse(arguments);

    LanguageOption line;
    if (!parser.isSet(lang))
        return line;
    line.language = parser.value(lang);
    if (!shell::Language::isKnown(line.language))
        line.error = QCoreApplication::translate("app::LanguageOption", "Bahasa \"%1\" tidak tersedia; pilihannya: %2.")
                         .arg(line.language, codes.join(QStringLiteral(", ")));
    return line;
}

}  // namespace app
