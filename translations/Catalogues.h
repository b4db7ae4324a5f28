// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace translations {

// The language every text is written in, and the one the program starts in.
inline constexpr char kSourceLanguage[] = "id";

// The languages compiled into the program besides the source language, by code
// ("en"), in the order of their codes.
QStringList compiledLanguages();

// The resource holding a compiled catalogue.
QString catalogueFile(const QString& code);

}  // namespace translations
