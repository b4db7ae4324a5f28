// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

// The design's names and the metric-compatible faces that stand in for them.
// clang-format off
constexpr std::pair<const char*, const char*> kStandIns[] = {
    {"Arial", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"}, {"MS Serif", "Liberation Serif"},
    {"Courier", "Liberation Mono"},
};
// clang-format on

}  // namespace

QString faceFor(const QString& family)
{
    // The table is shared by all calls without a lock, so calls have to stay on one thread. An
    // answer holds until the program ends, even if fonts are installed later.
    static QHash<QString, QString> known;
    if (const auto it = known.constFind(family); it != known.constEnd())
        return *it;
    QString face = family;
    const QStringList installed = QFontDatabase::families();
    // With Arial missing and Liberation Sans installed, "arial" gives "Liberation Sans"; with both
    // missing it stays "arial".
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        for (const auto& [design, standIn] : kStandIns)
            if (family.compare(QLatin1String(design), Qt::CaseInsensitive) == 0
                && installed.contains(QLatin1String(standIn), Qt::CaseInsensitive))
                face = QLatin1String(standIn);
    }
    // Unchanged names are stored too, so the list of families is fetched once per name.
    known.insert(family, face);
    return face;
}

QFont designFont(const QString& family, qreal points, bool bold, bool italic)
{
    return fontInFace(faceFor(family), points, bold, italic);
}

QFont fontInFace(const QString& face, qreal points, bool bold, bool italic)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void useStandInFaces(QWidget& window)
{
    // findChildren goes down through all levels but leaves out the window itself.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        // A widget without a font of its own takes its parent's, so only fonts set on the widget
        // are changed.
        if (w->testAttribute(Qt::WA_SetFont)) {
            const QString face = faceFor(w->font().family());
            if (face != w->font().family()) {
                QFont font = w->font();
                font.setFamilies({face});
                w->setFont(font);
            }
        }
        QString sheet = w->styleSheet();
        if (sheet.isEmpty())
            continue;
        for (const auto& [design, standIn] : kStandIns) {
            // The quotes keep "Courier" from matching inside "Courier New". Unlike in faceFor,
            // case counts here.
            const QString quoted = QStringLiteral("\"%1\"").arg(QLatin1String(design));
            if (sheet.contains(quoted))
                sheet.replace(quoted, QStringLiteral("\"%1\"").arg(faceFor(QLatin1String(design))));
        }
        // faceFor may hand back the design name itself; setting an equal sheet would only make Qt
        // work the style out again.
        if (sheet != w->styleSheet())
            w->setStyleSheet(sheet);
    }
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    // Tried in this order when Courier is missing.
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
}

}  // namespace ui
