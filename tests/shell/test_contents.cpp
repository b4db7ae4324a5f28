// SPDX-License-Identifier: GPL-3.0-or-later
// The contents page: its entries, the study-time line and the demonstration entries.
#include "tests/support/CoursewareFixture.h"

#include "app/WindowIds.h"
#include "ui/Window.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using testing::CoursewareFixture;
using ui::WinId;
namespace win = courseware::win;

// WinId is registered as a meta type because the page column of chapterLinkOpensItsPage passes
// through QTest's typed data table and comes back by QFETCH.
Q_DECLARE_METATYPE(ui::WinId)

class TestContents : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: it runs the one ending in _data first, then the other once for
    // each row. Renaming one without the other breaks the pair.
    void entriesReadAsDesigned_data();
    void entriesReadAsDesigned();
    void chapterLinkOpensItsPage_data();
    void chapterLinkOpensItsPage();
    void evaluasiClosesLessonsAndWritesStudyTime_data();
    void evaluasiClosesLessonsAndWritesStudyTime();
    void doubleClickOnEvaluasiIsOneClick();
    void demonstrationSetsCaseAndOpensFreshSimulation_data();
    void demonstrationSetsCaseAndOpensFreshSimulation();
    void exitEndsWithEveryLineKept();
};

namespace {
// The QVERIFY here returns from this helper only. If it fails, the test is marked as failed, but
// the calling slot still goes on to its next line.
void startAtContents(CoursewareFixture& f)
{
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    QVERIFY(f.isShown(win::FrmIsi));
}
}  // namespace

void TestContents::entriesReadAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("link");
    const QColor green(0, 128, 0), red(255, 0, 0), black(0, 0, 0), blue(0, 0, 255);
    QTest::newRow("LabHal1") << "LabHal1"
                             << "Pendahuluan" << green << true;
    QTest::newRow("LabHal2") << "LabHal2"
                             << "Gerak Muatan dalam Medan Magnet" << green << true;
    QTest::newRow("Label6") << "Label6"
                            << "Muatan" << black << false;
    QTest::newRow("Label4") << "Label4"
                            << "Lintasan Siklotron dan Heliks" << black << false;
    QTest::newRow("Label10") << "Label10"
                             << "Program animasi (1)" << red << true;
    QTest::newRow("LabHal3") << "LabHal3"
                             << "Gerak Muatan dalam Medan Listrik" << green << true;
    QTest::newRow("Label2") << "Label2"
                            << "Lintasan Parabola dan Garis Lurus" << black << false;
    QTest::newRow("Label11") << "Label11"
                             << "Program animasi (2)" << red << true;
    // The trailing space belongs to the expected text. QCOMPARE compares the whole string, so
    // trimming it here fails the row.
    QTest::newRow("LabHal31") << "LabHal31"
                              << "Gerak Muatan dalam Medan Magnet dan Listrik " << green << true;
    QTest::newRow("Label12") << "Label12"
                             << "Program animasi (3)" << red << true;
    QTest::newRow("LabHal4") << "LabHal4"
                             << "Kesimpulan" << green << true;
    QTest::newRow("LabHal5") << "LabHal5"
                             << "Evaluasi" << blue << true;
}

void TestContents::entriesReadAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(bool, link);
    CoursewareFixture f;
    startAtContents(f);
    auto* label = f.control<QLabel>(win::FrmIsi, qPrintable(name));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QVERIFY(label->isVisible());
    // The link column decides the cursor: LabHal1 must show the up arrow, while a plain heading
    // such as Label6 keeps the ordinary arrow.
    QCOMPARE(label->cursor().shape(), link ? Qt::UpArrowCursor : Qt::ArrowCursor);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(f.windows().find(win::FrmIsi)->windowTitle(), QStringLiteral("Daftar Isi"));
}

void TestContents::chapterLinkOpensItsPage_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<WinId>("page");
    QTest::newRow("Pendahuluan") << "LabHal1" << win::FrmPend;
    QTest::newRow("Medan Magnet") << "LabHal2" << win::FrmIsi1;
    QTest::newRow("Medan Listrik") << "LabHal3" << win::FrmIsi2;
    // LabHal3 and LabHal31 both lead to FrmIsi2, so two entries share one page.
    QTest::newRow("Magnet dan Listrik") << "LabHal31" << win::FrmIsi2;
    QTest::newRow("Kesimpulan") << "LabHal4" << win::FrmIsi3;
}

void TestContents::chapterLinkOpensItsPage()
{
    QFETCH(QString, link);
    QFETCH(WinId, page);
    CoursewareFixture f;
    startAtContents(f);
    f.click(win::FrmIsi, qPrintable(link));
    QVERIFY(f.isShown(page));
    QVERIFY(f.isShown(win::FrmIsi));
    // Only FrmPend has paragraphs to check. Passing the name to QVERIFY2 makes a failure say which
    // paragraph was missing.
    if (page == win::FrmPend)
        for (const char* paragraph : testing::kPendParagraphs)
            QVERIFY2(f.control(win::FrmPend, paragraph)->isVisible(), paragraph);
}

void TestContents::evaluasiClosesLessonsAndWritesStudyTime_data()
{
    QTest::addColumn<int>("secondsOnTitle");
    QTest::addColumn<int>("secondsReading");
    QTest::addColumn<QByteArray>("line");
    // 120 s on the title plus 600 s of reading make 720 s, written as 00:12:00. The time before
    // the name is confirmed counts too.
    QTest::newRow("twelve minutes") << 120 << 600 << QByteArray("waktu belajar : 00:12:00\r\n");
    // 5 s plus 25 hours make 90005 s, written as 25:00:05: the hours run past 24 and do not wrap
    // into days.
    QTest::newRow("over a day") << 5 << 25 * 3600 << QByteArray("waktu belajar : 25:00:05\r\n");
}

// Time passes by moving the platform's clock forward, not by waiting. The first step falls between
// the start and the identity, the second between opening the conclusion and clicking Evaluasi, so
// the line must hold their sum.
void TestContents::evaluasiClosesLessonsAndWritesStudyTime()
{
    QFETCH(int, secondsOnTitle);
    QFETCH(int, secondsReading);
    QFETCH(QByteArray, line);
    CoursewareFixture f;
    f.start();
    f.platform().clock = f.platform().clock.addSecs(secondsOnTitle);
    f.confirmIdentity(QStringLiteral("Ani"));
    f.click(win::FrmIsi, "LabHal4");  // opens the conclusion page too
    f.platform().clock = f.platform().clock.addSecs(secondsReading);

    f.click(win::FrmIsi, "LabHal5");
    QVERIFY(f.isShown(win::FrmIsi5));

    QCOMPARE(f.recordContent(), QByteArray("Ani\r\n") + line);
    // FrmIsi3 was opened by the LabHal4 click above, so finding nothing under its id shows that
    // the Evaluasi click closed it and did not merely hide it.
    for (WinId closed : {win::FrmIsi1, win::FrmIsi2, win::FrmIsi3})
        QCOMPARE(f.windows().find(closed), nullptr);
    // FrmPend must still exist, although this test never opens it. Only its existence is checked,
    // not whether it is visible.
    QVERIFY(f.windows().find(win::FrmPend));
    QVERIFY(f.isShown(win::FrmIsi));
}

// A double click reaches a widget as more than one mouse event. Acting on both halves would show
// up here as a second study-time line or a second test page.
void TestContents::doubleClickOnEvaluasiIsOneClick()
{
    CoursewareFixture f;
    f.start();
    int testPagesMade = 0;
    // The counting factory is registered before the click, so that a test page made by it is
    // counted. The lambda captures locals by reference, so it must not be called after this
    // function returns.
    f.windows().add(win::FrmIsi5, [&] {
        ++testPagesMade;
        return new ui::Window(win::FrmIsi5, f.windows());
    });
    f.confirmIdentity(QStringLiteral("Ani"));
    CoursewareFixture::doubleClick(f.control(win::FrmIsi, "LabHal5"));
    // The clock is never moved in this test, so the study time is zero, and the line may appear
    // only once.
    QCOMPARE(f.recordContent(), QByteArray("Ani\r\nwaktu belajar : 00:00:00\r\n"));
    QCOMPARE(testPagesMade, 1);
}

void TestContents::demonstrationSetsCaseAndOpensFreshSimulation_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kasus");
    QTest::newRow("(1)") << "Label10" << 1;
    QTest::newRow("(2)") << "Label11" << 2;
    QTest::newRow("(3)") << "Label12" << 3;
}

// Label10 is clicked first in each row, then the row's own entry. Row (1) thus asks for the same
// case twice and expects {1, 1}, which proves that an open simulation is replaced, not reused; row
// (3) expects {1, 3}.
void TestContents::demonstrationSetsCaseAndOpensFreshSimulation()
{
    QFETCH(QString, entry);
    QFETCH(int, kasus);
    CoursewareFixture f;
    startAtContents(f);
    // A stand-in simulation window, in place of the real one, records which case it was
    // made for.
    QList<int> madeFor;
    // The case number is read while the window is being made, so the entry has to set the case
    // before it opens the simulation. The reverse order would record the previous case.
    f.windows().add(win::FrmProg, [&] {
        madeFor.append(f.program().caseNumber().value());
        return new ui::Window(win::FrmProg, f.windows());
    });
    f.click(win::FrmIsi, "Label10");
    // A QPointer turns null when its object is deleted, so it can be tested later without touching
    // a dead window.
    QPointer<QWidget> first = f.windows().find(win::FrmProg);
    f.click(win::FrmIsi, qPrintable(entry));

    QCOMPARE(f.program().caseNumber().value(), kasus);
    // The extra parentheses keep the comma inside the braces from being taken as a separator
    // between macro arguments.
    QCOMPARE(madeFor, (QList<int>{1, kasus}));
    // The old window may be deleted only once the event loop runs, so this polls instead of
    // checking once.
    QTRY_VERIFY(first.isNull());
    QVERIFY(f.isShown(win::FrmProg));
}

void TestContents::exitEndsWithEveryLineKept()
{
    CoursewareFixture f;
    startAtContents(f);
    bool ended = false;
    // Connected before the click, because a signal sent during it would otherwise be missed.
    QObject::connect(&f.windows(), &ui::WindowRegistry::ending, [&] { ended = true; });
    f.click(win::FrmIsi, "ComExit");

    QVERIFY(ended);
    QVERIFY(!f.program().record().isOpen());
    // Leaving by the exit button keeps the name line and adds no study time, unlike the Evaluasi
    // entry.
    QCOMPARE(f.recordContent(), QByteArray("Ani\r\n"));
    // Walks the ids from 0 to kCount - 1 and expects no window left under any of them, hidden ones
    // included.
    for (int i = 0; i < courseware::win::kCount; ++i)
        QCOMPARE(f.windows().find(static_cast<WinId>(i)), nullptr);
}

QTEST_MAIN(TestContents)
#include "test_contents.moc"
