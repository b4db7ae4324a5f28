// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's report: what it prints over a folder of record files, how it places
// each kind of line, and how it refuses a file it cannot read.

#include "tests/evaluation/EvaluationDriver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class Folder {
public:
    void write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    Run rekap(const QStringList& args) const
    {
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.start(QStringLiteral(REKAP_PATH), args);
        Run r;
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

private:
    QTemporaryDir dir_;
};

// Two PCs of a class. The first file is as the courseware writes it (CR LF): a learner
// who studied and took the test, one who reached the test from the last lesson page (no
// study time) and one who left before the test. The second was opened in an editor:
// LF only, no line end after the last line, and a study time spoiled by hand.
const QByteArray kFirstPc = "Ani\r\n"
                            "waktu belajar : 00:12:00\r\n"
                            "nilai :  53.33334\r\n"
                            "T/F   :  1  0  1  1  0  1  1  1  0  0  1  0  0  1  0 \r\n"
                            "waktu test : 00:07:42\r\n"
                            "Budi\r\n"
                            "nilai :  100\r\n"
                            "T/F   :  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1 \r\n"
                            "waktu test : 00:05:03\r\n"
                            "Citra\r\n"
                            "waktu belajar : 00:03:10\r\n";
const QByteArray kSecondPc = "Dewi\n"
                             "waktu belajar : 0:20\n"
                             "nilai :  60\n"
                             "T/F   :  0  1  1  1  0  1  0  1  1  0  1  0  1  1  0 \n"
                             "waktu test : 00:09:15";

const QByteArray kSpoiledLine =
    "b/IDENT.DAT:2: baris diabaikan (waktu tidak berbentuk jj:mm:dd): \"waktu belajar : 0:20\"\n";

const QByteArray kCsvHeader =
    "berkas,identitas,waktu belajar,nilai,huruf,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,waktu tes\r\n";

}  // namespace

class TestRekap : public QObject {
    Q_OBJECT
private slots:
    void classReport_data();
    void classReport();
    void placesEachLine_data();
    void placesEachLine();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void readsWhatTheCoursewareWrites();
};

void TestRekap::classReport_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("text") << QStringList{"a/IDENT.DAT", "b/IDENT.DAT"}
                          << QByteArray("Rekap IDENT.DAT: 2 berkas, 4 peserta, 3 dengan nilai\n"
                                        "\n"
                                        "Berkas       Identitas  Waktu belajar  Nilai     Huruf   1  2  3  4  5  6  7  "
                                        "8  9 10 11 12 13 14 15  Waktu tes\n"
                                        "a/IDENT.DAT  Ani        00:12:00       53.33334  D       1  0  1  1  0  1  1  "
                                        "1  0  0  1  0  0  1  0  00:07:42\n"
                                        "a/IDENT.DAT  Budi       -              100       A       1  1  1  1  1  1  1  "
                                        "1  1  1  1  1  1  1  1  00:05:03\n"
                                        "a/IDENT.DAT  Citra      00:03:10       -         -       -  -  -  -  -  -  -  "
                                        "-  -  -  -  -  -  -  -  -\n"
                                        "b/IDENT.DAT  Dewi       -              60        C       0  1  1  1  0  1  0  "
                                        "1  1  0  1  0  1  1  0  00:09:15\n"
                                        "\n"
                                        "Jawaban betul per soal (dari 3 peserta dengan nilai):\n"
                                        "Soal  Betul  Persen\n"
                                        "   1    2/3    67 %\n"
                                        "   2    2/3    67 %\n"
                                        "   3    3/3   100 %\n"
                                        "   4    3/3   100 %\n"
                                        "   5    1/3    33 %\n"
                                        "   6    3/3   100 %\n"
                                        "   7    2/3    67 %\n"
                                        "   8    3/3   100 %\n"
                                        "   9    2/3    67 %\n"
                                        "  10    1/3    33 %\n"
                                        "  11    3/3   100 %\n"
                                        "  12    1/3    33 %\n"
                                        "  13    2/3    67 %\n"
                                        "  14    3/3   100 %\n"
                                        "  15    1/3    33 %\n");

    QTest::newRow("csv") << QStringList{"--csv", "a/IDENT.DAT", "b/IDENT.DAT"}
                         << (kCsvHeader
                             + "a/IDENT.DAT,Ani,00:12:00,53.33334,D,1,0,1,1,0,1,1,1,0,0,1,0,0,1,0,00:07:42\r\n"
                               "a/IDENT.DAT,Budi,,100,A,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,00:05:03\r\n"
                               "a/IDENT.DAT,Citra,00:03:10,,,,,,,,,,,,,,,,,,\r\n"
                               "b/IDENT.DAT,Dewi,,60,C,0,1,1,1,0,1,0,1,1,0,1,0,1,1,0,00:09:15\r\n"
                               ",betul (%),,,,67,67,100,100,33,100,67,100,67,33,100,33,67,100,33,\r\n");
}

void TestRekap::classReport()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, expected);
    Folder folder;
    folder.write(QStringLiteral("a/IDENT.DAT"), kFirstPc);
    folder.write(QStringLiteral("b/IDENT.DAT"), kSecondPc);

    const Run run = folder.rekap(args);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, kSpoiledLine);
}

void TestRekap::placesEachLine_data()
{
    // One file f.DAT; the CSV rows of its blocks and the remarks on stderr.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QByteArray>("remarks");

    const QByteArray zeros = "T/F   :  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n";
    QTest::newRow("record line before the first identity")
        << QByteArray("nilai :  60\r\nAni\r\n") << QByteArray("f.DAT,Ani,,,,,,,,,,,,,,,,,,,\r\n")
        << QByteArray("f.DAT:1: baris diabaikan (sebelum baris identitas pertama): \"nilai :  60\"\n");
    QTest::newRow("scored twice keeps the last score")
        << "Ani\r\nnilai :  0\r\n" + zeros
            + "waktu test : 00:01:00\r\n"
              "nilai :  6.666667\r\nT/F   :  1  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n"
              "waktu test : 00:02:00\r\n"
        << QByteArray("f.DAT,Ani,,6.666667,E,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,00:02:00\r\n")
        << QByteArray("f.DAT:5: catatan: blok ini dinilai lagi; nilai yang terakhir dipakai\n");
    QTest::newRow("grade bands at 8, 12 and 13 right")
        << QByteArray("A\r\nnilai :  53.33334\r\nB\r\nnilai :  80\r\nC\r\nnilai :  86.66666\r\n")
        << QByteArray("f.DAT,A,,53.33334,D,,,,,,,,,,,,,,,,\r\n"
                      "f.DAT,B,,80,B,,,,,,,,,,,,,,,,\r\n"
                      "f.DAT,C,,86.66666,A,,,,,,,,,,,,,,,,\r\n")
        << QByteArray();
    QTest::newRow("8-bit file of an older copy")
        << QByteArray("Jos\xe9 \x93Jo\x94\r\n")
        << QByteArray("f.DAT,Jos\xc3\xa9 \xe2\x80\x9cJo\xe2\x80\x9d,,,,,,,,,,,,,,,,,,,\r\n") << QByteArray();
    QTest::newRow("byte order mark, blank lines, a study of more than a day")
        << QByteArray("\xef\xbb\xbf"
                      "Ani\r\n\r\n   \r\nwaktu belajar : 25:00:05\r\n")
        << QByteArray("f.DAT,Ani,25:00:05,,,,,,,,,,,,,,,,,,\r\n") << QByteArray();
    QTest::newRow("names a spreadsheet would misread")
        << QByteArray("=SUM(A1)\r\nSari, \"Ibu\"\r\n")
        << QByteArray("f.DAT,'=SUM(A1),,,,,,,,,,,,,,,,,,,\r\n"
                      "f.DAT,\"Sari, \"\"Ibu\"\"\",,,,,,,,,,,,,,,,,,,\r\n")
        << QByteArray();
    QTest::newRow("score lines out of place")
        << "Ani\r\nT/F   :  1 \r\nwaktu test : 00:01:00\r\nnilai :  101\r\nnilai :  0\r\n"
           "T/F   :  1  0 \r\n"
            + zeros + zeros + "waktu test : 00:01:00\r\nwaktu test : 00:03:00\r\n"
        << QByteArray("f.DAT,Ani,,0,E,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,00:01:00\r\n")
        << QByteArray(
               "f.DAT:2: baris diabaikan (T/F tanpa baris nilai di depannya): \"T/F   :  1 \"\n"
               "f.DAT:3: baris diabaikan (waktu test tanpa baris nilai di depannya): \"waktu test : 00:01:00\"\n"
               "f.DAT:4: baris diabaikan (nilai bukan angka dari 0 sampai 100): \"nilai :  101\"\n"
               "f.DAT:6: baris diabaikan (T/F harus 15 tanda 1 atau 0): \"T/F   :  1  0 \"\n"
               "f.DAT:8: baris diabaikan (T/F kedua untuk nilai yang sama): \"T/F   :  0  0  0  0  0  0  0  0  0  0  0 "
               " 0  0  0  0 \"\n"
               "f.DAT:10: baris diabaikan (waktu test kedua untuk nilai yang sama): \"waktu test : 00:03:00\"\n");
}

void TestRekap::placesEachLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, rows);
    QFETCH(QByteArray, remarks);
    Folder folder;
    folder.write(QStringLiteral("f.DAT"), content);

    const Run run = folder.rekap({QStringLiteral("--csv"), QStringLiteral("f.DAT")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(kCsvHeader));
    const QByteArray body = run.out.mid(kCsvHeader.size());
    const auto lastRow = body.lastIndexOf(",betul (%),");
    QVERIFY(lastRow >= 0);
    QCOMPARE(body.left(lastRow), rows);
    QCOMPARE(run.err, remarks);
}

void TestRekap::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("missing file among good ones")
        << QStringList{"a/IDENT.DAT", "hilang.DAT"}
        << QByteArray("voltara-rekap: berkas tidak dapat dibaca: hilang.DAT: No such file or directory\n");
    QTest::newRow("a folder") << QStringList{"--csv", "a"}
                              << QByteArray("voltara-rekap: berkas tidak dapat dibaca: a: Is a directory\n");
    QTest::newRow("no file named")
        << QStringList{"--csv"}
        << QByteArray("voltara-rekap: sebutkan satu atau lebih berkas IDENT.DAT (lihat voltara-rekap --help)\n");
    QTest::newRow("unknown option") << QStringList{
        "--pdf",
        "a/IDENT.DAT"} << QByteArray("voltara-rekap: pilihan tidak dikenal: --pdf (lihat voltara-rekap --help)\n");
}

void TestRekap::refusesWhatItCannotRead()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    Folder folder;
    folder.write(QStringLiteral("a/IDENT.DAT"), kFirstPc);

    const Run run = folder.rekap(args);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, message);
}

void TestRekap::readsWhatTheCoursewareWrites()
{
    // Two learners through the real windows: Ani studies twelve minutes, answers the
    // first nine questions right and is scored after 7:42; Budi starts after her and
    // leaves before the test.
    testing::CoursewareFixture f;
    f.start();
    auto& clock = f.platform().clock;
    clock = clock.addSecs(12 * 60);
    testing::openTest(f, QStringLiteral("Ani"));
    for (int q = 1; q <= 9; ++q)
        testing::chooseOption(f, q, testing::kKeys[q - 1].right);
    clock = clock.addSecs(7 * 60 + 42);
    f.click(shell::win::FrmIsi5, "ComPgUp");
    f.click(shell::win::FrmIsi6, "ComIsi");
    f.confirmIdentity(QStringLiteral("Budi"));

    QProcess p;
    p.setWorkingDirectory(QFileInfo(f.recordPath()).path());
    p.start(QStringLiteral(REKAP_PATH), {QStringLiteral("--csv"), QStringLiteral("IDENT.DAT")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardError(), QByteArray());
    QCOMPARE(p.readAllStandardOutput(),
             kCsvHeader
                 + "IDENT.DAT,Ani,00:12:00,60,C,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,00:07:42\r\n"
                   "IDENT.DAT,Budi,,,,,,,,,,,,,,,,,,,\r\n"
                   ",betul (%),,,,100,100,100,100,100,100,100,100,100,0,0,0,0,0,0,\r\n");
}

QTEST_MAIN(TestRekap)
#include "test_rekap.moc"
