// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormLook.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace ui {

namespace {

constexpr char kLook[] = "look";

std::optional<QColor> rgbColour(const QString& value)
{
    static const QRegularExpression rgb(QStringLiteral(R"re(^rgb\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\)$)re"));
    const QRegularExpressionMatch match = rgb.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    const QColor colour(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

// "8.25pt "MS Sans Serif"", optionally led by "bold": the family asked for by its design
// name, as a style sheet asks for it, so the same face draws it.
std::optional<QFont> designedFont(const QString& value)
{
    static const QRegularExpression font(QStringLiteral(R"re(^(bold\s+)?(\d+(?:\.\d+)?)pt\s+"([^"]+)"$)re"));
    const QRegularExpressionMatch match = font.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    QFont designed(match.captured(3));
    designed.setPointSizeF(match.captured(2).toDouble());
    designed.setBold(match.capturedLength(1) > 0);
    return designed;
}

// The look as palette and font; false, the widget untouched, for words it does not know.
bool setLook(QWidget& widget, const QString& look)
{
    QPalette palette = widget.palette();
    std::optional<QFont> font;
    bool filled = false;
    for (const QString& declaration : look.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (declaration.trimmed().isEmpty())
            continue;
        if (colon < 0)
            return false;
        const QString name = declaration.left(colon).trimmed();
        const QString value = declaration.mid(colon + 1).trimmed();
        const bool ground = name == QLatin1String("background-color");
        if (name == QLatin1String("font")) {
            font = designedFont(value);
            if (!font)
                return false;
        } else if (const std::optional<QColor> colour = rgbColour(value);
                   colour && (ground || name == QLatin1String("color"))) {
            // As a style sheet sets them, in every state of the control.
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                if (ground) {
                    palette.setColor(group, QPalette::Window, *colour);
                } else {
                    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                        palette.setColor(group, role, *colour);
                }
            }
            filled = filled || ground;
        } else {
            return false;
        }
    }
    widget.setPalette(palette);
    if (font)
        widget.setFont(*font);
    if (filled)
        widget.setAutoFillBackground(true);
    return true;
}

}  // namespace

void applyFormLooks(QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString look = widget->property(kLook).toString();
        if (!look.isEmpty() && !setLook(*widget, look))
            widget->setStyleSheet(look);
    }
}

}  // namespace ui
