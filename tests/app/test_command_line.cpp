// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs as a shell runs them, without a display: help and version print and
// succeed, a mistake is one line and status 2, and the courseware without a screen
// says so in one line with status 1 instead of aborting.

#include "Version.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A display no X server on this machine serves: neither its socket nor its lock file
// exists (the test must not open a window on someone's live screen).
QString unusedDisplay()
{
    // Counts upwards from 200 without a limit and stops at the first number with neither file: if
    // :200 has a socket or a lock, :201 is tried next.
    for (int n = 200;; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

}  // namespace

// A single test function does all the work; a new command line to check is a new row in the table,
// and each row starts one process.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void exitStatusAndOutput_data();
    void exitStatusAndOutput();
};

void TestCommandLine::exitStatusAndOutput_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("display");  // DISPLAY for the run; empty: none at all
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // a pattern the whole standard output matches
    QTest::addColumn<QString>("err");  // the whole standard error, exactly
    QTest::addColumn<QString>("outFile");  // where standard output goes; empty: read back

    const QString voltara = QStringLiteral(VOLTARA_PATH);
    const QString rekap = QStringLiteral(REKAP_PATH);
    // The version goes into a pattern, where an unescaped dot would match any character.
    const QString version = QRegularExpression::escape(QStringLiteral(VOLTARA_VERSION));
    // The dot does not match a line break, so each (.*\n)* skips whole lines. The help must
    // therefore begin with the usage line, list --documents, --folder and --lang in this order,
    // and end with the --lang line.
    const QString voltaraHelp = QStringLiteral(R"(Usage: voltara \[options\]\n(.*\n)*  --documents .*(.*\n)*)"
                                               R"(  --folder <FOLDER> .*(.*\n)*  --lang <id\|en> .*\n)");
    // Adds the one line break that ends the message. As standard error is compared exactly, a
    // second line, such as a warning from Qt, fails the row.
    const auto mistake = [](const char* line) { return QString::fromUtf8(line) + QLatin1Char('\n'); };
    // Looked up once, because the same display has to go into the environment of the run and into
    // the expected message.
    const QString goneDisplay = unusedDisplay();
    const QString gone =
        QStringLiteral("voltara: tidak dapat membuka layar X %1; program ini perlu desktop grafis.\n").arg(goneDisplay);

    // clang-format off
    QTest::newRow("voltara --help")    << voltara << QStringList{"--help"} << "" << 0 << voltaraHelp << "" << "";
    QTest::newRow("voltara -h")        << voltara << QStringList{"-h"} << "" << 0 << voltaraHelp << "" << "";
    QTest::newRow("voltara --version") << voltara << QStringList{"--version"} << "" << 0
                                       << QStringLiteral("voltara %1\\n").arg(version) << "" << "";
    // Options meant for Qt must not be reported as unknown, whether the value follows as its own
    // argument or after an equals sign.
    QTest::newRow("Qt's own options")  << voltara << QStringList{"-platform", "offscreen", "-style=fusion", "--version"}
                                       << "" << 0 << QStringLiteral("voltara %1\\n").arg(version) << "" << "";
    QTest::newRow("voltara --bogus")   << voltara << QStringList{"--bogus"} << "" << 2 << ""
                                       << mistake("voltara: pilihan tidak dikenal: --bogus (lihat voltara --help)") << "";
    QTest::newRow("voltara -x")        << voltara << QStringList{"-x"} << "" << 2 << ""
                                       << mistake("voltara: pilihan tidak dikenal: -x (lihat voltara --help)") << "";
    // The courseware takes no file argument, whereas the rekap rows below pass the same IDENT.DAT
    // as a valid one.
    QTest::newRow("voltara a word")    << voltara << QStringList{"IDENT.DAT"} << "" << 2 << ""
                                       << mistake("voltara: argumen tidak dikenal: IDENT.DAT (lihat voltara --help)") << "";
    QTest::newRow("voltara --lang fr") << voltara << QStringList{"--lang", "fr"} << "" << 2 << ""
                                       << mistake("voltara: bahasa tidak dikenal: fr; pilih id atau en (lihat voltara --help)") << "";
    QTest::newRow("voltara two folders") << voltara << QStringList{"--documents", "--folder", "/srv"} << "" << 2 << ""
                                       << mistake("voltara: --documents dan --folder tidak dapat dipakai bersama (lihat voltara --help)") << "";
    QTest::newRow("voltara, no display") << voltara << QStringList{} << "" << 1 << ""
                                       << mistake("voltara: tidak dapat membuka layar (DISPLAY tidak diatur); program ini perlu desktop grafis.") << "";
    // Unlike the row above, DISPLAY is set here but nothing answers on it, and the message has to
    // name that display.
    QTest::newRow("voltara, display gone") << voltara << QStringList{"--documents"} << goneDisplay << 1 << ""
                                       << gone << "";
    // Writing to /dev/full fails with "no space left", so help that could not be printed must end
    // in status 1 and not in success.
    QTest::newRow("voltara --help > /dev/full") << voltara << QStringList{"--help"} << "" << 1 << ""
                                       << mistake("voltara: keluaran tidak dapat ditulis: No space left on device")
                                       << "/dev/full";
    QTest::newRow("rekap --help")      << rekap << QStringList{"--help"} << "" << 0
                                       << R"(.*voltara-rekap .*\n(.*\n)*  --csv .*(.*\n)*)" << "" << "";
    QTest::newRow("rekap --version")   << rekap << QStringList{"--version"} << "" << 0
                                       << QStringLiteral("voltara-rekap %1\\n").arg(version) << "" << "";
    QTest::newRow("rekap --bogus")     << rekap << QStringList{"--bogus", "IDENT.DAT"} << "" << 2 << ""
                                       << mistake("voltara-rekap: pilihan tidak dikenal: --bogus (lihat voltara-rekap --help)") << "";
    // The counts follow from the record written for each run: one file, one participant by the
    // name of Ani, and no score. Having no display must not matter to this program.
    QTest::newRow("rekap, no display") << rekap << QStringList{"IDENT.DAT"} << "" << 0
                                       << R"(Rekap IDENT.DAT: 1 berkas, 1 peserta, 0 dengan nilai\n(.*\n)*)" << "" << "";
    // clang-format on
}

void TestCommandLine::exitStatusAndOutput()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, outFile);

    // Each row gets a fresh directory, which is removed again when the function ends.
    QTemporaryDir dir;
    QFile record(dir.filePath(QStringLiteral("IDENT.DAT")));
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write("Ani\r\n");
    // Closing writes the buffered bytes out, so the child process finds the complete record.
    record.close();

    // A console with no desktop behind it: Qt would have to find the screen itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each of these could lead the child to a screen. A QT_QPA_PLATFORM=offscreen inherited from
    // the test run, for example, would let the courseware start where it is expected to give up.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess p;
    p.setProcessEnvironment(env);
    // The rows name IDENT.DAT without a path, so the child has to run in the directory that holds
    // it.
    p.setWorkingDirectory(dir.path());
    if (!outFile.isEmpty())
        p.setStandardOutputFile(outFile);
    p.start(program, args);
    // Also false when the program cannot be started. A courseware that did open a window would
    // keep running and fail here after 60 seconds.
    QVERIFY(p.waitForFinished(60000));
    const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
    // Checked before the status, because an exit code means something only if the process ended by
    // itself and not by a crash or abort.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), status);
    QCOMPARE(stdErr, err);
    // The anchors make the pattern cover the entire output; without them a match anywhere inside
    // it would be enough, and an empty pattern would accept any text.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(), qPrintable(stdOut));
}

// Creates only a QCoreApplication, so the test itself also runs where there is no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
