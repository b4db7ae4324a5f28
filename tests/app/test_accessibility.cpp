// SPDX-License-Identifier: GPL-3.0-or-later
// The whole course without the mouse and through a screen reader: every element a
// click makes act takes the focus, acts on a key and on the reader's press action, and
// is named; the tree reads the words the learner sees; a learner using only keys
// leaves the record file a mouse learner leaves.
#include "app/WindowIds.h"
#include "lessons/NoteContent.h"
#include "tests/support/CoursewareFixture.h"
#include "ui/LinkLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using testing::CoursewareFixture;
namespace win = courseware::win;

// The window tables below have a ui::WinId column; addColumn and QFETCH identify a cell's type by
// its metatype. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(ui::WinId)

namespace {

// Qt owns and caches the interface it hands back, so callers must not delete it. The result is
// null when Qt has no accessible object to give, which the callers below that can meet this case
// test for.
QAccessibleInterface* reader(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A missing widget and a widget without a name both come back as an empty string, so a findChild
// that finds nothing ends in a failed comparison with both texts printed, not in a crash.
QString nameOf(QObject* object)
{
    QAccessibleInterface* r = reader(object);
    return r ? r->text(QAccessible::Name) : QString();
}

// Looks only at the action names the element advertises; nothing is triggered, so the check leaves
// the window as it was.
bool pressable(QObject* object)
{
    QAccessibleInterface* r = reader(object);
    if (!r || !r->actionInterface())
        return false;
    const QStringList actions = r->actionInterface()->actionNames();
    // An option button toggles.
    return actions.contains(QAccessibleActionInterface::pressAction())
        || actions.contains(QAccessibleActionInterface::toggleAction());
}

// Whether anything listens to the label's click.
bool listened(const ui::LinkLabel& link)
{
    // QObject::isSignalConnected is protected. Inside a derived struct its name may be used, and
    // the pointer formed there has the type of a QObject member, so it can be called on a
    // LinkLabel although that is no Peek. No Peek object is ever created.
    struct Peek : QObject {
        static auto connected() { return &Peek::isSignalConnected; }
    };
    // The connection count decides, not the look of the label: a LinkLabel whose clicked signal
    // nobody is connected to is plain text to these tests and needs neither focus nor action.
    return (link.*Peek::connected())(QMetaMethod::fromSignal(&ui::LinkLabel::clicked));
}

// Tells whether a learner can get to the widget with keys alone, either by Tab directly or by the
// arrow keys inside a group of option buttons.
bool takesFocus(const QWidget& w)
{
    // Focus given to a widget with a proxy lands on the proxy, so the proxy's policy is the one
    // that counts.
    const QWidget* target = w.focusProxy() ? w.focusProxy() : &w;
    if (target->focusPolicy() & Qt::TabFocus)
        return true;
    // Tab reaches the checked option button of a group, the arrow keys the others.
    auto* option = qobject_cast<const QRadioButton*>(target);
    // Only an option of an auto-exclusive group can be reached through its neighbours, and it must
    // still accept focus by click. Anything else that lacks Tab focus is out of reach.
    if (!option || !option->autoExclusive() || !(option->focusPolicy() & Qt::ClickFocus))
        return false;
    // With A checked and in the Tab order and B accepting clicks only, B passes because of A. If
    // no option under the same parent is both checked and in the Tab order, Tab has no way into
    // the group and the answer is false.
    for (const QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>())
        if (other->isChecked() && (other->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

// Shows a window as the course does: a question page through its "Soal" on the test page.
QWidget* showWindow(CoursewareFixture& f, ui::WinId id)
{
    const int n = static_cast<int>(id);
    // The range test relies on the ids from FrmIsi51a to FrmIsi51q standing in a row; a window id
    // put between them would be taken for a question page.
    if (n < static_cast<int>(win::FrmIsi51a) || n > static_cast<int>(win::FrmIsi51q)) {
        f.windows().show(id);
        CoursewareFixture::settle();
        return f.windows().find(id);
    }
    f.windows().show(win::FrmIsi5);
    CoursewareFixture::settle();
    // The page a question opens is not written down here: the questions are clicked from
    // LabKasus_0 upwards until the wanted page is up. FrmIsi51c, for one, comes with LabKasus_5,
    // the sixth click. After 15 clicks the search gives up, and the caller has to check what it
    // gets.
    for (int question = 1; question <= 15 && !f.isShown(id); ++question)
        f.click(win::FrmIsi5, qPrintable(QStringLiteral("LabKasus_%1").arg(question - 1)));
    return f.windows().find(id);
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, if there is one. The tests build their own CoursewareFixture, so none depends on what
// another left behind or on their order.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyActingElementIsReachableNamedAndPressable_data();
    void everyActingElementIsReachableNamedAndPressable();
    void aParagraphReadsItsArrangedWords();
    void anOptionReadsAsOneWithItsExponentsAndDenominator_data();
    void anOptionReadsAsOneWithItsExponentsAndDenominator();
    void aQuestionReadsItsExponentsRaised();
    void aKeyboardLearnerLeavesTheMouseLearnersRecord();
    void slidersReadTheValueTheLearnerSees_data();
    void slidersReadTheValueTheLearnerSees();
    void closingThePanelByKeyLeavesTheFocusOnStart();
    void resultPageKeepsItsCaptionsAfterTypedKeys();
};

void TestAccessibility::everyActingElementIsReachableNamedAndPressable_data()
{
    QTest::addColumn<ui::WinId>("window");
    // One row for each id from 0 to kCount - 1, so a window added to that range is tested without
    // touching this table.
    for (int i = 0; i < win::kCount; ++i) {
        const ui::WinId id{i};
        QTest::newRow(qPrintable(win::name(id))) << id;
    }
}

void TestAccessibility::everyActingElementIsReachableNamedAndPressable()
{
    QFETCH(ui::WinId, window);
    CoursewareFixture f;
    f.start();
    QWidget* w = showWindow(f, window);
    QVERIFY(w && w->isVisible());

    QAccessibleInterface* frame = reader(w);
    QVERIFY(frame);
    // A reader announces a window by its role, so the top-level element must be a window or a
    // dialog and not a generic pane.
    QVERIFY2(frame->role() == QAccessible::Window || frame->role() == QAccessible::Dialog,
             qPrintable(QStringLiteral("role %1").arg(frame->role())));
    QVERIFY2(!frame->text(QAccessible::Name).trimmed().isEmpty(), "the window has no name");

    // What acts on a click: commands, link words and options that someone listens to,
    // and the note elements whose click does more than the background's.
    QList<QWidget*> acting;
    // Buttons are taken without asking for a listener, because a button presents itself as
    // something to press; link labels are taken only when a click on them has an effect.
    for (QWidget* control : w->findChildren<QWidget*>()) {
        auto* link = qobject_cast<ui::LinkLabel*>(control);
        if ((link && listened(*link)) || qobject_cast<QAbstractButton*>(control))
            acting.append(control);
    }
    // Windows that are not notes have no note content and skip this step. Elements already
    // collected as links or buttons are not added twice.
    if (const lessons::NoteContent* note = lessons::noteContent(window))
        for (const lessons::NoteElement& element : note->elements)
            if (element.click.kind != lessons::Click::None && element.click.kind != lessons::Click::Background)
                if (QWidget* control = w->findChild<QWidget*>(QLatin1String(element.name)); !acting.contains(control))
                    acting.append(control);

    for (QWidget* control : acting) {
        const QString where = win::name(window) + QLatin1Char('.') + control->objectName();
        QVERIFY2(control, qPrintable(where));
        QVERIFY2(takesFocus(*control), qPrintable(where + " takes no focus"));
        QVERIFY2(pressable(control), qPrintable(where + " has no press action"));
        // The reader speaks the widget that holds the focus, so the name is asked of the proxy
        // where there is one.
        QObject* named = control->focusProxy() ? control->focusProxy() : control;
        QVERIFY2(!nameOf(named).trimmed().isEmpty(), qPrintable(where + " has no name"));
    }

    // The second sweep covers all child widgets, acting or not, since a reader can walk to plain
    // text and pictures too.
    for (QWidget* control : w->findChildren<QWidget*>()) {
        const QString where = win::name(window) + QLatin1Char('.') + control->objectName();
        QAccessibleInterface* r = reader(control);
        QVERIFY2(r, qPrintable(where));
        // Neither the name nor the description may contain an opening brace; the message shows the
        // offending text.
        for (auto text : {QAccessible::Name, QAccessible::Description})
            QVERIFY2(!r->text(text).contains(QLatin1Char('{')), qPrintable(where + ": " + r->text(text)));
        // Disabled widgets cannot take the focus and proxied ones pass it on, so neither has to
        // have a name here.
        if (control->focusPolicy() != Qt::NoFocus && control->isEnabled() && !control->focusProxy())
            QVERIFY2(!r->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where + " has no name"));
        auto* label = qobject_cast<QLabel*>(control);
        // A picture is recognised either by a label's pixmap or by its graphic role, which also
        // catches widgets that are not labels. It needs both a name and a description.
        if ((label && !label->pixmap().isNull()) || r->role() == QAccessible::Graphic) {
            QVERIFY2(!r->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(where + " shows a picture without a name"));
            QVERIFY2(!r->text(QAccessible::Description).trimmed().isEmpty(),
                     qPrintable(where + " shows a picture without a description"));
        }
    }
}

void TestAccessibility::aParagraphReadsItsArrangedWords()
{
    CoursewareFixture f;
    f.start();
    QWidget* note = showWindow(f, win::FrmIsi13);
    QVERIFY(note);
    // The match is exact, so a lost space between the symbols or a missing θ fails, and so does a
    // label that no longer exists.
    QCOMPARE(nameOf(note->findChild<QWidget*>(QStringLiteral("Label5"))), QStringLiteral("F = q v B sin θ"));
    QCOMPARE(nameOf(note->findChild<QWidget*>(QStringLiteral("Label6"))),
             QStringLiteral("Lintasan muatan itu kemudian berupa lingkaran yang disebut lintasan siklotron."));
}

void TestAccessibility::anOptionReadsAsOneWithItsExponentsAndDenominator_data()
{
    // Cells given as plain literals are stored as QString, which is why the option column has that
    // type. The expected names hold characters outside ASCII and are written as QStringLiteral.
    QTest::addColumn<ui::WinId>("window");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name");
    // A fraction with an exponent in its numerator, and one in its denominator.
    QTest::newRow("51c fraction") << win::FrmIsi51c << "LabOP_1" << QStringLiteral("m v² per q B");
    // Same symbols as the row above but turned over: the word "per" stands where the fraction is
    // divided, so this row fails if numerator and denominator are read in the wrong order.
    QTest::newRow("51c exponent below") << win::FrmIsi51c << "LabOP_4" << QStringLiteral("q B per m v²");
    QTest::newRow("51c plain fraction") << win::FrmIsi51c << "LabOP_3" << QStringLiteral("m v per q B");
    // The minus sign has to be raised together with the digits; "10-30 m" would be heard as a
    // different value.
    QTest::newRow("51d power of ten") << win::FrmIsi51d << "LabOP_1" << QStringLiteral("10⁻³⁰ m");
}

void TestAccessibility::anOptionReadsAsOneWithItsExponentsAndDenominator()
{
    QFETCH(ui::WinId, window);
    QFETCH(QString, option);
    QFETCH(QString, name);
    CoursewareFixture f;
    f.start();
    QWidget* page = showWindow(f, window);
    QVERIFY(page);
    // The complete reading belongs to the option itself. The widgets that carry an "anchor"
    // property are its parts; the loop below passes without checking anything on a page that has
    // none, so this comparison is the one that proves the reading.
    QCOMPARE(nameOf(page->findChild<QWidget*>(option)), name);
    // The parts are read with their option, not on their own.
    for (QWidget* part : page->findChildren<QWidget*>())
        if (part->property("anchor").isValid())
            QVERIFY2(reader(part)->state().invisible, qPrintable(part->objectName()));
}

void TestAccessibility::aQuestionReadsItsExponentsRaised()
{
    CoursewareFixture f;
    f.start();
    QWidget* page = showWindow(f, win::FrmIsi51d);
    QVERIFY(page);
    const QString question = nameOf(page->findChild<QWidget*>(QStringLiteral("Text1")));
    // The question is longer than these two quantities, so only their presence is tested, one with
    // a negative exponent and one with a positive. On failure the whole question is printed.
    QVERIFY2(question.contains(QStringLiteral("10⁻²⁰ g")) && question.contains(QStringLiteral("10⁶ m/s")),
             qPrintable(question));
    // FrmIsi51d is opened by LabKasus_6, and the labels count from 0, so the learner sees it as
    // question 7.
    QCOMPARE(nameOf(page), QStringLiteral("Soal 7"));
}

namespace {

// What a screen reader reads as a control's label.
QStringList labelsOf(QObject* control)
{
    // Collects the names of the elements that are tied to the control as its label. The control
    // must exist and have an interface, since the pointer is used directly.
    QStringList labels;
    for (const auto& [label, relation] : reader(control)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

// Keys reach what has the focus, as on the learner's keyboard.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    // The target is looked up anew for each key, because the key before may have moved the focus
    // or opened a window. A failed check here ends this helper and marks the test as failed; the
    // caller's next line still runs.
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the focus");
    QTest::keyClick(target, k, modifiers);
    CoursewareFixture::settle();
}

// Looks before it presses, so a control that already has the focus costs no key. With the default
// of 40 the target must be reached within 39 presses. Only the object name is compared, and names
// such as LabOP_2 occur on several pages, so callers first make sure which window is shown.
void tabTo(const QString& name, int most = 40)
{
    for (int i = 0; i < most; ++i) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
            return;
        key(Qt::Key_Tab);
    }
    QFAIL(qPrintable(name + " is not reached by Tab"));
}

// Gives an empty string when nothing has the focus, so a comparison fails with a readable message.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

}  // namespace

void TestAccessibility::aKeyboardLearnerLeavesTheMouseLearnersRecord()
{
    // The mouse learner.
    CoursewareFixture mouse;
    // The mouse run goes first and to the end; its record, beeps and messages are the yardstick
    // for the keyboard run. Both runs must make the same choices in the same order, so a step
    // changed in one has to be changed in the other.
    mouse.start();
    mouse.confirmIdentity(QStringLiteral("Ani"));
    mouse.click(win::FrmIsi, "LabHal2");
    mouse.click(win::FrmIsi1, "Label3");
    QVERIFY(mouse.isShown(win::FrmIsi13));
    QWidget* note = mouse.windows().find(win::FrmIsi13);
    // Clicks the note 3 pixels in from its lower right corner, away from its words. The keyboard
    // learner presses Escape at this point.
    QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(note->width() - 3, note->height() - 3));
    CoursewareFixture::settle();
    mouse.click(win::FrmIsi1, "ComIsi");
    mouse.click(win::FrmIsi, "LabHal5");
    mouse.click(win::FrmIsi5, "LabKasus_5");
    // The first question is answered twice, LabOP_1 and then LabOP_3, so the records also have to
    // agree on a changed answer.
    mouse.click(win::FrmIsi51c, "LabOP_1");
    mouse.click(win::FrmIsi51c, "LabOP_3");
    mouse.click(win::FrmIsi5, "LabKasus_6");
    mouse.click(win::FrmIsi51d, "LabOP_2");
    mouse.click(win::FrmIsi5, "LabKasus_7");
    mouse.click(win::FrmIsi51e, "LabOP_2");
    mouse.click(win::FrmIsi5, "ComPgUp");
    QVERIFY(mouse.isShown(win::FrmIsi6));

    // The keyboard learner: keys only, each to what has the focus.
    CoursewareFixture keys;
    keys.start();
    // The name field must have the focus from the start, since the typing below goes to whatever
    // holds it.
    QCOMPARE(focusName(), QStringLiteral("Text5"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ani"));
    tabTo(QStringLiteral("ComPgUp"));
    key(Qt::Key_Return);
    QVERIFY(keys.isShown(win::FrmIsi));
    tabTo(QStringLiteral("LabHal2"));
    // Space is used here and Return on Label3 and LabHal5, so the run exercises both keys.
    key(Qt::Key_Space);
    QVERIFY(keys.isShown(win::FrmIsi1));
    tabTo(QStringLiteral("Label3"));
    key(Qt::Key_Return);
    QVERIFY(keys.isShown(win::FrmIsi13));
    // The focus has to have moved into the note's window; otherwise the Escape below would go to
    // the window behind it.
    QCOMPARE(QApplication::focusWidget()->window(), keys.windows().find(win::FrmIsi13));
    key(Qt::Key_Escape);
    QVERIFY(!keys.isShown(win::FrmIsi13));
    // Closing the note must put the learner back on the word that opened it, not at the start of
    // the page.
    QCOMPARE(QApplication::focusWidget(), keys.control(win::FrmIsi1, "Label3"));
    tabTo(QStringLiteral("ComIsi"));
    key(Qt::Key_Return);
    QVERIFY(keys.isShown(win::FrmIsi));
    tabTo(QStringLiteral("LabHal5"));
    key(Qt::Key_Return);
    QVERIFY(keys.isShown(win::FrmIsi5));
    // The same questions, pages and options as in the mouse run, with the options in the order
    // they are chosen.
    struct Answer {
        const char* question;
        ui::WinId page;
        std::vector<const char*> options;
    };
    const Answer answers[] = {{"LabKasus_5", win::FrmIsi51c, {"LabOP_1", "LabOP_3"}},
                              {"LabKasus_6", win::FrmIsi51d, {"LabOP_2"}},
                              {"LabKasus_7", win::FrmIsi51e, {"LabOP_2"}}};
    for (const Answer& a : answers) {
        tabTo(QLatin1String(a.question));
        key(Qt::Key_Return);
        QVERIFY(keys.isShown(a.page));
        for (const char* option : a.options) {
            tabTo(QLatin1String(option));
            key(Qt::Key_Space);
        }
        key(Qt::Key_Escape);
        QVERIFY(!keys.isShown(a.page));
        // With the focus back on the question just answered, the next tabTo goes on from there.
        QCOMPARE(focusName(), QLatin1String(a.question));
    }
    tabTo(QStringLiteral("ComPgUp"));
    key(Qt::Key_Return);
    QVERIFY(keys.isShown(win::FrmIsi6));

    QCOMPARE(keys.recordContent(), mouse.recordContent());
    // Two records that are equally incomplete would compare equal, so the text must also contain a
    // score entry.
    QVERIFY(keys.recordContent().contains("nilai"));
    QCOMPARE(keys.platform().beeps, mouse.platform().beeps);
    // Exactly one message is expected, which also makes front() valid for both lists once the
    // sizes are found equal.
    QCOMPARE(keys.platform().messages.size(), 1);
    QCOMPARE(keys.platform().messages.size(), mouse.platform().messages.size());
    QCOMPARE(keys.platform().messages.front().text, mouse.platform().messages.front().text);
}

void TestAccessibility::slidersReadTheValueTheLearnerSees_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("valueLabel");
    QTest::addColumn<QString>("reading");
    // The field and velocity sliders hold hundredths: position 100 reads 1, -250 reads -2.5 and
    // -1000 reads -10. The start position slider is not scaled, so 37 reads 37.
    QTest::newRow("Bz at 1") << "HScrollBz" << 100 << "Bz"
                             << "LabValBz"
                             << "1";
    QTest::newRow("Bz at -2.5") << "HScrollBz" << -250 << "Bz"
                                << "LabValBz"
                                << "-2.5";
    QTest::newRow("Ey") << "HScrollEy" << 30 << "Ey"
                        << "LabValEy"
                        << "0.3";
    QTest::newRow("vx") << "HScrollvx" << -1000 << "vx0"
                        << "LabValvx"
                        << "-10";
    QTest::newRow("Y0") << "HScrollY" << 37 << "Y0"
                        << "LabValY"
                        << "37";
    // The delay grows evenly by 0.0075 ms per position: 0 gives 3.3 ms, 2000 adds 15 to give 18.3
    // ms, and 4000 adds 30 to give 33.3 ms.
    QTest::newRow("delay fastest") << "HScrollDel" << 0 << ""
                                   << ""
                                   << "3.3 ms";
    QTest::newRow("delay half") << "HScrollDel" << 2000 << ""
                                << ""
                                << "18.3 ms";
    QTest::newRow("delay slowest") << "HScrollDel" << 4000 << ""
                                   << ""
                                   << "33.3 ms";
}

void TestAccessibility::slidersReadTheValueTheLearnerSees()
{
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QString, valueLabel);
    QFETCH(QString, reading);
    CoursewareFixture f;
    f.start();
    f.program().caseNumber().set(3);
    f.windows().show(win::FrmProg);
    CoursewareFixture::settle();
    // The sliders belong to the panel this command opens, so it comes before they are moved.
    f.click(win::FrmProg, "ComPanel");
    auto* bar = f.control<QScrollBar>(win::FrmProg, qPrintable(slider));
    QVERIFY(bar);
    bar->setValue(position);
    CoursewareFixture::settle();

    QAccessibleInterface* r = reader(bar);
    // A QScrollBar reports itself as a scroll bar by default; here it sets a quantity and must be
    // announced as a slider.
    QCOMPARE(r->role(), QAccessible::Slider);
    QCOMPARE(r->text(QAccessible::Value), reading);
    QVERIFY(r->valueInterface());
    // The numeric value must be in the units shown, not the raw position: for Ey at position 30 it
    // is 0.3. Cutting the reading at the first space turns "18.3 ms" into 18.3.
    QCOMPARE(r->valueInterface()->currentValue().toDouble(), reading.section(QLatin1Char(' '), 0, 0).toDouble());
    if (!valueLabel.isEmpty())
        QCOMPARE(f.control<QLabel>(win::FrmProg, qPrintable(valueLabel))->text().trimmed(), reading);
    if (!caption.isEmpty()) {
        QCOMPARE(r->text(QAccessible::Name), caption);
        // The caption has to be the slider's name and also be linked to it as a label, as readers
        // may use either.
        QVERIFY2(labelsOf(bar).contains(caption), qPrintable(labelsOf(bar).join(QLatin1Char(','))));
    }
}

void TestAccessibility::closingThePanelByKeyLeavesTheFocusOnStart()
{
    CoursewareFixture f;
    f.start();
    f.program().caseNumber().set(3);
    f.windows().show(win::FrmProg);
    CoursewareFixture::settle();
    QWidget* sim = f.windows().find(win::FrmProg);
    // QApplication::focusWidget gives null while no window of the program is active, and the key
    // helpers depend on it.
    QVERIFY(QTest::qWaitForWindowActive(sim));
    tabTo(QStringLiteral("ComPanel"));
    key(Qt::Key_Space);
    // The panel's sliders come right after the command that opened them.
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("HScrollBz"));
    QCOMPARE(reader(QApplication::focusWidget())->text(QAccessible::Name), QStringLiteral("Bz"));
    // One arrow press moves the slider by one position, a hundredth of a unit, so from 0 the label
    // goes to 0.01.
    key(Qt::Key_Right);
    QCOMPARE(f.control<QLabel>(win::FrmProg, "LabValBz")->text().trimmed(), QStringLiteral("0.01"));
    // The four groups must not all be announced by the same general heading, which would not tell
    // the learner which one was entered.
    for (const char* group : {"FrameBz", "FrameE", "FramePos", "FrameVel"})
        QVERIFY2(nameOf(f.control(win::FrmProg, group)) != QStringLiteral("Input Parameter"), group);
    QVERIFY(labelsOf(f.control(win::FrmProg, "ComboPath")).contains(QStringLiteral("Path Display")));
    tabTo(QStringLiteral("ComClose"));
    key(Qt::Key_Space);
    // The command just pressed goes away with the panel, so the focus must be handed to a control
    // that stays.
    QCOMPARE(focusName(), QStringLiteral("ComDemo"));
}

void TestAccessibility::resultPageKeepsItsCaptionsAfterTypedKeys()
{
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    f.click(win::FrmIsi, "LabHal5");
    f.click(win::FrmIsi5, "ComPgUp");
    QVERIFY(f.isShown(win::FrmIsi6));
    // The keyboard goes on from a command.
    QVERIFY(qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
    // These two line edits serve as captions, so they must look the same whatever the learner
    // types.
    auto* right = f.control<QLineEdit>(win::FrmIsi6, "Text2");
    auto* notes = f.control<QLineEdit>(win::FrmIsi6, "Text5");
    // Walks six Tab stops and types at each. Neither caption may turn up as a stop, and letters
    // typed elsewhere must not end up in them.
    for (int i = 0; i < 6; ++i) {
        QVERIFY(QApplication::focusWidget() != right && QApplication::focusWidget() != notes);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
        key(Qt::Key_Tab);
    }
    // The second way in is the mouse: a click on the caption, then letters sent straight to it.
    // The Backspace goes to whatever has the focus after the click.
    for (QLineEdit* caption : {right, notes}) {
        QTest::mouseClick(caption, Qt::LeftButton);
        QTest::keyClicks(caption, QStringLiteral("xy"));
        key(Qt::Key_Backspace);
    }
    QCOMPARE(right->text(), QStringLiteral("Jawaban yang benar :"));
    QCOMPARE(notes->text(), QStringLiteral("Catatan"));
}

// The tests show widgets, so they need the full QApplication this macro creates. The moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
