// SPDX-License-Identifier: GPL-3.0-or-later
// IDENT.DAT across a learner's session when the machine misbehaves: a file-size limit
// reached exactly (in a child process, so a death by signal shows), a full disk at
// scoring, a second program on the same file, the file deleted or moved mid-session.
// The teacher must find whole blocks, each learner's lines together and none twice.
#include "app/WindowIds.h"
#include "tests/evaluation/EvaluationDriver.h"
#include "tests/support/FileSizeLimit.h"

#include "app/Courseware.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>

#include <csignal>

using namespace testing;
namespace win = courseware::win;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// empty content does not tell the two apart.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFileInfo reports 0 for a missing file, so a limit based on this is meaningful once the record
// exists. The cast gives the type in which the system counts file-size limits.
rlim_t sizeOf(const QString& path)
{
    return static_cast<rlim_t>(QFileInfo(path).size());
}

// The three result lines of a learner who answered question 6 right and nothing else,
// after `seconds` on the test page.
QByteArray resultLines(int seconds = 0)
{
    QByteArray marks = "T/F   : ";
    for (int q = 1; q <= 15; ++q)
        marks += q == 6 ? " 1 " : " 0 ";
    // One right answer out of fifteen scores 100 / 15 = 6.666667. Going through QTime turns 3
    // seconds into 00:00:03, so the block is 97 bytes long for 0 seconds as well as for 3.
    return "nilai :  6.666667\r\n" + marks + "\r\nwaktu test : " + QTime(0, 0).addSecs(seconds).toString().toLatin1()
        + "\r\n";
}

// Expects exactly one box since the fixture was made, so it suits the first refusal in a test. A
// failed check returns from this helper alone: the caller runs on, though the test is marked as
// failed.
void expectFullDiskBox(CoursewareFixture& f)
{
    const RecordingPlatform& platform = f.platform();
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(platform.messages[0].text,
             QStringLiteral("Berkas catatan IDENT.DAT tidak dapat dibuka atau ditulis: ruang penyimpanan sudah "
                            "penuh.\n\nFolder catatan: %1")
                 .arg(QFileInfo(f.recordPath()).absolutePath()));
}

// A second program started in the same folder, with its own windows and message boxes.
struct SecondProgram {
    explicit SecondProgram(const QString& recordPath) : program(platform, recordPath)
    {
        app::startCourseware(program);
        CoursewareFixture::settle();
    }
    // Replaces the typed name and clicks the title page's button. It can be called again after a
    // refusal, because the title page then stays open.
    void confirmIdentity(const QString& typed)
    {
        QWidget* title = program.windows().find(win::FrmJudul);
        QVERIFY(title);
        title->findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(typed);
        auto* next = title->findChild<QWidget*>(QStringLiteral("ComPgUp"));
        QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
        CoursewareFixture::settle();
    }
    // Must stay declared before program: members are built in this order and destroyed in reverse,
    // so the platform exists before the program that is given it and outlives it.
    RecordingPlatform platform;
    shell::Program program;
};

}  // namespace

// What runs in the child process: the program with SIGXFSZ as the system leaves it.
class InChild : public QObject {
    Q_OBJECT
private slots:
    void limitReachedAtTheTitle();
    void limitReachedAtScoring();
};

void InChild::limitReachedAtTheTitle()
{
    CoursewareFixture f;
    const QByteArray before = "Budi\r\nwaktu belajar : 00:10:00\r\n";
    {
        // The inner block closes the file, so Budi's lines are on disk before the program starts
        // and before the size is taken for the limit.
        QFile seed(f.recordPath());
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(before);
    }
    f.start();
    // The limit equals the present size, so the very first added byte goes over it. The system
    // then raises SIGXFSZ, whose default action ends the process; the write can fail with an error
    // instead only if the signal is ignored or handled.
    FileSizeLimit limit(sizeOf(f.recordPath()));
    f.confirmIdentity(QStringLiteral("Ani"));
    expectFullDiskBox(f);
    QVERIFY(f.isShown(win::FrmJudul));
    QCOMPARE(f.recordContent(), before);

    limit.lift();
    // The name is not typed again: the second press has to work from what the page still holds,
    // add one line and raise no further box.
    f.click(win::FrmJudul, "ComPgUp");
    QCOMPARE(f.recordContent(), before + "Ani\r\n");
    QVERIFY(f.isShown(win::FrmIsi));
    QCOMPARE(f.platform().messages.size(), 1);
}

void InChild::limitReachedAtScoring()
{
    CoursewareFixture f;
    f.start();
    openTest(f);
    chooseOption(f, 6, 3);
    // Taken after the answer is chosen, so it holds whatever the earlier steps recorded and the
    // score block can be checked as a pure addition.
    const QByteArray before = f.recordContent();
    FileSizeLimit limit(sizeOf(f.recordPath()));
    f.click(win::FrmIsi5, "ComPgUp");
    expectFullDiskBox(f);
    QVERIFY(f.isShown(win::FrmIsi5));
    QVERIFY(!f.isShown(win::FrmIsi6));
    QCOMPARE(f.recordContent(), before);

    limit.lift();
    f.click(win::FrmIsi5, "ComPgUp");
    QCOMPARE(f.recordContent(), before + resultLines());
    QVERIFY(f.isShown(win::FrmIsi6));
}

// Runs in the parent process. The exact limit is delegated to InChild; the other cases run here
// against one or two programs sharing a record.
class TestRecordSession : public QObject {
    Q_OBJECT
private slots:
    void fileSizeLimitReachedExactly_data();
    void fileSizeLimitReachedExactly();
    void fullDiskKeepsThePageForAnotherTry_data();
    void fullDiskKeepsThePageForAnotherTry();
    void secondProgramWaitsForTheFirstLearner_data();
    void secondProgramWaitsForTheFirstLearner();
    void recordGoneMidSessionIsMadeAgain_data();
    void recordGoneMidSessionIsMadeAgain();
};

void TestRecordSession::fileSizeLimitReachedExactly_data()
{
    // The strings are slot names of InChild, which QTest looks up in the child; renaming a slot
    // there means changing its string here.
    QTest::addColumn<QString>("scenario");
    QTest::newRow("at \" >\" on the title") << QStringLiteral("limitReachedAtTheTitle");
    QTest::newRow("at \" &Score\"") << QStringLiteral("limitReachedAtScoring");
}

void TestRecordSession::fileSizeLimitReachedExactly()
{
    QFETCH(QString, scenario);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same executable again; main sees the two arguments and runs the one named
    // InChild slot instead of these tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), scenario});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    // Checked before the exit code, which means nothing after a crash. Death by SIGXFSZ shows
    // here, while failed checks in the child show as a non-zero code; both print the child's
    // output.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
    QVERIFY2(child.exitCode() == 0, output.constData());
}

void TestRecordSession::fullDiskKeepsThePageForAnotherTry_data()
{
    QTest::addColumn<bool>("atScoring");
    QTest::addColumn<int>("room");  // bytes the disk still takes
    // The line is 26 bytes with its line end, so 12 bytes cut it inside the words, before the
    // time.
    QTest::newRow("at \"Evaluasi\", room for half the line") << false << 12;
    QTest::newRow("at scoring, no room") << true << 0;
    // The score line takes 19 bytes, so 20 lets it through together with the first byte of the
    // marks line.
    QTest::newRow("at scoring, room for one line of three") << true << 20;
    QTest::newRow("at scoring, room for all but the last byte") << true << static_cast<int>(resultLines().size()) - 1;
}

void TestRecordSession::fullDiskKeepsThePageForAnotherTry()
{
    QFETCH(bool, atScoring);
    QFETCH(int, room);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    if (atScoring) {
        f.click(win::FrmIsi, "LabHal5");
        chooseOption(f, 6, 3);
    }
    const ui::WinId page = atScoring ? win::FrmIsi5 : win::FrmIsi;
    const ui::WinId next = atScoring ? win::FrmIsi6 : win::FrmIsi5;
    const QByteArray lines = atScoring ? resultLines(3) : QByteArray("waktu belajar : 00:00:00\r\n");
    const QByteArray before = f.recordContent();
    // Set after the earlier steps have written, so that room counts from the record's current end.
    FileSizeLimit limit(sizeOf(f.recordPath()) + static_cast<rlim_t>(room));
    // The clock moves before the refused press and not between the two presses, so the retry must
    // record 3 seconds as well.
    f.platform().clock = f.platform().clock.addSecs(3);
    f.click(page, atScoring ? "ComPgUp" : "LabHal5");
    expectFullDiskBox(f);
    // Even where some bytes fitted, nothing of the failed step may remain, or the retry would
    // leave a fragment or a doubled line.
    QCOMPARE(f.recordContent(), before);
    QVERIFY(f.isShown(page));
    QVERIFY(!f.isShown(next));

    // Room is made: the same press writes the whole step, once.
    limit.lift();
    f.click(page, atScoring ? "ComPgUp" : "LabHal5");
    QVERIFY(f.isShown(next));
    if (!atScoring) {
        QCOMPARE(f.recordContent(), before + "waktu belajar : 00:00:03\r\n");
        return;
    }
    QCOMPARE(f.recordContent(), before + lines);
    QCOMPARE(f.control<QLineEdit>(win::FrmIsi6, "Text1")->text(), QStringLiteral(" 6.666667"));
    QCOMPARE(f.platform().messages.size(), 1);
}

void TestRecordSession::secondProgramWaitsForTheFirstLearner_data()
{
    QTest::addColumn<bool>("scored");
    QTest::addColumn<QString>("leaving");  // what the first learner presses last
    QTest::newRow("\"&Ulang\" after scoring") << true << QStringLiteral("ComIsi");
    QTest::newRow("\"E&xit\" after scoring") << true << QStringLiteral("ComExit");
    QTest::newRow("\"E&xit\" before the test") << false << QStringLiteral("ComExit");
}

void TestRecordSession::secondProgramWaitsForTheFirstLearner()
{
    QFETCH(bool, scored);
    QFETCH(QString, leaving);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    // Both programs live in this one process, so the hold on the record must also keep out a
    // second holder within the same process, not just another process.
    SecondProgram second(f.recordPath());

    // The argument is the total number of boxes so far, not the number of new ones. Since it is at
    // least 1, back() is valid once the count has matched.
    const auto expectRefused = [&](int boxes) {
        QCOMPARE(second.platform.messages.size(), boxes);
        const auto& message = second.platform.messages.back();
        QCOMPARE(message.title, QStringLiteral("Error"));
        QVERIFY2(message.text.startsWith(QStringLiteral("Berkas catatan IDENT.DAT tidak dapat dibuka atau ditulis: "
                                                        "berkas ini sedang dipakai oleh program lain")),
                 qPrintable(message.text));
        QVERIFY(second.program.windows().isShown(win::FrmJudul));
        QVERIFY(!second.program.windows().isShown(win::FrmIsi));
    };
    second.confirmIdentity(QStringLiteral("Budi"));
    expectRefused(1);

    QByteArray first = "Ani\r\n";
    if (scored) {
        f.click(win::FrmIsi, "LabHal5");
        chooseOption(f, 6, 3);
        f.click(win::FrmIsi5, "ComPgUp");
        first += "waktu belajar : 00:00:00\r\n" + resultLines();
        // Ani is still on her result page: her block is not done until she leaves it.
        second.confirmIdentity(QStringLiteral("Budi"));
        expectRefused(2);
    }
    // Budi's refused attempts must have left no trace in the record.
    QCOMPARE(f.recordContent(), first);

    // Leaving is what releases the record, whether by starting over or by exiting, and the waiting
    // program then gets in without a restart.
    f.click(scored ? win::FrmIsi6 : win::FrmIsi, qPrintable(leaving));
    second.confirmIdentity(QStringLiteral("Budi"));
    QCOMPARE(f.recordContent(), first + "Budi\r\n");
    QVERIFY(second.program.windows().isShown(win::FrmIsi));
    QCOMPARE(second.platform.messages.size(), scored ? 2 : 1);

    // Now the first program's next learner waits for Budi.
    if (leaving == QLatin1String("ComIsi")) {
        f.confirmIdentity(QStringLiteral("Citra"));
        QCOMPARE(f.platform().messages.size(), 1);
        QVERIFY(f.platform().messages[0].text.contains(QStringLiteral("sedang dipakai oleh program lain")));
        QCOMPARE(f.recordContent(), first + "Budi\r\n");
    }
}

void TestRecordSession::recordGoneMidSessionIsMadeAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted") << QStringLiteral("deleted");
    QTest::newRow("moved away") << QStringLiteral("moved");
    QTest::newRow("replaced by a copy") << QStringLiteral("replaced");
}

void TestRecordSession::recordGoneMidSessionIsMadeAgain()
{
    QFETCH(QString, how);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    const QString moved = f.recordPath() + QStringLiteral(".bak");
    QByteArray kept;
    if (how == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(f.recordPath()));
    } else if (how == QLatin1String("moved")) {
        QVERIFY(QFile::rename(f.recordPath(), moved));
    } else {
        QVERIFY(QFile::copy(f.recordPath(), moved));
        // Renaming the copy over the original leaves the same path and content but a different
        // file, so a program still writing to the one it opened would lose its lines.
        // QFile::rename would refuse an existing target.
        QVERIFY(::rename(QFile::encodeName(moved).constData(), QFile::encodeName(f.recordPath()).constData()) == 0);
        kept = "Ani\r\n";
    }
    f.click(win::FrmIsi, "LabHal5");
    chooseOption(f, 6, 3);
    f.click(win::FrmIsi5, "ComPgUp");

    QVERIFY(f.platform().messages.isEmpty());
    // Ani's name line is expected only in the replaced case, where the copy carried it; a
    // recreated file begins with the learning time.
    QCOMPARE(f.recordContent(), kept + "waktu belajar : 00:00:00\r\n" + resultLines());
    if (how == QLatin1String("moved"))
        QCOMPARE(contentOf(moved), QByteArray("Ani\r\n"));
    // The new file is held as the first one was.
    SecondProgram second(f.recordPath());
    second.confirmIdentity(QStringLiteral("Budi"));
    QCOMPARE(second.platform.messages.size(), 1);
}

// Written out instead of using QTEST_MAIN because the same executable serves as parent and child.
int main(int argc, char* argv[])
{
    // The child starts with SIGXFSZ as a fresh process has it, whatever this one did.
    const bool child = argc == 3 && qstrcmp(argv[1], "--child") == 0;
    if (child)
        std::signal(SIGXFSZ, SIG_DFL);
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    if (child) {
        InChild scenarios;
        // Drops "--child", which QTest would reject as an unknown option, and passes the scenario
        // as the test function to run.
        char* args[] = {argv[0], argv[2]};
        return QTest::qExec(&scenarios, 2, args);
    }
    TestRecordSession tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_record_session.moc"
