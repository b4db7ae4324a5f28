// SPDX-License-Identifier: GPL-3.0-or-later
// The courseware in more than one language: the same record file whatever the learner
// reads, every open window re-translated by the title's language choice, the choice
// remembered, and --lang on the command line.
#include "app/CommandLine.h"
#include "app/WindowIds.h"
#include "lessons/Paragraph.h"
#include "tests/evaluation/EvaluationDriver.h"
#include "translations/Catalogues.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using testing::CoursewareFixture;
namespace win = courseware::win;

// Lets QTest carry a window id in a QVariant: switchedWindowIsTheWindowMadeInTheLanguage_data
// fills an ui::WinId column and the test fetches it. The macro specialises a Qt template, so it
// has to stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(ui::WinId)

namespace {

// The language the pages are written in. No translated text is expected for it: the tests look for
// the Indonesian source strings wherever this code is in use.
const QString kSource = QLatin1String(translations::kSourceLanguage);

// What one learner leaves and sees on a road through the whole courseware.
struct Road {
    // Kept as raw bytes, so that a change in line ends or encoding counts as a difference as much
    // as a change in wording.
    QByteArray record;
    QStringList messages;  // the message boxes' texts
    QString firstVerdict;  // the result page's word for question 1
    QString grade;
};

// Takes one fixed road with a clock set by hand, so that two walks can differ in the language
// alone. The title is already open when the language changes, which means the road also runs
// through a window that was translated while open.
Road walk(const QString& language)
{
    CoursewareFixture f;
    f.start();
    f.program().language().use(language);
    f.platform().clock = QDateTime(QDate(2026, 12, 22), QTime(9, 0, 0));
    // The blanks around the name are deliberate: the record is expected to begin with "Ani
    // Wulandari" directly, so they must be gone by the time it is written.
    f.confirmIdentity(QStringLiteral("  Ani Wulandari "));
    // 25 * 60 + 7 seconds of study, which the record must show as 00:25:07. The step comes before
    // the test is opened; the 3:41 added further down belongs to the test and must not turn the
    // study time into 00:28:48.
    f.platform().clock = f.platform().clock.addSecs(25 * 60 + 7);
    f.click(win::FrmIsi, "LabHal5");
    testing::chooseOption(f, 1, 1);  // right
    testing::chooseOption(f, 7, 1);  // wrong
    testing::chooseOption(f, 7, 4);  // changed: a warning, and now right
    testing::openQuestion(f, 5);
    f.click(win::FrmIsi51k, "ImgOp_2");  // a picture: right
    f.platform().clock = f.platform().clock.addSecs(3 * 60 + 41);
    f.click(win::FrmIsi5, "ComPgUp");

    Road road;
    road.record = f.recordContent();
    // Gathered at the end of the road, so it holds each box shown on the way; the changed answer
    // to question 7 is the one place where a box is expected.
    for (const auto& message : f.platform().messages)
        road.messages << message.text;
    // A missing label leaves the text empty instead of crashing the walk. The caller then finds
    // two equal empty texts, and its check that they differ fails.
    if (auto* verdict = f.control<QLabel>(win::FrmIsi6, "Label1_1"))
        road.firstVerdict = verdict->text();
    if (auto* grade = f.control<QPlainTextEdit>(win::FrmIsi6, "Text6"))
        road.grade = grade->toPlainText();
    return road;
}

// Every control of a window: its name, where it stands, what it shows and what a
// screen reader says of it.
QStringList faceOf(QWidget& window)
{
    // The window's title is entry 0, and the controls follow in the order findChildren gives.
    // Lists are compared entry by entry, so two windows agree only if they also create their
    // children in the same order.
    QStringList face{window.windowTitle()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QStringList shown;
        // The first matching class decides what is read. A label that holds a picture has no text,
        // so a change of picture does not show up here; titleChoiceTranslatesOpenWindows compares
        // the credits picture by itself. Controls of other classes still add their name, place and
        // accessible text.
        if (auto* label = qobject_cast<QLabel*>(w))
            shown << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown << button->text();
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            shown << line->text();
        else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
            shown << box->toPlainText();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            shown << group->title();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
        // Qt returns null for a widget without an accessible interface, so the reader's name and
        // description are added only where there is one.
        if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w))
            shown << reader->text(QAccessible::Name) << reader->text(QAccessible::Description);
        // Relative to the parent widget: a frame that moves changes its own entry and not those of
        // the controls inside it.
        const QRect g = w->geometry();
        // The shown text is filled in last, so a percent sign followed by a digit in a control's
        // own text is not taken for a place marker.
        face << QStringLiteral("%1 %2,%3 %4x%5 %6")
                    .arg(w->objectName())
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height())
                    .arg(shown.join(QStringLiteral(" | ")));
    }
    return face;
}

QString readingText(CoursewareFixture& f, ui::WinId id, const char* paragraph)
{
    // Without such a paragraph the result is an empty string, and the callers' startsWith checks
    // fail on it instead of reading through a null pointer.
    auto* p = f.control<lessons::Paragraph>(id, paragraph);
    return p ? p->readingText() : QString();
}

}  // namespace

// Each test builds its own fixtures or program. Translators belong to the whole application, so
// the tests depend on a destroyed program taking its language with it, which
// choiceIsRememberedForTheNextStart checks.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void recordIsTheSameInEveryLanguage();
    void titleChoiceTranslatesOpenWindows();
    void switchedWindowIsTheWindowMadeInTheLanguage_data();
    void switchedWindowIsTheWindowMadeInTheLanguage();
    void choiceIsRememberedForTheNextStart_data();
    void choiceIsRememberedForTheNextStart();
    void titleShowsTheLanguageItStartsIn();
    void messagesFollowTheLanguage_data();
    void messagesFollowTheLanguage();
    void commandLine_data();
    void commandLine();
};

// Walks the road once in the source language as the yardstick, then once for each compiled
// language, and wants the record equal byte for byte.
void TestLanguages::recordIsTheSameInEveryLanguage()
{
    const Road source = walk(kSource);
    QCOMPARE(source.record.count("\r\n"), 5);  // identity, study time, score, marks, test time
    QVERIFY2(source.record.startsWith("Ani Wulandari\r\nwaktu belajar : 00:25:07\r\nnilai : "),
             source.record.constData());
    // The list must not contain the source language: for it the messages, verdict and grade would
    // equal those of the first walk, and the checks below would fail.
    for (const QString& language : translations::compiledLanguages()) {
        const Road translated = walk(language);
        QCOMPARE(translated.record, source.record);
        // The learner did read another language all along.
        QCOMPARE(translated.messages.size(), 1);
        // These three guard against an empty success: if the language change did nothing, the
        // records would be equal for the wrong reason.
        QVERIFY(translated.messages != source.messages);
        QVERIFY(translated.firstVerdict != source.firstVerdict);
        QVERIFY(translated.grade != source.grade);
    }
}

// Uses the title's own language box, there and back, with other windows open. What the pages show
// is saved first and compared after the return, so a switch that cannot be undone exactly is
// caught as well.
void TestLanguages::titleChoiceTranslatesOpenWindows()
{
    CoursewareFixture f;
    f.start();
    // A lesson page and one of its notes open behind the title, the simulation with a
    // field set and a run going.
    f.windows().show(win::FrmIsi1);
    f.windows().show(win::FrmIsi11);
    // The case is chosen before the simulation window is opened, so that window comes up with a
    // case already set.
    f.program().caseNumber().set(1);
    f.windows().show(win::FrmProg);
    CoursewareFixture::settle();
    f.click(win::FrmProg, "ComPanel");
    f.control<QScrollBar>(win::FrmProg, "HScrollBz")->setValue(150);
    f.click(win::FrmProg, "ComClose");
    f.click(win::FrmProg, "ComDemo");
    // Read after the demonstration has started, so that only the change of language lies between
    // this reading and the comparison below.
    const QString value = f.control<QLabel>(win::FrmProg, "LabValBz")->text();
    const QStringList page = faceOf(*f.windows().find(win::FrmIsi1));
    const QStringList note = faceOf(*f.windows().find(win::FrmIsi11));
    QVERIFY(readingText(f, win::FrmIsi1, "Label4").startsWith(QStringLiteral("Medan magnet adalah medan vektor.")));

    // This pointer and the one to the language box are used again after both switches, so the
    // title has to translate the widgets it has and not replace them.
    auto* credits = f.control<QLabel>(win::FrmJudul, "Picture2");
    const QImage indonesianCredits = credits->pixmap().toImage();
    auto* choice = f.control<QComboBox>(win::FrmJudul, "ComboBahasa");
    QCOMPARE(choice->currentText(), QStringLiteral("Bahasa Indonesia"));
    choice->setFocus();
    // One step down from "Bahasa Indonesia" must reach "English", and one step up must lead back;
    // the test therefore depends on the two being neighbours in the list.
    QTest::keyClick(choice, Qt::Key_Down);
    CoursewareFixture::settle();

    // The choice has to arrive in three places: the running program, the platform's memory for the
    // next start, and the box itself.
    QCOMPARE(f.program().language().current(), QStringLiteral("en"));
    QCOMPARE(f.platform().language, QStringLiteral("en"));
    QCOMPARE(choice->currentText(), QStringLiteral("English"));
    QCOMPARE(f.control<QLabel>(win::FrmJudul, "Label1")->text(), QStringLiteral("Enter your name or ID:"));
    QCOMPARE(f.windows().find(win::FrmJudul)->windowTitle(), QStringLiteral("3-D Visualization Program"));
    QVERIFY(credits->pixmap().toImage() != indonesianCredits);  // drawn in English
    // The paragraph is laid out anew: its words and the link word laid into it.
    const QString english = readingText(f, win::FrmIsi1, "Label4");
    QVERIFY2(english.startsWith(QStringLiteral("The magnetic field is a vector field.")), qPrintable(english));
    // The no-break space shows that the link word was laid into the paragraph, since the label
    // that supplies it, Label33, has an ordinary space in its own text.
    QVERIFY(english.contains(QStringLiteral("magnetic\u00a0induction.")));
    QCOMPARE(f.control<QLabel>(win::FrmIsi1, "Label33")->text(), QStringLiteral("magnetic induction."));
    QCOMPARE(f.control<QLabel>(win::FrmIsi11, "Label6")->text(), QStringLiteral("Magnetic field"));
    QCOMPARE(f.control<QPushButton>(win::FrmIsi1, "ComIsi")->text(), QStringLiteral("Contents"));
    // The simulation keeps its state: the field's value and the running demonstration.
    QCOMPARE(f.control<QGroupBox>(win::FrmProg, "FramePar1")->title(), QStringLiteral("Input Parameters"));
    QCOMPARE(f.windows().find(win::FrmProg)->windowTitle(), QStringLiteral("Voltara in Kelvenar"));
    QCOMPARE(f.control<QLabel>(win::FrmProg, "LabValBz")->text(), value);
    // The caption depends on whether a demonstration is running, so translating the window has to
    // choose the text by state; the caption for an idle simulation would fail here.
    QCOMPARE(f.control<QPushButton>(win::FrmProg, "ComDemo")->text(), QStringLiteral("Stop Demo"));

    // And back: the pages look exactly as they did, every control in its place.
    QTest::keyClick(choice, Qt::Key_Up);
    CoursewareFixture::settle();
    QCOMPARE(f.platform().language, kSource);
    // Places and sizes are part of these lists, so a control that was shifted to make room for
    // English and not put back fails here too.
    QCOMPARE(faceOf(*f.windows().find(win::FrmIsi1)), page);
    QCOMPARE(faceOf(*f.windows().find(win::FrmIsi11)), note);
    QCOMPARE(f.control<QLabel>(win::FrmJudul, "Label1")->text(), QStringLiteral("Isikan identitas anda :"));
    QCOMPARE(credits->pixmap().toImage(), indonesianCredits);
}

// One row for each pair of compiled language and window, tagged with both names. The cast relies
// on window ids running from 0 to kCount - 1 without a gap.
void TestLanguages::switchedWindowIsTheWindowMadeInTheLanguage_data()
{
    QTest::addColumn<ui::WinId>("window");
    QTest::addColumn<QString>("language");
    for (const QString& language : translations::compiledLanguages())
        for (int i = 0; i < courseware::win::kCount; ++i) {
            const auto id = static_cast<ui::WinId>(i);
            QTest::addRow("%s %s", qPrintable(language), qPrintable(courseware::win::name(id))) << id << language;
        }
}

void TestLanguages::switchedWindowIsTheWindowMadeInTheLanguage()
{
    // Whatever a window shows or says after a change of language is what the same window
    // made in that language shows and says: no text left behind, nothing out of place.
    QFETCH(ui::WinId, window);
    QFETCH(QString, language);
    // Both fixtures go through the same steps, so the moment at which the language is set is the
    // only difference between the two windows.
    const auto open = [window](CoursewareFixture& f) -> QWidget* {
        f.start();
        f.program().caseNumber().set(1);
        f.windows().show(window);
        CoursewareFixture::settle();
        return f.windows().find(window);
    };
    CoursewareFixture switched;
    QWidget* before = open(switched);
    QVERIFY(before);
    // Must come after the window is open. Set any earlier, the window would be made in the
    // language and the comparison would prove nothing.
    switched.program().language().use(language);
    CoursewareFixture::settle();

    // Created only now because translation is application-wide: setting this fixture's language
    // before the first window was open would have changed the text that window was made with.
    CoursewareFixture made;
    made.program().language().use(language);
    QWidget* fresh = open(made);
    QVERIFY(fresh);
    const QStringList expected = faceOf(*fresh);
    const QStringList shown = faceOf(*before);
    QStringList differences;
    // Runs to the longer list; value(i) gives an empty string past the end. With 12 entries
    // against 13, the last one is reported as a difference instead of being read out of range.
    for (qsizetype i = 0; i < std::max(shown.size(), expected.size()); ++i)
        if (shown.value(i) != expected.value(i))
            differences << shown.value(i) + QStringLiteral("  instead of  ") + expected.value(i);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

// An empty text means nothing remembered or nothing asked for. The command line goes before the
// memory, the memory before the source language, and a remembered code that is not available, such
// as "xx", falls back to the source language.
void TestLanguages::choiceIsRememberedForTheNextStart_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("requested");  // on the command line
    QTest::addColumn<QString>("shown");
    QTest::newRow("first start") << QString() << QString() << kSource;
    QTest::newRow("English chosen before") << QStringLiteral("en") << QString() << QStringLiteral("en");
    QTest::newRow("command line wins") << QStringLiteral("en") << kSource << kSource;
    QTest::newRow("English asked for") << QString() << QStringLiteral("en") << QStringLiteral("en");
    QTest::newRow("a language no longer shipped") << QStringLiteral("xx") << QString() << kSource;
}

void TestLanguages::choiceIsRememberedForTheNextStart()
{
    QFETCH(QString, remembered);
    QFETCH(QString, requested);
    QFETCH(QString, shown);
    // Declared outside the block so that it outlives the program: what it remembers is examined
    // once the program has been destroyed.
    testing::RecordingPlatform platform;
    platform.language = remembered;
    {
        shell::Program program(platform);
        program.language().start(requested);
        QCOMPARE(program.language().current(), shown);
        const QString error = QCoreApplication::translate("shell::FrmJudul", "Error");
        // QCoreApplication::translate returns the source text when no translator has an entry, so
        // the Indonesian text is what a start in the source language must give.
        QCOMPARE(QCoreApplication::translate("FrmJudul", "Isikan identitas anda :"),
                 shown == kSource ? QStringLiteral("Isikan identitas anda :")
                                  : QStringLiteral("Enter your name or ID:"));
        QCOMPARE(error, QStringLiteral("Error"));
    }
    // Starting is no choice: what is remembered stays as it was.
    QCOMPARE(platform.language, remembered);
    // The program gone, nothing of its language stays behind.
    QCOMPARE(QCoreApplication::translate("FrmJudul", "Isikan identitas anda :"),
             QStringLiteral("Isikan identitas anda :"));
}

// The language comes from the platform's memory, so it is put there before language().start()
// reads it, and the title is opened after that.
void TestLanguages::titleShowsTheLanguageItStartsIn()
{
    CoursewareFixture f;
    f.platform().language = QStringLiteral("en");
    f.program().language().start();
    f.start();
    QCOMPARE(f.control<QComboBox>(win::FrmJudul, "ComboBahasa")->currentText(), QStringLiteral("English"));
    // An empty name must bring up a message, which shows that boxes use the remembered language as
    // well as the title does.
    f.confirmIdentity(QString());
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages.front().text, QStringLiteral("Please type your name or ID in the box provided."));
}

void TestLanguages::messagesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unwritable");  // the record, a folder in its place (%1: the folder tried)
    QTest::addColumn<QString>("savedAsPdf");  // a printout without a printer
    // Only the beginning of the message, because the name of the saved file follows it.
    QTest::newRow("id") << QStringLiteral("id")
                        << QStringLiteral("Berkas catatan IDENT.DAT tidak dapat dibuka atau ditulis: IDENT.DAT bukan "
                                          "berkas biasa.\n\nFolder catatan: %1")
                        << QStringLiteral("Tidak ada printer yang terpasang. Halaman ini disimpan sebagai berkas ");
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringLiteral("The record file IDENT.DAT could not be opened or written: IDENT.DAT is not "
                                          "a regular file.\n\nRecord folder: %1")
                        << QStringLiteral("No printer is installed. This page has been saved as the file ");
}

void TestLanguages::messagesFollowTheLanguage()
{
    // The boxes that the program context and the record file word, not a window.
    QFETCH(QString, language);
    QFETCH(QString, unwritable);
    QFETCH(QString, savedAsPdf);
    CoursewareFixture f;
    f.program().language().use(language);
    f.start();
    f.platform().printer = testing::RecordingPlatform::Printer::Missing;
    f.click(win::FrmJudul, "ComPrint");
    // A folder under the record's own name keeps the file from being opened. mkdir fails if
    // something already has that name, so this also verifies that no record existed before the
    // identity is confirmed.
    QVERIFY(QDir().mkdir(f.recordPath()));
    f.confirmIdentity(QStringLiteral("Ani"));
    // The order is fixed by the steps above: the printout's message first, the record's second.
    QCOMPARE(f.platform().messages.size(), 2);
    QCOMPARE(f.platform().messages[0].title, QStringLiteral("Help"));
    QVERIFY2(f.platform().messages[0].text.startsWith(savedAsPdf), qPrintable(f.platform().messages[0].text));
    QCOMPARE(f.platform().messages[1].title, QStringLiteral("Error"));
    // absolutePath gives the folder that holds the record, not the record's own path, and that
    // folder is what takes the place of %1.
    QCOMPARE(f.platform().messages[1].text, unwritable.arg(QFileInfo(f.recordPath()).absolutePath()));
}

// Covers both spellings, "--lang en" and "--lang=id". An unknown option and its value are passed
// over without an error, whereas an unknown language is refused.
void TestLanguages::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("error");
    QTest::newRow("nothing") << QStringList{} << QString() << false;
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << QStringLiteral("en") << false;
    QTest::newRow("--lang=id") << QStringList{"--lang=id"} << QStringLiteral("id") << false;
    QTest::newRow("another program's option")
        << QStringList{"--folder", "/tmp", "--lang", "en"} << QStringLiteral("en") << false;
    QTest::newRow("no such language") << QStringList{"--lang", "fr"} << QStringLiteral("fr") << true;
}

void TestLanguages::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(bool, error);
    // The program's name goes in front, as it does in argv, so the options begin at index 1.
    const app::CommandLine line = app::readCommandLine(QStringList{QStringLiteral("voltara")} + arguments);
    // QCOMPARE leaves the function when it fails, so options is known to hold a value when the
    // last branch reads through it.
    QCOMPARE(!line.options, error);
    if (error)
        QVERIFY2(line.toStandardError && line.output.contains(QStringLiteral("fr"))
                     && line.output.contains(QStringLiteral("en")),
                 qPrintable(line.output));
    else
        QCOMPARE(line.options->language, language);
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
