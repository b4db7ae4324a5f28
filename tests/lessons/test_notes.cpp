// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up notes: what a click on each element or on the background hides, the link
// words of the pages and the notes, the demonstrations, and the page commands that
// hide or close notes.
#include "tests/lessons/NoteClicks.h"

#include "app/WindowIds.h"
#include "tests/support/CoursewareFixture.h"
#include "ui/LinkLabel.h"
#include "ui/Window.h"

#include <QPointer>
#include <QScreen>
#include <QTest>

using testing::CoursewareFixture;
using ui::WinId;
namespace win = courseware::win;

// Makes the window id known to Qt's meta-type system, so that the columns of the data tables can
// carry it and QFETCH can read it back.
Q_DECLARE_METATYPE(ui::WinId)

namespace {

// The notes in one fixed order. shownNotes() and allBut() both walk this list, so their results
// compare equal without sorting, and lists written out in the tests must follow the same order. A
// note missing here would be shown by no sweep and missed by no check.
const QList<WinId> kNotes = {win::FrmIsi11,
                             win::FrmIsi12,
                             win::FrmIsi13,
                             win::FrmIsi131,
                             win::Frmisi1311,
                             win::FrmIsi132,
                             win::FrmIsi14,
                             win::FrmIsi21,
                             win::FrmIsi211,
                             win::FrmIsi22,
                             win::FrmIsi23};

// Gives the notes now visible, in the order of kNotes rather than the order they were opened in.
QList<WinId> shownNotes(CoursewareFixture& f)
{
    QList<WinId> shown;
    for (WinId note : kNotes)
        if (f.isShown(note))
            shown.append(note);
    return shown;
}

// The notes expected to remain after a click. Only membership in `hidden` counts, so its order is
// free: with {FrmIsi12} hidden, the other ten come back.
QList<WinId> allBut(const QList<WinId>& hidden)
{
    QList<WinId> rest;
    for (WinId note : kNotes)
        if (!hidden.contains(note))
            rest.append(note);
    return rest;
}

// Opens every note at once, so that a click that hides too much is noticed as well as one that
// hides too little. Events are settled once, after the last note.
void showAllNotes(CoursewareFixture& f)
{
    for (WinId note : kNotes)
        f.windows().show(note);
    CoursewareFixture::settle();
}

// Gives null both when the window is not loaded and when it has no such child. A cast of null is
// null again, so clickLink() catches either case with a single check.
QWidget* named(CoursewareFixture& f, WinId id, const QString& name)
{
    QWidget* window = f.windows().find(id);
    return window ? window->findChild<QWidget*>(name) : nullptr;
}

// Clicks the middle of a link word and lets the program react before returning, so the caller can
// look at the result at once. As with any check inside a helper, a failure ends this function but
// not the test that called it.
void clickLink(CoursewareFixture& f, WinId id, const QString& name)
{
    auto* link = qobject_cast<ui::LinkLabel*>(named(f, id, name));
    QVERIFY2(link, qPrintable(name));
    // The click is sent straight to the label and would reach it even in a hidden window, so
    // visibility has to be checked first.
    QVERIFY2(link->isVisible(), qPrintable(name));
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    CoursewareFixture::settle();
}

// A stand-in simulation window, so a test can tell a fresh one from the one it had.
void standInSimulation(CoursewareFixture& f)
{
    // The factory makes a new window whenever it is called, which lets a test tell two simulations
    // apart by their pointers. It is kept beyond this call and refers to the fixture, so the
    // fixture must outlive it.
    f.windows().add(win::FrmProg, [&f] { return new ui::Window(win::FrmProg, f.windows()); });
}

}  // namespace

// Most checks follow one pattern: open a page or notes in a new fixture, click a single spot, then
// compare the complete set of notes still shown. The rows of the data functions hold what each
// spot does, and the functions beside them hold the steps, so a new link word or element needs
// only a row.
class TestNotes : public QObject {
    Q_OBJECT
private slots:
    void clickHidesNotes_data();
    void clickHidesNotes();
    void cyclotronNotesAllHideFromTheirParent();
    void linkWordOpensItsNote_data();
    void linkWordOpensItsNote();
    void shownNoteOnlyComesToTheFront();
    void doubleClickedLinkWordLeavesItsNoteOpen();
    void demonstration_data();
    void demonstration();
    void notesSitWhereDesigned_data();
    void notesSitWhereDesigned();
    void pageTwoForwardHidesItsNotes();
    void pageTwoLinkStaysBesideItsNotes();
    void noteReachesTheScreenAsDrawn();
    void testClosesTheLessonNotes();
};

// One row for each spot of a note, with the notes a click there hides while all of them are open.
// Spots of the same note can differ: the background of FrmIsi13 hides five notes, "Label6" hides
// that note alone, and its title hides none. Elements with no effect are listed too, so that a new
// reaction to them is noticed.
void TestNotes::clickHidesNotes_data()
{
    QTest::addColumn<WinId>("note");
    QTest::addColumn<QString>("element");  // empty: the background
    QTest::addColumn<QList<WinId>>("hidden");
    const QList<WinId> none;
    // FrmIsi13 with the notes that go with it when it is dismissed as a whole. FrmIsi12 belongs to
    // the set although the lesson pages can open it on their own.
    const QList<WinId> n13all = {win::FrmIsi13, win::FrmIsi131, win::Frmisi1311, win::FrmIsi132, win::FrmIsi12};
    // One line of the table. An empty element stands for the background, and an empty hidden list
    // for a click that changes nothing.
    struct Row {
        const char* tag;
        WinId note;
        const char* element;
        QList<WinId> hidden;
    };
    // clang-format off
    const Row rows[] = {
        {"11 background", win::FrmIsi11, "", {win::FrmIsi11}},
        {"11 diagram", win::FrmIsi11, "Picture1", {win::FrmIsi11}},
        {"11 charge", win::FrmIsi11, "PicMuatan", none},
        {"11 title", win::FrmIsi11, "Label6", none},
        {"11 paragraph", win::FrmIsi11, "Label37", {win::FrmIsi11}},
        {"11 vector", win::FrmIsi11, "Label4", none},
        {"12 background", win::FrmIsi12, "", {win::FrmIsi12}},
        {"12 title", win::FrmIsi12, "Label2", none},
        {"12 paragraph", win::FrmIsi12, "Label1", {win::FrmIsi12}},
        {"13 background", win::FrmIsi13, "", n13all},
        {"13 title", win::FrmIsi13, "Label3", none},
        {"13 diagram", win::FrmIsi13, "Picture1", n13all},
        {"13 vector product", win::FrmIsi13, "Label2", {win::FrmIsi13, win::FrmIsi131, win::Frmisi1311}},
        {"13 formula", win::FrmIsi13, "Label5", none},
        {"13 theta", win::FrmIsi13, "Label12", none},
        {"13 unit of B", win::FrmIsi13, "Label17", n13all},
        {"13 B", win::FrmIsi13, "Label36", none},
        {"13 circular path", win::FrmIsi13, "Label6", {win::FrmIsi13}},
        {"13 centripetal", win::FrmIsi13, "Label9", {win::FrmIsi13, win::Frmisi1311, win::FrmIsi132, win::FrmIsi12}},
        {"131 background", win::FrmIsi131, "", {win::FrmIsi131, win::Frmisi1311}},
        {"131 title", win::FrmIsi131, "Label2", none},
        {"131 picture", win::FrmIsi131, "Picture1", {win::FrmIsi131, win::Frmisi1311}},
        {"131 axis label", win::FrmIsi131, "Label14", none},
        {"131 paragraph", win::FrmIsi131, "Label1", {win::FrmIsi131, win::Frmisi1311}},
        {"1311 background", win::Frmisi1311, "", {win::Frmisi1311}},
        {"1311 title", win::Frmisi1311, "Label2", none},
        {"1311 paragraph", win::Frmisi1311, "Label1", {win::Frmisi1311}},
        {"132 background", win::FrmIsi132, "", {win::FrmIsi132}},
        {"132 title", win::FrmIsi132, "Label10", none},
        {"132 relation", win::FrmIsi132, "Label1", {win::FrmIsi132}},
        {"132 equation", win::FrmIsi132, "Picture1", {win::FrmIsi132}},
        {"132 radius", win::FrmIsi132, "Picture2", {win::FrmIsi132}},
        {"132 conclusions", win::FrmIsi132, "Label3", {win::FrmIsi132}},
        {"14 background", win::FrmIsi14, "", {win::FrmIsi14}},
        {"14 title", win::FrmIsi14, "Label1_3", none},
        {"14 paragraph", win::FrmIsi14, "Label18", {win::FrmIsi14}},
        {"14 letter B", win::FrmIsi14, "Label2", none},
        {"21 background", win::FrmIsi21, "", {win::FrmIsi21, win::FrmIsi211}},
        {"21 diagram", win::FrmIsi21, "Picture1", {win::FrmIsi21, win::FrmIsi211}},
        {"21 direction of E", win::FrmIsi21, "Label35", {win::FrmIsi21}},
        {"21 animation", win::FrmIsi21, "Label2", {win::FrmIsi21}},
        {"211 background", win::FrmIsi211, "", {win::FrmIsi211}},
        {"211 picture", win::FrmIsi211, "Picture1", none},
        {"211 label in picture", win::FrmIsi211, "Label4", none},
        {"211 title", win::FrmIsi211, "Text2", {win::FrmIsi211}},
        {"211 paragraph", win::FrmIsi211, "Text1", {win::FrmIsi211}},
        {"211 Newton", win::FrmIsi211, "Text3", {win::FrmIsi211}},
        {"211 dan", win::FrmIsi211, "Text4", {win::FrmIsi211}},
        {"211 after a time", win::FrmIsi211, "Text5", {win::FrmIsi211}},
        {"211 second dan", win::FrmIsi211, "Text6", {win::FrmIsi211}},
        {"211 equation", win::FrmIsi211, "Image1", none},
        {"211 axis label", win::FrmIsi211, "Label2", none},
        {"22 background", win::FrmIsi22, "", {win::FrmIsi22}},
        {"22 title", win::FrmIsi22, "Label3_1", none},
        {"22 picture", win::FrmIsi22, "Picture1", {win::FrmIsi22}},
        {"22 paragraph", win::FrmIsi22, "Label2", {win::FrmIsi22}},
        {"22 superposition", win::FrmIsi22, "Label1", {win::FrmIsi22}},
        {"22 along z", win::FrmIsi22, "Label7", none},
        {"22 period", win::FrmIsi22, "Label11", none},
        {"22 equation", win::FrmIsi22, "Image2", none},
        {"23 background", win::FrmIsi23, "", {win::FrmIsi23}},
        {"23 title", win::FrmIsi23, "Label3_6", none},
        {"23 picture", win::FrmIsi23, "Picture1", {win::FrmIsi23}},
        {"23 paragraph", win::FrmIsi23, "Label1", {win::FrmIsi23}},
    };
    // clang-format on
    for (const Row& row : rows)
        QTest::newRow(row.tag) << row.note << QString::fromLatin1(row.element) << row.hidden;
}

void TestNotes::clickHidesNotes()
{
    QFETCH(WinId, note);
    QFETCH(QString, element);
    QFETCH(QList<WinId>, hidden);
    CoursewareFixture f;
    f.start();
    // All notes are up before the click, so the comparison at the end covers the bystanders as
    // well as the note that was clicked.
    showAllNotes(f);
    QWidget* window = f.windows().find(note);
    QVERIFY(window);

    // The spot is searched for on the laid-out note instead of being fixed in the table. For an
    // element it must be one not covered by another control, or the click would test the wrong
    // one.
    std::optional<QPoint> at;
    if (element.isEmpty()) {
        at = testing::backgroundPoint(*window);
    } else {
        QWidget* target = named(f, note, element);
        QVERIFY2(target, qPrintable(element));
        at = testing::pointOn(*window, *target);
    }
    // Stops the test when nothing of the element is free to click; the lines below use the point
    // without asking again.
    QVERIFY2(at, "no free point to click");
    testing::clickAt(*window, *at);

    // Compares the complete set. For the background of FrmIsi13 six of the eleven notes must be
    // left, and one more or one fewer is a failure.
    QCOMPARE(shownNotes(f), allBut(hidden));
}

// Opens the notes the way a learner does, by their links, and then checks that one click on the
// background of FrmIsi13 clears them all, those opened from its descendants included, while the
// page beneath stays.
void TestNotes::cyclotronNotesAllHideFromTheirParent()
{
    CoursewareFixture f;
    f.start();
    f.windows().show(win::FrmIsi1);
    // The order matters, since a link can only be clicked while its own window is up: FrmIsi13
    // must be open before its "Label7" opens FrmIsi131, and that one before its "Label3" opens
    // Frmisi1311.
    clickLink(f, win::FrmIsi1, "Label1_0");
    clickLink(f, win::FrmIsi1, "Label3");
    clickLink(f, win::FrmIsi13, "Label7");
    clickLink(f, win::FrmIsi131, "Label3");
    clickLink(f, win::FrmIsi13, "Label10");
    // Listed in the order of kNotes, not in the order of the clicks: FrmIsi132 was opened last and
    // is last here only because it also comes late in that list.
    QCOMPARE(shownNotes(f),
             (QList<WinId>{win::FrmIsi12, win::FrmIsi13, win::FrmIsi131, win::Frmisi1311, win::FrmIsi132}));

    QWidget* note = f.windows().find(win::FrmIsi13);
    const auto at = testing::backgroundPoint(*note);
    QVERIFY(at);
    testing::clickAt(*note, *at);

    QCOMPARE(shownNotes(f), QList<WinId>());
    QVERIFY(f.isShown(win::FrmIsi1));
}

// Names every link with its source, its exact caption, its target and its pointer shape. Several
// links lead to the same note, FrmIsi12 above all, and each has its own row, so one that has lost
// its target is reported by name.
void TestNotes::linkWordOpensItsNote_data()
{
    QTest::addColumn<WinId>("window");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<WinId>("note");
    QTest::addColumn<bool>("upArrow");
    struct Row {
        WinId window;
        const char* link;
        // Compared whole, punctuation included: "muatan," with its comma is a different caption
        // from "muatan".
        const char* caption;
        WinId note;
        // False for the two links of FrmIsi21, which keep the ordinary arrow; the other links show
        // the up arrow.
        bool upArrow;
    };
    // clang-format off
    const Row rows[] = {
        {win::FrmIsi1, "Label33", "induksi magnet.", win::FrmIsi11, true},
        {win::FrmIsi1, "Label1_0", "muatan", win::FrmIsi12, true},
        {win::FrmIsi1, "Label1_1", "muatan", win::FrmIsi12, true},
        {win::FrmIsi1, "Label1_2", "muatan,", win::FrmIsi12, true},
        {win::FrmIsi1, "Label3", "gaya yang mengarah kesamping", win::FrmIsi13, true},
        {win::FrmIsi1, "Label6", "tidak melakukan kerja.", win::FrmIsi14, true},
        {win::FrmIsi2, "Label3_0", "muatan", win::FrmIsi12, true},
        {win::FrmIsi2, "Label3_1", "muatan", win::FrmIsi12, true},
        {win::FrmIsi2, "Label3_3", "muatan", win::FrmIsi12, true},
        {win::FrmIsi2, "Label3_4", "muatan", win::FrmIsi12, true},
        {win::FrmIsi2, "Label9", "medan listrik", win::FrmIsi21, true},
        {win::FrmIsi2, "Label11", "heliks", win::FrmIsi22, true},
        {win::FrmIsi2, "Label10", "sikloid", win::FrmIsi23, true},
        {win::FrmIsi13, "Label8", "muatan", win::FrmIsi12, true},
        {win::FrmIsi13, "Label7", "lintasan siklotron.", win::FrmIsi131, true},
        {win::FrmIsi13, "Label10", "gaya sentripetal", win::FrmIsi132, true},
        {win::FrmIsi131, "Label3", "siklotron", win::Frmisi1311, true},
        {win::FrmIsi21, "Label3_0", "parabola.", win::FrmIsi211, false},
        {win::FrmIsi21, "Label3_2", "Medan listrik", win::FrmIsi211, false},
    };
    // clang-format on
    for (const Row& row : rows)
        QTest::addRow("%s %s", qPrintable(win::name(row.window)), row.link)
            << row.window << QString::fromLatin1(row.link) << QString::fromUtf8(row.caption) << row.note << row.upArrow;
}

void TestNotes::linkWordOpensItsNote()
{
    QFETCH(WinId, window);
    QFETCH(QString, link);
    QFETCH(QString, caption);
    QFETCH(WinId, note);
    QFETCH(bool, upArrow);
    CoursewareFixture f;
    f.start();
    f.windows().show(window);
    CoursewareFixture::settle();
    auto* word = qobject_cast<ui::LinkLabel*>(named(f, window, link));
    QVERIFY(word);
    // The caption and the pointer are checked before the click, while the source window is known
    // to be undisturbed.
    QCOMPARE(word->text(), caption);
    QCOMPARE(word->cursor().shape(), upArrow ? Qt::UpArrowCursor : Qt::ArrowCursor);

    clickLink(f, window, link);

    QVERIFY(f.isShown(note));
    QVERIFY(f.isShown(window));  // the page or note stays around its new note
    // When the source is itself a note it counts too, so two are shown: the link in FrmIsi131
    // leaves FrmIsi131 and Frmisi1311. From a page such as FrmIsi1 only the new note counts. Any
    // other number means that the click opened or hid something else.
    QCOMPARE(shownNotes(f).count(),
             window == win::FrmIsi13 || window == win::FrmIsi131 || window == win::FrmIsi21 ? 2 : 1);
}

void TestNotes::shownNoteOnlyComesToTheFront()
{
    CoursewareFixture f;
    f.start();
    f.windows().show(win::FrmIsi2);
    clickLink(f, win::FrmIsi2, "Label3_0");
    // A guarded pointer, which turns null if the note is destroyed. A note closed and made again
    // would therefore fail the comparison below, even at the same address.
    QPointer<QWidget> first = f.windows().find(win::FrmIsi12);
    f.windows().show(win::FrmIsi2);  // the page comes in front of the note
    CoursewareFixture::settle();
    // A different word from the one clicked first, leading to the same note, so the note must be
    // brought forward and not opened a second time.
    clickLink(f, win::FrmIsi2, "Label3_4");

    QCOMPARE(f.windows().find(win::FrmIsi12), first.data());
    QVERIFY(f.isShown(win::FrmIsi12));
    // Being visible is not enough here, as the note was visible behind the page all along; it must
    // also have become the active window.
    QCOMPARE(QApplication::activeWindow(), first.data());
}

// Plays a double-click whose first half opens a note under the pointer. The second half then
// reaches the note, and taken as a click of its own it would hide the note the learner has just
// opened.
void TestNotes::doubleClickedLinkWordLeavesItsNoteOpen()
{
    CoursewareFixture f;
    f.start();
    f.windows().show(win::FrmIsi1);
    CoursewareFixture::settle();
    auto* link = qobject_cast<ui::LinkLabel*>(named(f, win::FrmIsi1, QStringLiteral("Label33")));
    const QPoint at = link->rect().center();
    // Press and release are sent one by one, followed by a settling of events, so that the note is
    // up before the second half of the double-click arrives.
    QTest::mousePress(link, Qt::LeftButton, {}, at);
    QTest::mouseRelease(link, Qt::LeftButton, {}, at);
    CoursewareFixture::settle();
    // The note now lies over the link word: the second press of the double-click is its.
    QWidget* note = f.windows().find(win::FrmIsi11);
    QVERIFY(note && note->isVisible());
    // The same place on the screen, carried from the link's coordinates to the note's. The next
    // check makes sure that the note does cover it; otherwise the rest of the double-click would
    // not fall on the note.
    const QPoint onNote = note->mapFromGlobal(link->mapToGlobal(at));
    QVERIFY(note->rect().contains(onNote));
    QTest::mouseDClick(note, Qt::LeftButton, {}, onNote);
    QTest::mouseRelease(note, Qt::LeftButton, {}, onNote);
    CoursewareFixture::settle();

    QVERIFY(f.isShown(win::FrmIsi11));
    // A later single click on the same place is a click on the note again.
    testing::clickAt(*note, onNote);
    QVERIFY(!f.isShown(win::FrmIsi11));
}

// For each note with a demonstration: the case number its command must set, and whether the
// simulation already open has to give way to a new window. The helix is the exception, as it keeps
// the running one.
void TestNotes::demonstration_data()
{
    QTest::addColumn<WinId>("note");
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<bool>("fresh");
    QTest::newRow("cyclotron") << win::FrmIsi131 << 1 << true;
    QTest::newRow("parabola") << win::FrmIsi211 << 2 << true;
    QTest::newRow("helix") << win::FrmIsi22 << 1 << false;
    QTest::newRow("cycloid") << win::FrmIsi23 << 3 << true;
}

void TestNotes::demonstration()
{
    QFETCH(WinId, note);
    QFETCH(int, arrangement);
    QFETCH(bool, fresh);
    CoursewareFixture f;
    standInSimulation(f);
    f.start();
    f.windows().show(win::FrmProg);
    // Becomes null once that window is destroyed, which is how the end of the test tells a
    // replaced simulation from a kept one.
    QPointer<QWidget> running = f.windows().find(win::FrmProg);
    // Picks a case number that differs from the expected one in every row: 2 when 3 is expected,
    // otherwise 3. Without this the final comparison could pass although the command had set
    // nothing.
    f.program().caseNumber().set(arrangement == 3 ? 2 : 3);  // another arrangement was running
    f.windows().show(note);
    auto* command = qobject_cast<ui::LinkLabel*>(named(f, note, QStringLiteral("Label6")));
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("Jalankan program animasi"));
    QCOMPARE(command->cursor().shape(), Qt::UpArrowCursor);

    clickLink(f, note, QStringLiteral("Label6"));

    QCOMPARE(f.program().caseNumber().value(), arrangement);
    QVERIFY(f.isShown(win::FrmProg));
    // Where a new simulation is due, the old window may be destroyed only after control returns to
    // the event loop, so the check is repeated for a while. Where it is kept, the pointer must
    // still be set at once.
    if (fresh)
        QTRY_VERIFY(running.isNull());
    else
        QVERIFY(running);
    QVERIFY(f.isShown(note));  // the note stays open underneath
}

// Left, top, width and height of each note in screen coordinates. A change to a note's size or
// place has to be made here as well.
void TestNotes::notesSitWhereDesigned_data()
{
    QTest::addColumn<WinId>("note");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("FrmIsi11") << win::FrmIsi11 << QRect(101, 99, 511, 168);
    QTest::newRow("FrmIsi12") << win::FrmIsi12 << QRect(125, 124, 488, 172);
    QTest::newRow("FrmIsi13") << win::FrmIsi13 << QRect(94, 104, 509, 267);
    QTest::newRow("FrmIsi131") << win::FrmIsi131 << QRect(84, 92, 491, 189);
    QTest::newRow("Frmisi1311") << win::Frmisi1311 << QRect(123, 364, 491, 83);
    QTest::newRow("FrmIsi132") << win::FrmIsi132 << QRect(77, 95, 529, 314);
    QTest::newRow("FrmIsi14") << win::FrmIsi14 << QRect(66, 202, 548, 183);
    QTest::newRow("FrmIsi21") << win::FrmIsi21 << QRect(60, 100, 530, 188);
    QTest::newRow("FrmIsi211") << win::FrmIsi211 << QRect(97, 117, 531, 311);
    QTest::newRow("FrmIsi22") << win::FrmIsi22 << QRect(78, 93, 555, 373);
    QTest::newRow("FrmIsi23") << win::FrmIsi23 << QRect(31, 89, 598, 202);
}

void TestNotes::notesSitWhereDesigned()
{
    QFETCH(WinId, note);
    QFETCH(QRect, geometry);
    CoursewareFixture f;
    f.start();
    f.windows().show(note);
    CoursewareFixture::settle();
    QWidget* window = f.windows().find(note);

    // The note has no window frame, so its outer geometry is the drawn page itself and the border
    // checked below is painted by the note.
    QCOMPARE(window->frameGeometry(), geometry);
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    // A thin black border and a white inside.
    const QImage picture = window->grab().toImage();
    // Samples one pixel each on the left, right and bottom edges; for FrmIsi11, 511 by 168, these
    // are (0, 84), (510, 1) and (255, 167). Positions in the grabbed picture match widget
    // coordinates only at a device pixel ratio of 1.
    QCOMPARE(picture.pixelColor(0, geometry.height() / 2), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(geometry.width() - 1, 1), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(geometry.width() / 2, geometry.height() - 1), QColor(Qt::black));
    // The search starts three pixels in, past the border, and gives a point with no control on it,
    // so the colour read there is the note's own ground.
    const auto inside = testing::backgroundPoint(*window);
    QVERIFY(inside);
    QCOMPARE(picture.pixelColor(*inside), QColor(Qt::white));
}

// Going forward from FrmIsi1 hides the first six notes of kNotes. FrmIsi14 stays up although that
// page also has a link to it, as do the four notes that follow it in the list.
void TestNotes::pageTwoForwardHidesItsNotes()
{
    CoursewareFixture f;
    f.start();
    f.windows().show(win::FrmIsi1);
    showAllNotes(f);
    // showAllNotes() opened the notes over the page, but the click is aimed at the page's own
    // button by name.
    f.click(win::FrmIsi1, "ComPgUp");

    QCOMPARE(shownNotes(f), (QList<WinId>{win::FrmIsi14, win::FrmIsi21, win::FrmIsi211, win::FrmIsi22, win::FrmIsi23}));
    f.click(win::FrmIsi2, "ComPgDn");  // back on page 2, its notes stay hidden
    QVERIFY(!f.isShown(win::FrmIsi13));
    QVERIFY(f.isShown(win::FrmIsi14));
}

void TestNotes::testClosesTheLessonNotes()
{
    CoursewareFixture f;
    f.start();
    f.windows().show(win::FrmIsi3);
    showAllNotes(f);
    f.click(win::FrmIsi3, "ComPgUp");

    QList<WinId> open;
    // Asks whether a note is still loaded, not whether it is visible. A note that was merely
    // hidden would be listed here and fail the test, since the others have to be closed for good.
    for (WinId note : kNotes)
        if (f.windows().find(note))
            open.append(note);
    // The two notes the test's list leaves out stay open behind the test.
    QCOMPARE(open, (QList<WinId>{win::FrmIsi11, win::Frmisi1311}));
}

void TestNotes::pageTwoLinkStaysBesideItsNotes()
{
    // "gaya yang mengarah kesamping" starts its line at the page's left margin, so with
    // its note and that note's own note open, part of it is still there to click.
    CoursewareFixture f;
    f.start();
    f.windows().show(win::FrmIsi1);
    CoursewareFixture::settle();
    clickLink(f, win::FrmIsi1, "Label3");
    clickLink(f, win::FrmIsi13, "Label10");
    QVERIFY(f.isShown(win::FrmIsi13));
    QVERIFY(f.isShown(win::FrmIsi132));
    // Only the placing of the word keeps it within reach, so its left edge is held to 54, give or
    // take two pixels.
    QWidget* link = named(f, win::FrmIsi1, "Label3");
    QVERIFY(std::abs(link->x() - 54) <= 2);
    // Works in screen coordinates, the one system the link and both notes share: the link's
    // rectangle, less the frames of the two notes, leaves the part a learner can still hit.
    QRegion free(QRect(link->mapToGlobal(QPoint(0, 0)), link->size()));
    for (WinId note : {win::FrmIsi13, win::FrmIsi132})
        free -= f.windows().find(note)->frameGeometry();
    QVERIFY(!free.isEmpty());
    // The note is hidden first, so that its being shown at the end can only come from the click.
    // FrmIsi132 stays open meanwhile.
    f.windows().hide(win::FrmIsi13);
    // Aims at the middle of what was left free, turned back into the link's own coordinates, and
    // not at the middle of the whole word, which a note may cover.
    QTest::mouseClick(link, Qt::LeftButton, {}, link->mapFromGlobal(free.boundingRect().center()));
    CoursewareFixture::settle();
    QVERIFY(f.isShown(win::FrmIsi13));
}

void TestNotes::noteReachesTheScreenAsDrawn()
{
    // The note made ahead while the learner reads the page, opened by its link word:
    // what reaches the screen is the note as it is drawn, frame, picture and text.
    CoursewareFixture f;
    f.start();
    f.windows().show(win::FrmIsi2);
    CoursewareFixture::settle();
    // Leaves the program idle long enough to make the note ahead, which is the case under test; an
    // immediate click could meet a note that is only then being made.
    QTest::qWait(600);
    clickLink(f, win::FrmIsi2, "Label11");
    QWidget* note = f.windows().find(win::FrmIsi22);
    QVERIFY(note);
    // Until the window system has exposed the note, a picture taken from the screen could hold
    // whatever was there before.
    QVERIFY(QTest::qWaitForWindowExposed(note));
    CoursewareFixture::settle();
    // Reads the pixels back from the screen, while grab() below renders the widget anew. Both are
    // brought to the same format because images of different formats compare as unequal whatever
    // their colours.
    const QImage shown = note->screen()->grabWindow(note->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = note->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    QCOMPARE(shown, drawn);
    // Two blank pictures would also be equal, so the black frame at the left edge is checked to
    // show that the note was really drawn.
    QCOMPARE(drawn.pixel(0, drawn.height() / 2), qRgb(0, 0, 0));
}

QTEST_MAIN(TestNotes)
#include "test_notes.moc"
