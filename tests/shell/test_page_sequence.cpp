// SPDX-License-Identifier: GPL-3.0-or-later
// The page frame and the page sequence: each command hides, closes and shows exactly
// the windows it should, and the introduction page never appears without its
// paragraphs.
#include "tests/support/CoursewareFixture.h"

#include "app/WindowIds.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>

using testing::CoursewareFixture;
using ui::WinId;
namespace win = courseware::win;

// Registered so that WinId can be the type of a data column, as in the tests of the page frame and
// the button row.
Q_DECLARE_METATYPE(ui::WinId)

namespace {
// One press in a path. The control name is a bare pointer that is copied with the struct and owned
// by no one; the rows use string literals, which outlive the whole run.
struct Click {
    WinId window;
    const char* control;
};
using Path = QList<Click>;
using Windows = QList<WinId>;
}  // namespace

// The macro specializes a Qt template, so it has to stand at global scope, outside the unnamed
// namespace and after Click is complete.
Q_DECLARE_METATYPE(Path)
Q_DECLARE_METATYPE(Windows)

class TestPageSequence : public QObject {
    Q_OBJECT
private slots:
    void commandsLeaveTheRightWindows_data();
    void commandsLeaveTheRightWindows();
    void pageFrameReadsAsDesigned_data();
    void pageFrameReadsAsDesigned();
    void repaintPutsButtonRowBackInTheCorner_data();
    void repaintPutsButtonRowBackInTheCorner();
    void wipeWhitensUntilNextRepaint();
    void minimizedContentsComesBackOnIsi();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void testFromConclusionWritesNoStudyTime();
    void printFailureIsReported();
};

// In each row the last click is the command under test and the earlier ones only lead up to it. A
// window named in none of the three lists is not checked: "page 1 >, page 2 <", for example, says
// nothing of FrmIsi.
void TestPageSequence::commandsLeaveTheRightWindows_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<Windows>("shown");
    QTest::addColumn<Windows>("hidden");  // open but not visible
    QTest::addColumn<Windows>("closed");
    QTest::addColumn<bool>("paragraphs");
    QTest::addColumn<bool>("wipesItsPage");  // the last command whitens its own page first

    // ComPgUp is the forward button and ComPgDn the back button, as the row names show.
    const Click contentsNext{win::FrmIsi, "ComPgUp"};
    const Click pendNext{win::FrmPend, "ComPgUp"};
    const Click isi1Next{win::FrmIsi1, "ComPgUp"};
    const Click isi2Next{win::FrmIsi2, "ComPgUp"};

    QTest::newRow("contents >") << Path{contentsNext} << Windows{win::FrmIsi, win::FrmPend} << Windows{}
                                << Windows{win::FrmJudul} << true << true;
    // FrmPend stays on screen under page 2, but its paragraphs are hidden. The rows that return to
    // it, by the back button or by the contents link, expect them to be visible again.
    QTest::newRow("page 1 >") << Path{contentsNext, pendNext} << Windows{win::FrmIsi, win::FrmPend, win::FrmIsi1}
                              << Windows{} << Windows{} << false << true;
    QTest::newRow("page 1 <") << Path{contentsNext, {win::FrmPend, "ComPgDn"}} << Windows{win::FrmIsi}
                              << Windows{win::FrmPend} << Windows{} << false << true;
    QTest::newRow("page 1 Isi") << Path{contentsNext, {win::FrmPend, "ComIsi"}} << Windows{win::FrmIsi, win::FrmPend}
                                << Windows{} << Windows{} << true << false;
    QTest::newRow("page 1 >, page 2 <") << Path{contentsNext, pendNext, {win::FrmIsi1, "ComPgDn"}}
                                        << Windows{win::FrmPend} << Windows{win::FrmIsi1} << Windows{} << true << true;
    // The last click is on a contents entry, not on a page button, so FrmIsi is not whitened and
    // the wipe column is false.
    QTest::newRow("page 1 >, page 2 Isi, Pendahuluan")
        << Path{contentsNext, pendNext, {win::FrmIsi1, "ComIsi"}, {win::FrmIsi, "LabHal1"}}
        << Windows{win::FrmIsi, win::FrmPend} << Windows{win::FrmIsi1} << Windows{} << true << false;
    QTest::newRow("page 2 >") << Path{contentsNext, pendNext, isi1Next} << Windows{win::FrmIsi2}
                              << Windows{win::FrmIsi1} << Windows{} << false << true;
    QTest::newRow("page 3 >") << Path{contentsNext, pendNext, isi1Next, isi2Next} << Windows{win::FrmIsi2, win::FrmIsi3}
                              << Windows{win::FrmIsi1} << Windows{} << false << true;
    QTest::newRow("page 3 <") << Path{contentsNext, pendNext, isi1Next, {win::FrmIsi2, "ComPgDn"}}
                              << Windows{win::FrmIsi1} << Windows{win::FrmIsi2} << Windows{} << false << true;
    QTest::newRow("page 3 Isi") << Path{contentsNext, pendNext, isi1Next, {win::FrmIsi2, "ComIsi"}}
                                << Windows{win::FrmIsi, win::FrmIsi2} << Windows{win::FrmIsi1} << Windows{} << false
                                << false;
    // Going back from page 4 closes FrmIsi3, whereas going back from page 3 only hides FrmIsi2.
    // The two cases therefore use different columns.
    QTest::newRow("page 4 <") << Path{contentsNext, pendNext, isi1Next, isi2Next, {win::FrmIsi3, "ComPgDn"}}
                              << Windows{win::FrmIsi2} << Windows{win::FrmIsi1} << Windows{win::FrmIsi3} << false
                              << true;
    QTest::newRow("page 4 &Isi") << Path{contentsNext, pendNext, isi1Next, isi2Next, {win::FrmIsi3, "ComIsi"}}
                                 << Windows{win::FrmIsi, win::FrmIsi3} << Windows{win::FrmIsi1} << Windows{} << false
                                 << false;
    // The &Test button closes the three lesson pages, including FrmIsi1, which was merely hidden
    // by then. The contents and FrmPend stay shown.
    QTest::newRow("page 4 &Test") << Path{contentsNext, pendNext, isi1Next, isi2Next, {win::FrmIsi3, "ComPgUp"}}
                                  << Windows{win::FrmIsi, win::FrmPend} << Windows{}
                                  << Windows{win::FrmIsi1, win::FrmIsi2, win::FrmIsi3} << false << true;
}

// Plays all clicks but the last, paints the last page grey, presses the last control and reads the
// page's pixels before pending events run. Only then does it settle and compare the windows with
// the row. The path must hold at least one click, since its last element is taken unconditionally.
void TestPageSequence::commandsLeaveTheRightWindows()
{
    QFETCH(Path, path);
    QFETCH(Windows, shown);
    QFETCH(Windows, hidden);
    QFETCH(Windows, closed);
    QFETCH(bool, paragraphs);
    QFETCH(bool, wipesItsPage);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    for (const Click& click : path.mid(0, path.size() - 1))
        f.click(click.window, click.control);

    // The page is painted grey first, so its wipe shows even on a white page.
    const Click& last = path.back();
    // Some commands close this very page, so it is held by a QPointer, which turns null if the
    // window is deleted.
    QPointer<ui::Window> page = f.windows().find(last.window);
    QPalette grey = page->palette();
    grey.setColor(QPalette::Window, Qt::gray);
    page->setPalette(grey);
    page->repaint();
    // Pressed directly and followed by settle() only after the pixel checks: a repaint in between
    // could cover the wipe.
    QTest::mouseClick(f.control(last.window, last.control), Qt::LeftButton);
    // Even a command that closes the page must leave the object alive until the click has
    // returned, or its surface could not be read below.
    QVERIFY(page);
    // The checked area is at most 640 by 480: a surface of 1024 by 768 gives the corner (639,
    // 479), while one of 600 by 400 gives (599, 399). The fixed point (320, 240) needs a surface
    // larger than that in both directions.
    const QPoint corner(std::min(page->surface().width(), 640) - 1, std::min(page->surface().height(), 480) - 1);
    for (QPoint at : {QPoint(0, 0), corner, QPoint(320, 240)})
        QCOMPARE(QColor(page->surface().pixel(at.x(), at.y())), wipesItsPage ? QColor(Qt::white) : QColor(Qt::gray));
    CoursewareFixture::settle();

    for (WinId id : shown)
        QVERIFY2(f.isShown(id), qPrintable(win::name(id)));
    // Hidden means that the window still exists but is not shown. Both halves are checked, since a
    // closed window would pass the second one alone.
    for (WinId id : hidden) {
        QVERIFY2(f.windows().find(id), qPrintable(win::name(id)));
        QVERIFY2(!f.isShown(id), qPrintable(win::name(id)));
    }
    for (WinId id : closed)
        QVERIFY2(!f.windows().find(id), qPrintable(win::name(id)));
    // isHidden() reports the paragraph's own state, not that of its window, so the check also
    // works in rows where FrmPend is off screen. The negation binds before the comparison: "not
    // hidden" must equal the expected flag.
    for (const char* paragraph : testing::kPendParagraphs)
        QVERIFY2(!f.control(win::FrmPend, paragraph)->isHidden() == paragraphs, paragraph);
}

void TestPageSequence::pageFrameReadsAsDesigned_data()
{
    QTest::addColumn<WinId>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("pageNumber");
    QTest::addColumn<int>("pageNumberLeft");
    QTest::addColumn<QStringList>("buttons");  // left to right
    const QString lesson = QStringLiteral("Gerak muatan dalam medan seragam");
    const QStringList row{"&Print", "Isi", "E&xit", " <", " >"};
    // The leading space in " 1" is compared as well, and likewise in " 2"; the numbers 3 and 4
    // have none.
    QTest::newRow("FrmPend") << win::FrmPend << "Pendahuluan"
                             << " 1" << 584 << row;
    QTest::newRow("FrmIsi1") << win::FrmIsi1 << lesson << " 2" << 576 << row;
    QTest::newRow("FrmIsi2") << win::FrmIsi2 << lesson << "3" << 568 << row;
    QTest::newRow("FrmIsi3") << win::FrmIsi3 << lesson << "4" << 592
                             << QStringList{"&Print", "&Isi", "E&xit", " <", "&Test"};
    // A null QString stands for a page without a number label. The left position of 0 is then
    // never looked at.
    QTest::newRow("FrmIsi") << win::FrmIsi << "Daftar Isi" << QString() << 0 << QStringList{"&Print", "E&xit", " >"};
    QTest::newRow("FrmJudul") << win::FrmJudul << "Program Visualisasi 3-D" << QString() << 0
                              << QStringList{"&Print", "E&xit", " >"};
}

void TestPageSequence::pageFrameReadsAsDesigned()
{
    QFETCH(WinId, page);
    QFETCH(QString, caption);
    QFETCH(QString, pageNumber);
    QFETCH(int, pageNumberLeft);
    QFETCH(QStringList, buttons);
    CoursewareFixture f;
    f.start();
    f.windows().show(page);
    CoursewareFixture::settle();
    QWidget* w = f.windows().find(page);
    QCOMPARE(w->windowTitle(), caption);
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    // Fixed: the window manager offers no resizing, so the page cannot be lost or torn.
    QCOMPARE(w->minimumSize(), w->size());
    QCOMPARE(w->maximumSize(), w->size());

    auto* number = w->findChild<QLabel*>(QStringLiteral("LabelHal"));
    // Checked in both directions: a page with a number must have the label, and a page without one
    // must not. The test is for a null string, so an empty but non-null one would still demand a
    // label.
    QCOMPARE(number != nullptr, !pageNumber.isNull());
    if (number) {
        QCOMPARE(number->text(), pageNumber);
        QCOMPARE(number->geometry(), QRect(pageNumberLeft, 8, 17, 17));
    }
    // Buttons that exist but are not visible are left out, so the expected list names only what
    // the reader sees.
    QList<QAbstractButton*> visible;
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible())
            visible.append(b);
    // findChildren() does not return widgets by their place on screen, so they are sorted by x to
    // match the left-to-right order of the expected captions.
    std::sort(visible.begin(), visible.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList captions;
    for (auto* b : visible) {
        captions.append(b->text());
        QCOMPARE(b->size(), QSize(49, 25));
    }
    QCOMPARE(captions, buttons);
}

void TestPageSequence::repaintPutsButtonRowBackInTheCorner_data()
{
    QTest::addColumn<WinId>("page");
    QTest::newRow("FrmIsi") << win::FrmIsi;
    QTest::newRow("FrmPend") << win::FrmPend;
    QTest::newRow("FrmIsi1") << win::FrmIsi1;
    QTest::newRow("FrmIsi3") << win::FrmIsi3;
}

void TestPageSequence::repaintPutsButtonRowBackInTheCorner()
{
    QFETCH(WinId, page);
    CoursewareFixture f;
    f.start();
    f.windows().show(page);
    CoursewareFixture::settle();
    QWidget* w = f.windows().find(page);
    auto* next = w->findChild<QAbstractButton*>(QStringLiteral("ComPgUp"));
    auto* print = w->findChild<QAbstractButton*>(QStringLiteral("ComPrint"));
    // Both buttons are moved out of place first, so that only the repaint can account for their
    // being back in the corner.
    next->move(0, 0);
    print->move(0, 0);
    w->repaint();
    // QRect::bottomRight() lies one pixel inside the outer edge, hence the added point. On a
    // window of 640 by 480 the edge must be at (625, 465), which puts the button of 49 by 25 at
    // (576, 440).
    QCOMPARE(next->geometry().bottomRight() + QPoint(1, 1), QPoint(w->width() - 15, w->height() - 15));
    QCOMPARE(print->y(), next->y());
    // The buttons stand 64 pixels apart, so the remainders agree however many lie between the two.
    // With a width of 640, the last button is at 576 and the remainder is 0. A print button left
    // at x = 0 would also pass this, but the comparison of y above catches it.
    QCOMPARE(print->x() % 64, (w->width() - 15 - 49) % 64);
}

// The same pixel is read three times: blue after a repaint, white right after the wipe, blue again
// after the next repaint. The wipe thus changes the surface at once but leaves no lasting state.
// No events are run in between, so each reading belongs to the call before it.
void TestPageSequence::wipeWhitensUntilNextRepaint()
{
    CoursewareFixture f;
    f.start();
    auto* title = static_cast<ui::Window*>(f.windows().find(win::FrmJudul));
    title->repaint();
    QCOMPARE(QColor(title->surface().pixel(600, 1)), QColor(0, 0, 255));
    f.windows().wipe(win::FrmJudul);
    QCOMPARE(QColor(title->surface().pixel(600, 1)), QColor(Qt::white));
    const int right = std::min(title->surface().width(), 640) - 1;
    const int bottom = std::min(title->surface().height(), 480) - 1;
    QCOMPARE(QColor(title->surface().pixel(right, bottom)), QColor(Qt::white));
    title->repaint();
    QCOMPARE(QColor(title->surface().pixel(600, 1)), QColor(0, 0, 255));
}

void TestPageSequence::minimizedContentsComesBackOnIsi()
{
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    f.click(win::FrmIsi, "ComPgUp");
    QWidget* contents = f.windows().find(win::FrmIsi);
    contents->showMinimized();
    // The minimized state may arrive later through the window system, and clicking before it does
    // would test nothing.
    QTRY_VERIFY(contents->isMinimized());
    f.click(win::FrmPend, "ComIsi");
    QVERIFY(!contents->isMinimized());
    // Not being minimized is not enough: the page has to return maximized, not at its normal size.
    QVERIFY(contents->isMaximized());
    QVERIFY(f.isShown(win::FrmIsi));
}

void TestPageSequence::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    // Qt has two codes for this: Key_Return is the main key and Key_Enter the one on the keypad. A
    // button has to accept both.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestPageSequence::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    auto* next = f.control<QAbstractButton>(win::FrmIsi, "ComPgUp");
    next->setFocus();
    QTest::keyClick(next, Qt::Key(key));
    CoursewareFixture::settle();
    QVERIFY(f.isShown(win::FrmPend));
    auto* back = f.control<QAbstractButton>(win::FrmPend, "ComPgDn");
    back->setFocus();
    // Keypad keys carry this modifier, so a handler that insists on no modifiers would ignore
    // them. The first press is sent without it and this one with it, so each key is tried both
    // ways.
    QTest::keyClick(back, Qt::Key(key), Qt::KeypadModifier);
    CoursewareFixture::settle();
    QVERIFY(!f.isShown(win::FrmPend));
}

// FrmIsi3's button leads to the same FrmIsi5 as the Evaluasi entry, but only that entry writes the
// study time. Here the record must still hold nothing but the name.
void TestPageSequence::testFromConclusionWritesNoStudyTime()
{
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    f.click(win::FrmIsi, "LabHal4");
    f.click(win::FrmIsi3, "ComPgUp");
    QVERIFY(f.isShown(win::FrmIsi5));
    QCOMPARE(f.recordContent(), QByteArray("Ani\r\n"));
}

void TestPageSequence::printFailureIsReported()
{
    CoursewareFixture f;
    f.start();
    f.click(win::FrmJudul, "ComPrint");
    QCOMPARE(f.platform().printed.size(), 1);
    // The printed picture has the size of the window, so the page is printed whole.
    QCOMPARE(f.platform().printed.front().size(), f.windows().find(win::FrmJudul)->size());
    QVERIFY(f.platform().messages.isEmpty());
    QCOMPARE(QDir::current().entryList({QStringLiteral("*.pdf")}), QStringList());

    // Switched only after one good print, so the same button on the same page shows both outcomes
    // and the counts below can be compared with the first.
    f.platform().printer = testing::RecordingPlatform::Printer::Failing;
    f.click(win::FrmJudul, "ComPrint");
    // Still 1: the failed attempt adds no printed page, only the single message checked next.
    QCOMPARE(f.platform().printed.size(), 1);
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].icon, ui::Platform::Icon::Exclamation);
    QCOMPARE(f.platform().messages[0].title, QStringLiteral("Error"));
    QCOMPARE(f.platform().messages[0].text,
             QStringLiteral("Halaman ini tidak dapat dicetak. Printer \"Lab-1\" melaporkan kesalahan."));
    // A failed print must not leave a PDF file behind in the current directory either.
    QCOMPARE(QDir::current().entryList({QStringLiteral("*.pdf")}), QStringList());
    QVERIFY(f.isShown(win::FrmJudul));
}

QTEST_MAIN(TestPageSequence)
#include "test_page_sequence.moc"
