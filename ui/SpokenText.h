// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// An exponent as it is read: "-20" raised after "10" makes "10⁻²⁰".
QString raisedText(const QString& text);

// Rich text as a screen reader should read it: exponents raised, subscripts in line,
// no markup.
QString spokenText(const QString& richText);

}  // namespace ui
