// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace assets {

// Registers the compiled-in pictures under ":/assets/".
void load();

// A picture rendered at build time (NAME.rgba, e.g. "credits@2x"), read in place
// without decoding; a null image when there is no such picture.
QImage picture(const char* name);

// A picture with words or numbers in it, in the language's own version where it has one
// (":/assets/konstanta_e.svg" -> ":/assets/konstanta_e-en.svg"), else the Indonesian one.
QString forLanguage(const QString& resource, const QString& language);

}  // namespace assets
