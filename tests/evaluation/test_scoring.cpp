// SPDX-License-Identifier: GPL-3.0-or-later
// The test page's clock and the end of an attempt: what the result page shows and
// which lines the teacher finds in IDENT.DAT, for one learner, two in a row, and a
// scoring repeated, refused by the record or left by Exit.
#include "tests/evaluation/EvaluationDriver.h"

#include "app/WindowIds.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

using namespace testing;
using ui::WinId;

namespace {

// Fires the page's one-second timer by hand, so a test never waits for real time: it moves the
// platform's clock first and then calls this to have the display redrawn. The page must already be
// loaded, since the timer is looked up in it. The checks only leave this helper when they fail;
// the calling test runs on, already marked as failed.
void tick(CoursewareFixture& f)
{
    auto* timer = f.windows().find(courseware::win::FrmIsi5)->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QMetaObject::invokeMethod(timer, "timeout");
}

// Any option other than the right one will do. Option 1 is taken unless it is itself the right
// one, in which case 4 is: right 3 gives 1, right 1 gives 4.
int wrongOption(int right)
{
    return right == 1 ? 4 : 1;
}

// Answers the listed questions right and the others (of `answered`) wrong.
void answer(CoursewareFixture& f, const QList<int>& right, const QList<int>& answered)
{
    // Questions count from 1 but the key table from 0, so question 7 reads kKeys[6]. A question
    // listed in `right` but not in `answered` is left untouched, so the two lists must agree for
    // the expected score to hold.
    for (int q : answered)
        chooseOption(f, q, right.contains(q) ? kKeys[q - 1].right : wrongOption(kKeys[q - 1].right));
}

// The two colours a verdict word can have on the result page, told apart by shows().
enum class Ink { Red, Black };

// Whether the label's text is drawn in that ink (its glyphs are smoothed, so the test
// looks for pixels near the colour, not equal to it).
bool shows(QWidget* label, Ink ink)
{
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Low green and blue rule out the light ground for both inks, and the red channel then
            // decides: above 200 is red, below 90 is black. A pixel between the two, such as (150,
            // 40, 40), counts as neither, so the blended edge of a red glyph is not taken for
            // black.
            const QColor c = image.pixelColor(x, y);
            const bool dark = c.green() < 90 && c.blue() < 90;
            if (dark && (ink == Ink::Red ? c.red() > 200 : c.red() < 90))
                return true;
        }
    return false;
}

// Reads a box of the result page whichever of the two edit classes it is made of. The name must
// belong to one of them: whatever is not a line edit is taken for a plain text edit without a
// further check.
QString text(CoursewareFixture& f, const char* name)
{
    QWidget* box = f.control(courseware::win::FrmIsi6, name);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

// Both ends are included, so range(7, 15) holds nine numbers; a start beyond the end gives an
// empty list.
QList<int> range(int from, int to)
{
    QList<int> list;
    for (int i = from; i <= to; ++i)
        list << i;
    return list;
}

// Builds the record's verdict line for all fifteen questions, without a line end, which the
// callers add. Each mark carries a blank on both sides, so neighbours stand two blanks apart and
// the line ends in one: for {6} it is five " 0 ", one " 1 " and nine more " 0 ". The comparison is
// byte for byte, so these blanks matter.
QByteArray verdicts(const QList<int>& right)
{
    QByteArray line = "T/F   : ";
    for (int q = 1; q <= 15; ++q)
        line += right.contains(q) ? " 1 " : " 0 ";
    return line;
}

// The verdict line when no answer is right; unanswered questions are marked 0 just like wrong
// ones.
const QByteArray kAllWrong = verdicts({});

}  // namespace

// Each test drives a fixture of its own through the same path: start, open the test page, choose
// options, then click ComPgUp on FrmIsi5, which scores the attempt. The outcome is read from three
// places: the controls of FrmIsi6, the bytes of the record, and the messages the platform
// collected. Time moves only when a test adds seconds to the platform's clock, which is what makes
// the expected times exact.
class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void testClockCountsFromLoading();
    void testClockStartsWhenTheTestOpens();
    void scoring_data();
    void scoring();
    void rightThenChangedCountsWrong();
    void twoLearnersInARowGetSeparateBlocks();
    void secondScoreAppendsAgain();
    void secondScoreThatCannotWriteSaysSoAndKeepsTheTestPage();
    void exitAfterScoringEndsQuietly();
    void resultPagePrints();
};

void TestScoring::testClockCountsFromLoading()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    auto* clock = f.control<QLabel>(courseware::win::FrmIsi5, "TimeDisp");
    // The display stays empty until the timer first fires; it does not open with 00:00:00.
    QCOMPARE(clock->text(), QString());
    f.platform().clock = f.platform().clock.addSecs(1);
    tick(f);
    QCOMPARE(clock->text(), QStringLiteral("00:00:01"));
    // Leaving for a question page does not stop or reset it.
    chooseOption(f, 6, 3);
    // With the second already counted this makes 3605 seconds, which is 01:00:05. The step carries
    // the display past a full hour, so seconds, minutes and hours are all exercised.
    f.platform().clock = f.platform().clock.addSecs(3604);
    tick(f);
    QCOMPARE(clock->text(), QStringLiteral("01:00:05"));
}

void TestScoring::testClockStartsWhenTheTestOpens()
{
    // The test page is made ahead while the learner reads the contents page; its clock
    // still starts when the learner opens the test.
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    // Searches the application's own top-level windows by object name, so the page is found as
    // soon as it exists, even though nobody has opened it yet.
    const auto madeAhead = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
            return w->objectName() == QLatin1String("FrmIsi5");
        });
    };
    // The page is made while the event loop runs, so the check is repeated until it holds or times
    // out. Without it the test could open a page made on demand and prove nothing about one made
    // ahead.
    QTRY_VERIFY(madeAhead());
    // Ten minutes pass between the making and the opening of the page. A clock counting from the
    // making would show 00:10:01 below instead of 00:00:01.
    f.platform().clock = f.platform().clock.addSecs(600);
    f.click(courseware::win::FrmIsi, "LabHal5");
    f.platform().clock = f.platform().clock.addSecs(1);
    tick(f);
    QCOMPARE(f.control<QLabel>(courseware::win::FrmIsi5, "TimeDisp")->text(), QStringLiteral("00:00:01"));
    // The result page has to report the same elapsed time as the display did, counted from the
    // same start.
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    QCOMPARE(text(f, "Text3"), QStringLiteral("00:00:01"));
}

// Each row gives the questions to answer right, all those to answer, and the exact texts expected.
// A score is the share of fifteen questions, printed with a leading blank and with its digits as
// they stand: 8 of 15 is 53.333... but must read 53.33334, and 13 of 15 must read 86.66666. A
// calculation that rounds differently fails here even if its value is as good.
void TestScoring::scoring_data()
{
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<QList<int>>("answered");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("grade");

    QTest::newRow("none answered") << QList<int>{} << QList<int>{} << " 0"
                                   << "Anda gagal (E), dan masih perlu mengulang materi";
    QTest::newRow("8 right") << range(1, 8) << range(1, 15) << " 53.33334"
                             << "Anda kurang menguasai materi (D)";
    // Questions 1 to 6 are never opened, yet the score is still taken out of fifteen: 9 / 15 is
    // 60, not 100 for nine right out of nine answered.
    QTest::newRow("9 right, the rest unanswered") << range(7, 15) << range(7, 15) << " 60"
                                                  << "Anda cukup menguasai materi (C)";
    // Questions 4 to 15 are twelve right answers, 12 / 15 = 80, which still earns a B; one more
    // right answer, in the next row, earns the A.
    QTest::newRow("12 right") << range(4, 15) << range(1, 15) << " 80"
                              << "Penguasaan materi Anda Bagus (B)";
    QTest::newRow("13 right") << range(1, 13) << range(1, 15) << " 86.66666"
                              << "Penguasaan materi Anda sangat memuaskan (A)";
    QTest::newRow("15 right") << range(1, 15) << range(1, 15) << " 100"
                              << "Penguasaan materi Anda sangat memuaskan (A)";
}

void TestScoring::scoring()
{
    QFETCH(QList<int>, right);
    QFETCH(QList<int>, answered);
    QFETCH(QString, score);
    QFETCH(QString, grade);

    CoursewareFixture f;
    f.start();
    openTest(f);
    answer(f, right, answered);
    // 462 seconds after the test opened, to be shown and recorded as 00:07:42.
    f.platform().clock = f.platform().clock.addSecs(7 * 60 + 42);
    f.click(courseware::win::FrmIsi5, "ComPgUp");

    QVERIFY(f.isShown(courseware::win::FrmIsi6));
    QVERIFY(f.windows().find(courseware::win::FrmIsi5));  // stays loaded under the result
    QCOMPARE(text(f, "Text1"), score);
    // The whole score is in view, with the "%" after it.
    auto* scoreBox = f.control<QLineEdit>(courseware::win::FrmIsi6, "Text1");
    QVERIFY(scoreBox->isReadOnly());
    // The box is read-only, so its text could still be correct while partly hidden; its width is
    // therefore measured against the score in the box's own font.
    QVERIFY(scoreBox->width() >= scoreBox->fontMetrics().horizontalAdvance(score));
    QVERIFY(f.control(courseware::win::FrmIsi6, "Label4")->x() > scoreBox->geometry().right());
    QCOMPARE(text(f, "Text3"), QStringLiteral("00:07:42"));
    QCOMPARE(text(f, "Text6"), grade);
    // The message on one line, above "Hasil pekerjaan Anda".
    auto* message = f.control<QPlainTextEdit>(courseware::win::FrmIsi6, "Text6");
    const QTextLayout* layout = message->document()->firstBlock().layout();
    // A message too long for the box would wrap into a second line, so the line count is checked
    // together with the width below.
    QCOMPARE(layout->lineCount(), 1);
    QVERIFY(layout->lineAt(0).naturalTextWidth() <= message->viewport()->width());
    QVERIFY(message->geometry().bottom() < f.control(courseware::win::FrmIsi6, "Label7")->y());
    QCOMPARE(f.control<QLabel>(courseware::win::FrmIsi6, "LabNama")->text(), QStringLiteral("Ani"));
    for (int q = 1; q <= 15; ++q) {
        auto* item = f.control<QLabel>(courseware::win::FrmIsi6, name("Label1_", q));
        const bool isRight = right.contains(q);
        QCOMPARE(item->text(), isRight ? QStringLiteral("betul") : QStringLiteral("salah"));
        // The ink must be present and the other one absent. The first check alone would pass a
        // word drawn partly in each colour, the second alone an empty label.
        QVERIFY2(shows(item, isRight ? Ink::Black : Ink::Red), name("Label1_", q));
        QVERIFY2(!shows(item, isRight ? Ink::Red : Ink::Black), name("Label1_", q));
    }
    // The study time is zero because the clock had not moved before the test opened. The score
    // brings its own leading blank, so "nilai : " and " 60" put two blanks in a row.
    QCOMPARE(f.recordContent(),
             "Ani\r\nwaktu belajar : 00:00:00\r\nnilai : " + score.toLatin1() + "\r\n" + verdicts(right)
                 + "\r\nwaktu test : 00:07:42\r\n");
    // Held for this learner's block until "&Ulang".
    QVERIFY(f.program().record().isOpen());
    QVERIFY(f.platform().messages.isEmpty());
}

void TestScoring::rightThenChangedCountsWrong()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    chooseOption(f, 7, 4);
    // Clicks a second option on the question page that is already open. The later choice replaces
    // the earlier one, so question 7 is marked by option 2 and nothing is left of option 4.
    f.click(courseware::win::FrmIsi51d, "LabOP_2");
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    QCOMPARE(text(f, "Text1"), QStringLiteral(" 0"));
    QCOMPARE(f.control<QLabel>(courseware::win::FrmIsi6, "Label1_7")->text(), QStringLiteral("salah"));
    // The line ends on both sides make sure that the verdicts fill a whole line of the record and
    // are not merely part of one.
    QVERIFY(f.recordContent().contains("\r\n" + kAllWrong + "\r\n"));
}

void TestScoring::twoLearnersInARowGetSeparateBlocks()
{
    CoursewareFixture f;
    f.start();
    // A reference, so that each assignment moves the platform's own clock; a copy would leave the
    // program at its starting time.
    auto& clock = f.platform().clock;
    clock = clock.addSecs(600);
    openTest(f, QStringLiteral("Ani"));
    answer(f, range(1, 15), range(1, 15));
    clock = clock.addSecs(300);
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    // Ends the first learner's turn: back to the title page with an empty name box, the record
    // closed and the test and question pages unloaded. Were a question page to survive, the next
    // learner would meet the old choices on it.
    f.click(courseware::win::FrmIsi6, "ComIsi");

    QVERIFY(f.isShown(courseware::win::FrmJudul));
    QVERIFY(!f.program().record().isOpen());
    QVERIFY(f.control<QLineEdit>(courseware::win::FrmJudul, "Text5")->text().isEmpty());
    for (WinId closed :
         {courseware::win::FrmIsi5, courseware::win::FrmIsi51a, courseware::win::FrmIsi51d, courseware::win::FrmIsi51q})
        QVERIFY2(!f.windows().find(closed), qPrintable(courseware::win::name(closed)));
    QVERIFY(f.windows().find(courseware::win::FrmIsi6));
    QVERIFY(f.windows().find(courseware::win::FrmIsi));

    // Budi's study time must count from the return to the title page, giving 00:02:00. Counted
    // from the program's start it would be 600 + 300 + 120 seconds, or 00:17:00.
    clock = clock.addSecs(120);
    openTest(f, QStringLiteral("Budi"));
    // Nothing of the first learner shows or warns.
    openQuestion(f, 7);
    // A white ground on all ten labels shows that the first learner's choice for this question is
    // not still marked.
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(ground(f.control(courseware::win::FrmIsi51d, name("LabOP_", i))), QColor(255, 255, 255));
    f.click(courseware::win::FrmIsi51d, "LabOP_2");
    QVERIFY(f.platform().messages.isEmpty());
    f.click(courseware::win::FrmIsi5, "ComPgUp");

    // Both blocks are whole and in order, the second appended after the first. Budi's test time is
    // zero because the clock did not move after his test opened.
    QCOMPARE(f.recordContent(),
             "Ani\r\nwaktu belajar : 00:10:00\r\nnilai :  100\r\n" + verdicts(range(1, 15))
                 + "\r\nwaktu test : 00:05:00\r\n"
                   "Budi\r\nwaktu belajar : 00:02:00\r\nnilai :  0\r\n"
                 + kAllWrong + "\r\nwaktu test : 00:00:00\r\n");
    // The result page stayed loaded between the learners, so its score, verdicts and name must all
    // be filled in anew; Ani's 100 and "betul" would show if they were not.
    QCOMPARE(text(f, "Text1"), QStringLiteral(" 0"));
    QCOMPARE(f.control<QLabel>(courseware::win::FrmIsi6, "Label1_1")->text(), QStringLiteral("salah"));
    QCOMPARE(f.control<QLabel>(courseware::win::FrmIsi6, "LabNama")->text(), QStringLiteral("Budi"));
}

void TestScoring::secondScoreAppendsAgain()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    chooseOption(f, 6, 3);
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    f.platform().clock = f.platform().clock.addSecs(5);
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    // One right answer of fifteen. Only these lines and the test time are written again; the name
    // and the study time stay at the head of the block and are not repeated by a second scoring.
    const QByteArray lines = "nilai :  6.666667\r\n" + verdicts({6});
    QCOMPARE(f.recordContent(),
             "Ani\r\nwaktu belajar : 00:00:00\r\n" + lines + "\r\nwaktu test : 00:00:00\r\n" + lines
                 + "\r\nwaktu test : 00:00:05\r\n");
    QVERIFY(f.platform().messages.isEmpty());
    QCOMPARE(text(f, "Text3"), QStringLiteral("00:00:05"));
}

void TestScoring::secondScoreThatCannotWriteSaysSoAndKeepsTheTestPage()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    // The first scoring writes the record and brings up the result page, which sets the scene for
    // a second one that fails.
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    // The record is gone and a folder stands in its place: it cannot be opened again.
    QVERIFY(QFile::remove(f.recordPath()));
    QVERIFY(QDir().mkdir(f.recordPath()));
    // The result page is still up from the first scoring. It is hidden here so that the check
    // below can tell whether the failed scoring brought it back.
    f.windows().hide(courseware::win::FrmIsi6);
    chooseOption(f, 6, 3);
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].title, QStringLiteral("Error"));
    QVERIFY(f.isShown(courseware::win::FrmIsi5));
    QVERIFY(!f.isShown(courseware::win::FrmIsi6));

    // Once the folder is gone, the same answers score again, into a new record.
    QVERIFY(QDir().rmdir(f.recordPath()));
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    // The new record starts at the score, without name or study time, since those went with the
    // removed file. The failed attempt left nothing behind either: there is one set of lines, not
    // two.
    QCOMPARE(f.recordContent(), "nilai :  6.666667\r\n" + verdicts({6}) + "\r\nwaktu test : 00:00:00\r\n");
    QVERIFY(f.isShown(courseware::win::FrmIsi6));
    QCOMPARE(text(f, "Text1"), QStringLiteral(" 6.666667"));
}

void TestScoring::exitAfterScoringEndsQuietly()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    // Kept from before Exit, to show that leaving adds nothing to the record and takes nothing
    // from it.
    const QByteArray written = f.recordContent();
    f.click(courseware::win::FrmIsi5, "ComExit");
    QVERIFY(f.platform().messages.isEmpty());
    QVERIFY(!f.windows().find(courseware::win::FrmIsi5));
    QVERIFY(!f.windows().find(courseware::win::FrmIsi6));
    QCOMPARE(f.recordContent(), written);
}

void TestScoring::resultPagePrints()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    f.click(courseware::win::FrmIsi6, "ComPrint");
    QCOMPARE(f.platform().printed.size(), 1);
    // The printed picture has the size of the whole page, so no part of it was left out.
    QCOMPARE(f.platform().printed[0].size(), f.windows().find(courseware::win::FrmIsi6)->size());
    // What was printed is the page with its results on it.
    QVERIFY(f.isShown(courseware::win::FrmIsi6));
}

QTEST_MAIN(TestScoring)
#include "test_scoring.moc"
