// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader can tell a learner what every control is: each control that takes
// the keyboard focus has an accessible name, and each picture a short description, on
// every window of the courseware.
#include "tests/support/CoursewareFixture.h"

#include "app/WindowIds.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using testing::CoursewareFixture;
namespace win = courseware::win;

Q_DECLARE_METATYPE(ui::WinId)

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamedAndEveryPictureDescribed_data();
    void everyControlIsNamedAndEveryPictureDescribed();
};

void TestAccessibility::everyControlIsNamedAndEveryPictureDescribed_data()
{
    QTest::addColumn<ui::WinId>("window");
    for (int i = 0; i < win::kCount; ++i) {
        const ui::WinId id{i};
        QTest::newRow(qPrintable(win::name(id))) << id;
    }
}

void TestAccessibility::everyControlIsNamedAndEveryPictureDescribed()
{
    QFETCH(ui::WinId, window);
    CoursewareFixture f;
    f.start();
    f.windows().show(window);
    CoursewareFixture::settle();
    QWidget* w = f.windows().find(window);
    QVERIFY2(w, qPrintable(win::name(window) + " cannot be built"));
    for (QWidget* control : w->findChildren<QWidget*>()) {
        const QString where = win::name(window) + QLatin1Char('.') + control->objectName();
        if (control->focusPolicy() != Qt::NoFocus && control->isEnabled()) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(reader, qPrintable(where));
            QVERIFY2(!reader->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where + " has no name"));
        }
        auto* label = qobject_cast<QLabel*>(control);
        if (label && !label->pixmap().isNull())
            QVERIFY2(!label->accessibleDescription().trimmed().isEmpty(),
                     qPrintable(where + " shows a picture without a description"));
    }
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
