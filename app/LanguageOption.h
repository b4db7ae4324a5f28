// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace app {

// --lang on the command line: the language for this start, over the remembered choice.
struct LanguageOption {
    QString language;  // --lang id|en; empty: the learner's remembered choice
    QString error;  // for the terminal, when the command line cannot be carried out
};

// Reads --lang from the program's arguments (the program's name first). Options it does
// not know are left to others; a language the program has no catalogue for is an error.
LanguageOption readLanguageOption(const QStringList& arguments);

}  // namespace app
