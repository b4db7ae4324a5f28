// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/lessons/NoteClicks.h"

#include "tests/support/CoursewareFixture.h"

#include <QTest>

namespace testing {

namespace {

// Asks which child is topmost at the point and climbs only through Qt's own inner widgets, named
// "qt_...". A word laid over the element therefore counts as a miss.
bool landsOn(QWidget& window, QPoint at, QWidget& element)
{
    QWidget* hit = window.childAt(at);
    // A scroll area's viewport is part of its text box.
    while (hit && hit != &element && hit->objectName().startsWith(QLatin1String("qt_")))
        hit = hit->parentWidget();
    return hit == &element;
}

}  // namespace

std::optional<QPoint> pointOn(QWidget& window, QWidget& element)
{
    const QRect box(element.mapTo(&window, QPoint(0, 0)), element.size());
    const QRect visible = box & window.rect();
    // Tries every second pixel, two in from the edge; an element less than four pixels wide or
    // high yields no point.
    for (int y = visible.top() + 2; y < visible.bottom(); y += 2)
        for (int x = visible.left() + 2; x < visible.right(); x += 2)
            if (landsOn(window, {x, y}, element))
                return QPoint(x, y);
    return std::nullopt;
}

std::optional<QPoint> backgroundPoint(QWidget& window)
{
    // Starting three pixels in keeps the point off a note's thin border.
    for (int y = 3; y < window.height() - 3; y += 3)
        for (int x = 3; x < window.width() - 3; x += 3)
            if (!window.childAt(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

void clickAt(QWidget& window, QPoint at)
{
    QTest::mouseClick(&window, Qt::LeftButton, {}, at);
    CoursewareFixture::settle();
}

}  // namespace testing
