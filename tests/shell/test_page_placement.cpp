// SPDX-License-Identifier: GPL-3.0-or-later
// A page hidden and shown again sits where it sat the first time, under a real window
// manager: a fixed-size window may be refused the maximized state and placed anew,
// framed, one pixel off and its last row and column off screen. Runs on its own X
// server (xvfb-run) with openbox.
#include "tests/support/CoursewareFixture.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

using testing::CoursewareFixture;
namespace win = shell::win;

class TestPagePlacement : public QObject {
    Q_OBJECT
    QProcess windowManager_;

private slots:
    void initTestCase()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            QSKIP("no openbox to manage the windows");
        windowManager_.start(openbox, {});
        QVERIFY(windowManager_.waitForStarted());
        QTest::qWait(1000);  // until it manages the screen
    }
    void cleanupTestCase()
    {
        windowManager_.terminate();
        windowManager_.waitForFinished();
    }

    void pageShownAgainSitsWhereItSat_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("FrmIsi1") << static_cast<int>(win::FrmIsi1);
        QTest::newRow("FrmIsi2") << static_cast<int>(win::FrmIsi2);
    }
    void pageShownAgainSitsWhereItSat()
    {
        QFETCH(int, page);
        const ui::WinId id = static_cast<ui::WinId>(page);
        CoursewareFixture f;
        f.start();
        f.confirmIdentity(QStringLiteral("Ani"));
        f.windows().show(id);
        QWidget* w = f.windows().find(id);
        QTRY_VERIFY(w->isVisible() && w->minimumSize() == w->maximumSize());
        QTest::qWait(300);
        const QRect first = w->geometry();
        const QRect frame = w->frameGeometry();
        QVERIFY2(
            w->screen()->availableGeometry().contains(frame),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));

        f.windows().hide(id);
        QTest::qWait(300);
        f.windows().show(id);
        QTRY_VERIFY(w->isVisible() && w->minimumSize() == w->maximumSize());
        QTest::qWait(500);
        QCOMPARE(w->geometry(), first);
        QCOMPARE(w->frameGeometry(), frame);
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TestPagePlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_page_placement.moc"
