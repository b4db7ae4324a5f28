// SPDX-License-Identifier: GPL-3.0-or-later
// The trace tool: its rows, its stop lines and its errors.

#include <QtTest>

#include <cmath>

namespace {

// Runs the simtrace program as a child process and checks what it prints and how it exits. Trace()
// starts it and waits for it, and hands back the exit code and the output split into lines; Rows()
// and StopLines() then pick the numeric rows of one run or the closing stop lines out of that
// text. Tests that need the raw bytes of the error output, or another target for standard output,
// drive QProcess themselves.
struct Result {
    // Stays -1 when the program does not start, crashes or runs out of time, so a check for 0
    // cannot pass by accident.
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

Result Trace(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(SIMTRACE_PATH), args);
    Result r;
    // False after 60 seconds or when the program could not start. The early return leaves both
    // lists empty, and the QProcess destructor kills a child that still runs.
    if (!p.waitForFinished(60000))
        return r;
    // exitCode() means nothing after a crash, so the exit status is asked first.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // The text ends in a newline, which would give an empty last part. Skipping empty parts makes
    // out.last() the last printed line.
    r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return r;
}

const QString kHeader =
    QStringLiteral("run,pass,step,pos_x,pos_y,pos_z,vel_x,vel_y,vel_z,acc_x,acc_y,screen_x,screen_y");

// Rows of one run, as columns of numbers.
QList<QList<double>> Rows(const QStringList& out, int run)
{
    QList<QList<double>> rows;
    for (const QString& line : out) {
        // Stop lines start with '#' and the header holds names; neither would convert to numbers.
        if (line.startsWith('#') || line == kHeader)
            continue;
        const QStringList cells = line.split(',');
        // The first cell is the run number, so rows of several runs in one output can be told
        // apart.
        if (cells.value(0).toInt() != run)
            continue;
        QList<double> v;
        for (const QString& c : cells)
            v << c.toDouble();
        rows << v;
    }
    return rows;
}

QStringList StopLines(const QStringList& out)
{
    QStringList lines;
    for (const QString& line : out)
        if (line.startsWith(QLatin1String("# stop")))
            lines << line;
    return lines;
}

// Indexes into a row from Rows(). The order must match the columns of kHeader; a plain enum lets
// the names serve directly as list indexes.
enum Col { Run, Pass, Step, PosX, PosY, PosZ, VelX, VelY, VelZ, AccX, AccY, ScreenX, ScreenY };

}  // namespace

// Qt Test calls each private slot as a test. A slot ending in _data fills the table for the slot
// of the same name, which then runs once per row.
class TestSimtrace : public QObject {
    Q_OBJECT

private slots:
    void workedStepRows();
    void negativeChargeAndClampedStart();
    void stopReasons_data();
    void stopReasons();
    void replayRunCountsDown();
    void errors_data();
    void errors();
    void failedWriteEndsWithMessage_data();
    void failedWriteEndsWithMessage();
    void help();
};

void TestSimtrace::workedStepRows()
{
    const Result r = Trace({"--bz", "100", "--vx", "100", "--passes", "3"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    // The header, three rows and one stop line.
    QCOMPARE(r.out.size(), 5);
    QCOMPARE(r.out.first(), kHeader);
    QCOMPARE(r.out.last(), QStringLiteral("# stop run=1 reason=limit passes=3"));
    // Nine significant digits.
    QVERIFY2(r.out[1].startsWith(QLatin1String("1,1,1,0.2,0,0,0.999544889,-0.0213333333,0,")), qPrintable(r.out[1]));

    // The expected numbers fix the order of the step: the position moves by 0.2 times the old
    // velocity, so pos_y is still 0 in the first row. Then vel_y changes, and acc_x already uses
    // the new value: -0.021333333 * 0.106666667 = -0.002275556. Last, vel_x becomes 1 - 0.2 *
    // 0.002275556 = 0.999544889.
    const auto rows = Rows(r.out, 1);
    QCOMPARE(rows.size(), 3);
    // clang-format off
    const double expected[3][5] = {
        // pos_x, pos_y, vel_x, vel_y, acc_x
        {0.2, 0.0, 0.999544889, -0.021333333, -0.002275556},
        {0.399908978, -0.004266667, 0.998634874, -0.042656958, -0.004550075},
        {0.599635953, -0.012798058, 0.997270369, -0.063961168, -0.006822525},
    };
    // clang-format on
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows[i][Pass], double(i + 1));
        QCOMPARE(rows[i][Step], double(i + 1));
        QVERIFY(std::abs(rows[i][PosX] - expected[i][0]) < 1e-9);
        QVERIFY(std::abs(rows[i][PosY] - expected[i][1]) < 1e-9);
        QVERIFY(std::abs(rows[i][VelX] - expected[i][2]) < 1e-9);
        QVERIFY(std::abs(rows[i][VelY] - expected[i][3]) < 1e-9);
        QVERIFY(std::abs(rows[i][AccX] - expected[i][4]) < 1e-9);
        // Default area 537 x 305: the origin projects to (268.5, 152.5).
        QVERIFY(std::abs(rows[i][ScreenX] - (268.5 + 537.0 / 516.0 * rows[i][PosX])) < 1e-6);
        // The minus sign is there because screen y grows downwards while pos_y grows upwards.
        QVERIFY(std::abs(rows[i][ScreenY] - (152.5 - 305.0 / 304.0 * rows[i][PosY])) < 1e-4);
    }
}

void TestSimtrace::negativeChargeAndClampedStart()
{
    const Result r = Trace({"--negative",
                            "--bz",
                            "100",
                            "--vx",
                            "100",
                            "--x",
                            "2000",
                            "--y",
                            "-2000",
                            "--z",
                            "-50",
                            "--area",
                            "528x300",
                            "--passes",
                            "1"});
    QCOMPARE(r.exitCode, 0);
    const auto rows = Rows(r.out, 1);
    QCOMPARE(rows.size(), 1);
    // The worked step above with the sign turned round: 0.2 * 0.1066666667 = 0.021333333.
    QVERIFY(std::abs(rows[0][VelY] - 0.021333333) < 1e-9);
    QVERIFY(std::abs(rows[0][AccY] - 0.1066666667) < 1e-9);
    // 528 x 300 limits the start to +-244 and +-140.
    QVERIFY(std::abs(rows[0][PosX] - 244.2) < 1e-9);
    // The start is held at the lower limit and there is no y velocity yet, so the first row shows
    // it unmoved. In x the row shows the limit plus one step: 244 + 0.2 = 244.2.
    QCOMPARE(rows[0][PosY], -140.0);
    QCOMPARE(rows[0][PosZ], -50.0);
}

void TestSimtrace::stopReasons_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("stop");
    QTest::newRow("right edge") << QStringList{"--vx", "1000"}
                                << QStringLiteral("# stop run=1 reason=x-edge passes=126");
    QTest::newRow("top edge") << QStringList{"--vy", "1000"} << QStringLiteral("# stop run=1 reason=y-edge passes=70");
    // The speed is 1 and the acceleration 0.1066667, so the circle has a radius of about 9.4 and
    // stays far from the edges, leaving only the pass limit to end the run.
    QTest::newRow("circling hits the limit") << QStringList{"--bz", "100", "--vx", "100", "--passes", "1000"}
                                             << QStringLiteral("# stop run=1 reason=limit passes=1000");
    QTest::newRow("zero passes") << QStringList{"--passes", "0"}
                                 << QStringLiteral("# stop run=1 reason=limit passes=0");
}

void TestSimtrace::stopReasons()
{
    QFETCH(QStringList, args);
    QFETCH(QString, stop);
    const Result r = Trace(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(StopLines(r.out), QStringList{stop});
    QCOMPARE(r.out.last(), stop);
    // The text after the last '=' is the pass count, and the run must have printed exactly that
    // many rows, none for a count of 0.
    const int passes = stop.section('=', -1).toInt();
    QCOMPARE(Rows(r.out, 1).size(), passes);
}

void TestSimtrace::replayRunCountsDown()
{
    const Result r = Trace({"--shading", "--bz", "100", "--vx", "100", "--vz", "-100", "--runs", "3"});
    QCOMPARE(r.exitCode, 0);
    const QStringList stops = StopLines(r.out);
    QCOMPARE(stops.size(), 3);
    QVERIFY2(stops[0].contains(QLatin1String("reason=y-edge")), qPrintable(stops[0]));
    const auto first = Rows(r.out, 1);
    const auto replay = Rows(r.out, 2);
    // The replay must take as many passes as the first run. If that ended at step 70, the replay
    // would show 69 down to 0, which is again 70 rows.
    QCOMPARE(stops[1], QStringLiteral("# stop run=2 reason=replay-end passes=%1").arg(first.size()));
    QCOMPARE(replay.size(), first.size());
    QCOMPARE(replay.first()[Step], first.last()[Step] - 1);
    QCOMPARE(replay.last()[Step], 0.0);
    // The replay does not retrace the path exactly: a third start replays again (from
    // counter 0 downwards) exactly when the replay ended below the starting z by more
    // than float noise.
    const auto third = Rows(r.out, 3);
    QVERIFY(!third.isEmpty());
    // No --z is given, so the start lies at z = 0 and the last z of the replay can be compared
    // with it directly.
    const bool below = replay.last()[PosZ] < -1e-6;
    QCOMPARE(third.first()[Step], below ? -1.0 : 1.0);
}

void TestSimtrace::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("shown");  // what the one message line must contain
    // Numbers out of range are expected bare in the message, while text that is no valid number or
    // area stands in quotes.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "--frobnicate";
    QTest::newRow("bz too large") << QStringList{"--bz", "501"} << "--bz: 501";
    QTest::newRow("vz too small") << QStringList{"--vz", "-501"} << "--vz: -501";
    QTest::newRow("z beyond 200") << QStringList{"--z", "201"} << "--z: 201";
    // One past the largest start: 2000 is accepted and clamped to the area, as
    // negativeChargeAndClampedStart() shows, but 2001 is an error.
    QTest::newRow("x beyond the slider") << QStringList{"--x", "2001"} << "--x: 2001";
    QTest::newRow("not a number") << QStringList{"--ex", "1.5"} << "--ex: '1.5'";
    QTest::newRow("missing value") << QStringList{"--vx"} << "--vx";
    QTest::newRow("bad area") << QStringList{"--area", "537"} << "--area: '537'";
    QTest::newRow("area too small") << QStringList{"--area", "10x300"} << "--area: '10x300'";
    QTest::newRow("negative passes") << QStringList{"--passes", "-1"} << "--passes: -1";
    QTest::newRow("no runs") << QStringList{"--runs", "0"} << "--runs: 0";
    // Leading whitespace of any kind is refused, and the message stays on one line.
    QTest::newRow("leading newline") << QStringList{"--bz", "\n5"} << "--bz: '\\n5'";
    QTest::newRow("leading blank") << QStringList{"--bz", " 5"} << "--bz: ' 5'";
    QTest::newRow("leading tab") << QStringList{"--vx", "\t5"} << "--vx: '\\t5'";
    // The escape is \x0b; the 5 after it is the digit from the argument.
    QTest::newRow("leading vertical tab") << QStringList{"--vx", "\v5"} << "--vx: '\\x0b5'";
    QTest::newRow("trailing newline") << QStringList{"--ez", "5\n"} << "--ez: '5\\n'";
    QTest::newRow("newline in area") << QStringList{"--area", "\n537x305"} << "--area: '\\n537x305'";
}

void TestSimtrace::errors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, shown);
    // Trace() is not used because it drops the newlines, which are counted here.
    QProcess p;
    p.start(QStringLiteral(SIMTRACE_PATH), args);
    QVERIFY(p.waitForFinished(60000));
    // Wrong arguments exit with 2, a failed write with 1.
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(err));
    QVERIFY2(err.contains(shown), qPrintable(err));
}

void TestSimtrace::failedWriteEndsWithMessage_data()
{
    QTest::addColumn<QStringList>("args");
    // Short output can sit in a buffer until the end, so its error may only show in the last
    // flush; a long trace meets it while still running.
    QTest::newRow("short trace") << QStringList{"--passes", "3"};
    QTest::newRow("long trace") << QStringList{"--bz", "100", "--vx", "100", "--passes", "20000"};
    QTest::newRow("help") << QStringList{"--help"};
}

void TestSimtrace::failedWriteEndsWithMessage()
{
    QFETCH(QStringList, args);
    // /dev/full is a Linux device that opens normally but fails each write as if the disk were
    // full.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full to refuse the writes");
    QProcess p;
    // Must be set before start() to take effect.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(SIMTRACE_PATH), args);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.startsWith(QLatin1String("simtrace: cannot write")), qPrintable(err));
}

void TestSimtrace::help()
{
    const Result r = Trace({"--help"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.join('\n').contains(QLatin1String("--passes")));
    QVERIFY(r.err.isEmpty());
}

// Runs without an application object; waitForFinished() needs no event loop.
QTEST_APPLESS_MAIN(TestSimtrace)
#include "test_simtrace.moc"
