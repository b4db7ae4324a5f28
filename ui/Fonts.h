// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

namespace ui {

// A font by its design name and size in points (fractions such as 8.25 kept), in the
// face that stands in for that name (faceFor).
QFont designFont(const QString& family, qreal points, bool bold = false, bool italic = false);
// The same in a face already found; unlike designFont, safe on any thread.
QFont fontInFace(const QString& face, qreal points, bool bold = false, bool italic = false);

// The face for a design font name: the name itself where the machine has that family,
// else its metric-compatible stand-in when that is installed, else the name (left to
// the font configuration). Asking Qt for a family it lacks costs a search of every
// installed font per style, which the first paint would wait for.
QString faceFor(const QString& family);

// Puts the faces for design names into the fonts and style sheets of a window's
// controls, as set up from its form.
void useStandInFaces(QWidget& window);

// The pages ask for their fonts by the names they were designed with; this maps the
// names the font configuration does not know to metric-compatible faces.
void installFontSubstitutions();

}  // namespace ui
