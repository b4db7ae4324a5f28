#pragma once

#include <QFont>

namespace ui {

// A font by its design name and size in points (fractions such as 8.25 kept).
QFont designFont(const QString& family, qreal points, bool bold = false, bool italic = false);

// The pages ask for their fonts by the names they were designed with; this maps the
// names the font configuration does not know to metric-compatible faces.
void installFontSubstitutions();

}  // namespace ui
