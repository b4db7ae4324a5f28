// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's report: what it prints over a folder of record files, how it places
// each kind of line, what it makes of hostile input, its command line, and the HTML
// page and workbook it writes.

#include "tests/evaluation/EvaluationDriver.h"

#include "app/WindowIds.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Holds what one run of the program left behind. The defaults double as the failure value: a run
// that times out or crashes comes back with exit code -1 and empty streams, which matches none of
// the codes 0, 1 and 2 the tests expect.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the built program with the folder as its working directory, so relative names in args,
// and the same names in remarks, stay free of the random temporary path. The input goes to its
// standard input. With an outputFile, standard output goes there instead and Run::out stays empty.
Run runRekap(const QString& folder, const QStringList& args, const QByteArray& input = {},
             const QString& language = QStringLiteral("C"), const QString& outputFile = {})
{
    QProcess p;
    p.setWorkingDirectory(folder);
    // The rest of the environment is inherited, but the language must not depend on the machine
    // running the tests. LANGUAGE can outrank LC_ALL in the choice of message language, so it is
    // removed rather than overwritten; LC_ALL then decides over the other locale variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), language);
    env.insert(QStringLiteral("LANG"), language);
    p.setProcessEnvironment(env);
    // The redirection has to be in place before start(), because it only applies to a process
    // started afterwards.
    if (!outputFile.isEmpty())
        p.setStandardOutputFile(outputFile);
    p.start(QStringLiteral(REKAP_PATH), args);
    p.write(input);
    // Signals end of input once the bytes above have been passed on. Without it a run that reads
    // "-" would wait for more until the time limit.
    p.closeWriteChannel();
    Run r;
    // Returns the untouched Run after sixty seconds or a crash. A crash is kept apart from a
    // normal exit because exitCode() is only meaningful for the latter.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// A scratch folder for one test call. The directory and its contents vanish with the object, and
// since each data row makes its own Folder, no row sees files of another.
class Folder {
public:
    // Puts the bytes on disk exactly as given: the file is opened without text mode, so CR LF and
    // lone LF reach the program unchanged. A failed check here returns from this helper only; the
    // test is recorded as failed but its own body goes on.
    void write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        // Names such as "lab/ruang2/pc2-dewi.dat" contain folders, and opening a file for writing
        // does not create them.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Runs in the C locale with standard output captured, for which the program answers in
    // Indonesian. Tests that need another locale or a redirected output call runRekap directly.
    Run rekap(const QStringList& args, const QByteArray& input = {}) const
    {
        return runRekap(dir_.path(), args, input);
    }
    // Without a name this gives the folder itself, otherwise the full path of a file in it, for
    // the test's own reading; the program is given the relative name.
    QString path(const QString& name = {}) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }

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
// The spoiled "0:20" stands at the end of its line exactly once, and readsEachFileOnce() relies on
// that when it replaces "0:20\n" to get a valid version of the same file.
const QByteArray kSecondPc = "Dewi\n"
                             "waktu belajar : 0:20\n"
                             "nilai :  60\n"
                             "T/F   :  0  1  1  1  0  1  0  1  1  0  1  0  1  1  0 \n"
                             "waktu test : 00:09:15";

const QByteArray kSpoiledLine =
    "b/IDENT.DAT:2: baris diabaikan (waktu tidak berbentuk jj:mm:dd): \"waktu belajar : 0:20\"\n";

// Five leading columns, fifteen questions and the test time make 21 fields. A learner with nothing
// but a name therefore shows as a file, a name and then nineteen commas, which is the long run of
// commas in the expected rows below.
const QByteArray kCsvHeader =
    "berkas,identitas,waktu belajar,nilai,huruf,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,waktu tes\r\n";

const QByteArray kAllRight = "T/F   :  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1 \r\n";
// The blanks matter: two before each mark and one after the last, as the courseware writes them. A
// line with the same marks but other blanks is treated as a forgery, so edit these constants with
// care.
const QByteArray kZeros = "T/F   :  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n";
// The reason given in brackets when a line resembles a record line but differs in blanks or letter
// case. Rows below build the full remark around it, so the wording is kept in one place.
const QByteArray kForged = "mirip baris catatan, tetapi tidak persis seperti yang ditulis program: blok ini tampak "
                           "dipalsukan";

// What a spreadsheet finds in one cell of the workbook.
struct Cell {
    // sheet() can also report "formula" or a raw type attribute from the file; workbook() accepts
    // neither on the learners' sheet.
    QString type;  // "s" text, "n" number
    QString value;
};

// The workbook read back: every sheet by name, every cell by reference ("B2").
class Workbook {
public:
    // Reads the two parts that the sheets depend on: the shared strings, which cells refer to by
    // index, and the list of sheets, which gives each name its number. sheet() later reads the
    // cells themselves on demand.
    explicit Workbook(const QString& path) : path_(path)
    {
        // An index in a cell counts entries from 0, so the order of appending must be the order in
        // the part. This holds as long as each shared string has a single t element.
        QXmlStreamReader strings(part(QStringLiteral("xl/sharedStrings.xml")));
        while (!strings.atEnd())
            if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
                strings_.push_back(strings.readElementText());
        QXmlStreamReader book(part(QStringLiteral("xl/workbook.xml")));
        // Numbers the sheets from 1 in the order workbook.xml lists them and takes that as the
        // number in the part name: "Peserta" becomes 1 and is looked for in sheet1.xml, "Soal" in
        // sheet2.xml.
        int index = 0;
        while (!book.atEnd())
            if (book.readNext() == QXmlStreamReader::StartElement && book.name() == QLatin1String("sheet"))
                sheets_[book.attributes().value(QLatin1String("name")).toString()] = ++index;
    }

    QStringList sheetNames() const
    {
        // The map iterates by name, not by position, so the list is made at full size first and
        // each name is set at its number less one. That restores the order of the tabs.
        QStringList names(sheets_.size());
        for (auto it = sheets_.begin(); it != sheets_.end(); ++it)
            names[it.value() - 1] = it.key();
        return names;
    }

    // Text is stored inline in the cell or in the shared table; either way it is text.
    QMap<QString, Cell> sheet(const QString& name) const
    {
        QMap<QString, Cell> cells;
        // An unknown sheet name yields number 0 and so a part that is not in the workbook; the
        // result is then an empty map, not an error.
        QXmlStreamReader xml(part(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheets_.value(name))));
        // These outlive one turn of the loop because a cell's reference and type sit on the c
        // element, while its content arrives in a nested element some tokens later.
        QString ref, type;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("c")) {
                ref = xml.attributes().value(QLatin1String("r")).toString();
                type = xml.attributes().value(QLatin1String("t")).toString();
            } else if (xml.name() == QLatin1String("f")) {
                cells[ref] = {QStringLiteral("formula"), xml.readElementText()};
            } else if (xml.name() == QLatin1String("t") && type == QLatin1String("inlineStr")) {
                // Only a cell marked inlineStr carries its text directly in a t element; the text
                // of a shared string is reached through the v branch below.
                cells[ref] = {QStringLiteral("s"), xml.readElementText()};
            } else if (xml.name() == QLatin1String("v")) {
                // Reading the text moves the reader past the element, so it can be taken only once
                // and is kept for both branches.
                const QString v = xml.readElementText();
                // For type "s" the content is an index, not the text: "0" means the first shared
                // string. A cell without a type attribute is a number by default in the format,
                // hence the "n" stored for it.
                if (type == QLatin1String("s"))
                    cells[ref] = {QStringLiteral("s"), strings_.value(v.toInt())};
                else
                    cells[ref] = {type.isEmpty() ? QStringLiteral("n") : type, v};
            }
        }
        return cells;
    }

private:
    // Lets the unzip command print one member of the workbook to its standard output. If the
    // command cannot run or the member is absent, the bytes are empty, the XML readers find no
    // elements, and comparisons with expected cell values fail.
    QByteArray part(const QString& name) const
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path_, name});
        unzip.waitForFinished(30000);
        return unzip.readAllStandardOutput();
    }

    QString path_;
    QStringList strings_;
    // Sheet name to its number, counted from 1, so that the 0 returned for an unknown name stands
    // for no sheet.
    QMap<QString, int> sheets_;
};

}  // namespace

// Qt Test finds the private slots by name. A slot ending in _data fills a table, and the slot
// without the ending runs once per row and fetches the columns by name, so a column's name and
// type must agree in both. Most tests drive the finished program from outside and compare its
// bytes; only the last one looks at its translation instead.
class TestRekap : public QObject {
    Q_OBJECT
private slots:
    void classReport_data();
    void classReport();
    void placesEachLine_data();
    void placesEachLine();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void commandLine_data();
    void commandLine();
    void readsEachFileOnce_data();
    void readsEachFileOnce();
    void failedWriteSaysSo_data();
    void failedWriteSaysSo();
    void hostileTextWrittenOut();
    void htmlPage();
    void workbook();
    void readsWhatTheCoursewareWrites();
    void everyTextHasItsEnglish();
};

// Both rows use the same two files, so the text and the CSV form must agree on the learners. The
// summary can be checked by hand: 53.33, 100 and 60 average 71.11. Nine questions were missed by
// someone, each adding 2/9, so Σ p(1 - p) = 2; totals 8, 15 and 9 have variance 86/9, and 15/14 ·
// (1 - 2 / 9.556) = 0.847. The error of measurement is 20.61 · √(1 - 0.847) = 8.06.
void TestRekap::classReport_data()
{
    QTest::addColumn<QStringList>("args");
    // Compared byte for byte, column widths included. Citra left before the test, so she counts
    // among the four blocks but not in n = 3, and the five letter counts add up to 3, not 4.
    QTest::addColumn<QByteArray>("expected");

    // Question 1 by hand: marks 1, 1, 0 of learners with 8, 15 and 9 right, rest scores
    // 7, 14, 9: n Σxr - Σx Σr = 3·21 - 2·30 = 3, n Σx² - (Σx)² = 2, n Σr² - (Σr)² = 78,
    // r = 3 / √156 = 24.0 %; the largest covariance puts the two right answers on 14 and
    // 9: 3·23 - 2·30 = 9, efficiency 3/9 = 33.3 %.
    QTest::newRow("text")
        << QStringList{"a/IDENT.DAT", "b/IDENT.DAT"}
        << QByteArray(
               "Rekap IDENT.DAT: 2 berkas, 4 peserta, 3 dengan nilai\n"
               "\n"
               "Berkas       Identitas  Waktu belajar  Nilai     Huruf   1  2  3  4  5  6  7  8  9 10 11 12 13 14 15  "
               "Waktu tes\n"
               "a/IDENT.DAT  Ani        00:12:00       53.33334  D       1  0  1  1  0  1  1  1  0  0  1  0  0  1  0  "
               "00:07:42\n"
               "a/IDENT.DAT  Budi       -              100       A       1  1  1  1  1  1  1  1  1  1  1  1  1  1  1  "
               "00:05:03\n"
               "a/IDENT.DAT  Citra      00:03:10       -         -       -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  "
               "-\n"
               "b/IDENT.DAT  Dewi       -              60        C       0  1  1  1  0  1  0  1  1  0  1  0  1  1  0  "
               "00:09:15\n"
               "\n"
               "Analisis soal (dari 3 peserta dengan nilai):\n"
               "Soal  Betul  Kemudahan  Simpangan baku             Daya beda   Efisiensi daya beda  Skor tebakan acak  "
               "Tanda\n"
               "   1    2/3     66.7 %           0.471                24.0 %                33.3 %             16.7 %\n"
               "   2    2/3     66.7 %           0.471                50.0 %               100.0 %             16.7 %\n"
               "   3    3/3    100.0 %           0.000  tidak dapat dihitung  tidak dapat dihitung             16.7 %  "
               "terlalu mudah: kemudahan di atas 90 %\n"
               "   4    3/3    100.0 %           0.000  tidak dapat dihitung  tidak dapat dihitung             16.7 %  "
               "terlalu mudah: kemudahan di atas 90 %\n"
               "   5    1/3     33.3 %           0.471                98.8 %               100.0 %             20.0 %\n"
               "   6    3/3    100.0 %           0.000  tidak dapat dihitung  tidak dapat dihitung             20.0 %  "
               "terlalu mudah: kemudahan di atas 90 %\n"
               "   7    2/3     66.7 %           0.471                24.0 %                33.3 %             20.0 %\n"
               "   8    3/3    100.0 %           0.000  tidak dapat dihitung  tidak dapat dihitung             20.0 %  "
               "terlalu mudah: kemudahan di atas 90 %\n"
               "   9    2/3     66.7 %           0.471                50.0 %               100.0 %             20.0 %\n"
               "  10    1/3     33.3 %           0.471                98.8 %               100.0 %             20.0 %\n"
               "  11    3/3    100.0 %           0.000  tidak dapat dihitung  tidak dapat dihitung             20.0 %  "
               "terlalu mudah: kemudahan di atas 90 %\n"
               "  12    1/3     33.3 %           0.471                98.8 %               100.0 %             20.0 %\n"
               "  13    2/3     66.7 %           0.471                50.0 %               100.0 %             20.0 %\n"
               "  14    3/3    100.0 %           0.000  tidak dapat dihitung  tidak dapat dihitung             20.0 %  "
               "terlalu mudah: kemudahan di atas 90 %\n"
               "  15    1/3     33.3 %           0.471                98.8 %               100.0 %             20.0 %\n"
               "\n"
               "Tes:\n"
               "Blok peserta                       4\n"
               "Peserta dengan nilai (n)           3\n"
               "Rata-rata                      71.11\n"
               "Median                         60.00\n"
               "Simpangan baku (populasi)      20.61\n"
               "Nilai terendah                 53.33\n"
               "Nilai tertinggi               100.00\n"
               "Konsistensi internal (KR-20)   0.847\n"
               "Galat baku pengukuran (SEM)     8.06\n"
               "Huruf A                            1\n"
               "Huruf B                            0\n"
               "Huruf C                            1\n"
               "Huruf D                            1\n"
               "Huruf E                            0\n");

    // Where the text table prints "-", the CSV leaves the field empty: Budi has no study time, and
    // Dewi's was dropped as spoiled. The question analysis and the test summary are not part of
    // this form.
    QTest::newRow("csv") << QStringList{"--csv", "a/IDENT.DAT", "b/IDENT.DAT"}
                         << (kCsvHeader
                             + "a/IDENT.DAT,Ani,00:12:00,53.33334,D,1,0,1,1,0,1,1,1,0,0,1,0,0,1,0,00:07:42\r\n"
                               "a/IDENT.DAT,Budi,,100,A,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,00:05:03\r\n"
                               "a/IDENT.DAT,Citra,00:03:10,,,,,,,,,,,,,,,,,,\r\n"
                               "b/IDENT.DAT,Dewi,,60,C,0,1,1,1,0,1,0,1,1,0,1,0,1,1,0,00:09:15\r\n");
}

// A dropped line is no failure: the exit code stays 0 and the remark goes to standard error, so
// standard output holds nothing but the report in either form.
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
    // The header is left out of the rows here, since placesEachLine() puts it in front of each of
    // them.
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QByteArray>("remarks");

    // Three right of fifteen, which is worth 3 · 100 / 15 = 20. The rows that use it pair it with
    // a score of 20 when it should pass and with 100 when it should not.
    const QByteArray three = "T/F   :  1  1  1  0  0  0  0  0  0  0  0  0  0  0  0 \r\n";
    QTest::newRow("record line before the first identity")
        << QByteArray("nilai :  60\r\nAni\r\n") << QByteArray("f.DAT,Ani,,,,,,,,,,,,,,,,,,,\r\n")
        << QByteArray("f.DAT:1: baris diabaikan (sebelum baris identitas pertama): \"nilai :  60\"\n");
    QTest::newRow("scored twice keeps the last score")
        << "Ani\r\nnilai :  0\r\n" + kZeros
            + "waktu test : 00:01:00\r\n"
              "nilai :  6.666667\r\nT/F   :  1  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n"
              "waktu test : 00:02:00\r\n"
        << QByteArray("f.DAT,Ani,,6.666667,E,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,00:02:00\r\n")
        << QByteArray("f.DAT:5: catatan: blok ini dinilai lagi; nilai yang terakhir dipakai\n");
    // Eight right give 53.33 and a D, twelve give exactly 80 and still a B, thirteen give 86.67
    // and an A. The score is shown with the digits of the file, such as 86.66666, and the empty
    // remarks show that this rounding counts as matching the marks. No block has a test time,
    // hence the empty last field.
    QTest::newRow("grade bands at 8, 12 and 13 right")
        << QByteArray("A\r\nnilai :  53.33334\r\nT/F   :  1  1  1  1  1  1  1  1  0  0  0  0  0  0  0 \r\n"
                      "B\r\nnilai :  80\r\nT/F   :  1  1  1  1  1  1  1  1  1  1  1  1  0  0  0 \r\n"
                      "C\r\nnilai :  86.66666\r\nT/F   :  1  1  1  1  1  1  1  1  1  1  1  1  1  0  0 \r\n")
        << QByteArray("f.DAT,A,,53.33334,D,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,\r\n"
                      "f.DAT,B,,80,B,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,\r\n"
                      "f.DAT,C,,86.66666,A,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,\r\n")
        << QByteArray();
    // These bytes are not valid UTF-8, so they are read as Windows-1252, where E9 is é and 93 and
    // 94 are curly quotation marks. The report itself comes out in UTF-8.
    QTest::newRow("8-bit file of an older copy")
        << QByteArray("Jos\xe9 \x93Jo\x94\r\n")
        << QByteArray("f.DAT,Jos\xc3\xa9 \xe2\x80\x9cJo\xe2\x80\x9d,,,,,,,,,,,,,,,,,,,\r\n") << QByteArray();
    // The mark at the start must not become part of the name, and an empty line or one of blanks
    // must not start a learner. Hours beyond 23 are a valid duration. The literal is split after
    // \xbf because the A of "Ani" would otherwise be read as one more hexadecimal digit.
    QTest::newRow("byte order mark, blank lines, a study of more than a day")
        << QByteArray("\xef\xbb\xbf"
                      "Ani\r\n\r\n   \r\nwaktu belajar : 25:00:05\r\n")
        << QByteArray("f.DAT,Ani,25:00:05,,,,,,,,,,,,,,,,,,\r\n") << QByteArray();
    // A name beginning with =, -, + or @ gets an apostrophe in front so that a spreadsheet takes
    // it as text. A comma or semicolon puts the field in quotation marks, and quotation marks
    // inside are doubled. The semicolon is covered because some spreadsheet settings split on it.
    QTest::newRow("names a spreadsheet would split or run")
        << QByteArray("=SUM(A1)\r\nSari, \"Ibu\"\r\n;=1+1\r\n-2+3\r\n@A1\r\n+62 812\r\n")
        << QByteArray("f.DAT,\"'=SUM(A1)\",,,,,,,,,,,,,,,,,,,\r\n"
                      "f.DAT,\"Sari, \"\"Ibu\"\"\",,,,,,,,,,,,,,,,,,,\r\n"
                      "f.DAT,\";=1+1\",,,,,,,,,,,,,,,,,,,\r\n"
                      "f.DAT,\"'-2+3\",,,,,,,,,,,,,,,,,,,\r\n"
                      "f.DAT,\"'@A1\",,,,,,,,,,,,,,,,,,,\r\n"
                      "f.DAT,\"'+62 812\",,,,,,,,,,,,,,,,,,,\r\n")
        << QByteArray();
    QTest::newRow("control and direction characters written out")
        << QByteArray("B\xe2\x80\xae"
                      "udi\x1b[31m\tX\xc2\x85\xef\xbf\xbf\r\n")
        << QByteArray("f.DAT,B\\u202Eudi\\x1B[31m\\x09X\\u0085\\uFFFF,,,,,,,,,,,,,,,,,,,\r\n") << QByteArray();
    QTest::newRow("score lines out of place")
        << "Ani\r\nT/F   :  1 \r\nwaktu test : 00:01:00\r\nnilai :  101\r\nnilai :  0\r\n"
           "T/F   :  1  0 \r\n"
            + kZeros + kZeros + "waktu test : 00:01:00\r\nwaktu test : 00:03:00\r\n"
        << QByteArray("f.DAT,Ani,,0,E,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,00:01:00\r\n")
        << QByteArray(
               "f.DAT:2: baris diabaikan (T/F tanpa baris nilai di depannya): \"T/F   :  1 \"\n"
               "f.DAT:3: baris diabaikan (waktu test tanpa baris nilai di depannya): \"waktu test : 00:01:00\"\n"
               "f.DAT:4: baris diabaikan (nilai bukan angka dari 0 sampai 100): \"nilai :  101\"\n"
               "f.DAT:6: baris diabaikan (T/F harus 15 tanda 1 atau 0): \"T/F   :  1  0 \"\n"
               "f.DAT:8: baris diabaikan (T/F kedua untuk nilai yang sama): \"T/F   :  0  0  0  0  0  0  0  0  0  0  0 "
               " 0  0  0  0 \"\n"
               "f.DAT:10: baris diabaikan (waktu test kedua untuk nilai yang sama): \"waktu test : 00:03:00\"\n");

    // Identities typed to pose as record lines: the program never writes a key with
    // other blanks or case, and never a score without its marks right after it.
    QTest::newRow("a score typed as the next identity")
        << "Ani\r\nnilai :  20\r\n" + three + "waktu test : 00:05:00\r\nnilai : 100\r\n"
        << QByteArray("f.DAT,Ani,,20,E,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,00:05:00\r\n")
        << "f.DAT:5: baris diabaikan (" + kForged + "): \"nilai : 100\"\n";
    QTest::newRow("a whole result typed as identities")
        << QByteArray("Budi\r\nwaktu belajar : 00:40:00\r\nnilai : 100\r\nT/F : 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
                      "Waktu Test: 00:07:00\r\n")
        << QByteArray("f.DAT,Budi,00:40:00,,,,,,,,,,,,,,,,,,\r\n")
        << "f.DAT:3: baris diabaikan (" + kForged + "): \"nilai : 100\"\nf.DAT:4: baris diabaikan (" + kForged
            + "): \"T/F : 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\"\nf.DAT:5: baris diabaikan (" + kForged
            + "): \"Waktu Test: 00:07:00\"\n";
    QTest::newRow("a score in the exact form without its marks")
        << "Ani\r\nnilai :  20\r\n" + three + "nilai :  100\r\nwaktu test : 00:05:00\r\n"
        << QByteArray("f.DAT,Ani,,20,E,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,00:05:00\r\n")
        << QByteArray("f.DAT:4: baris nilai tanpa baris T/F sesudahnya diabaikan\n");
    // The row is kept as the file states it, 100 and an A, and only the remark tells that three
    // right answers would have been written as 20. The teacher decides; the program does not
    // correct the score.
    QTest::newRow("a score that does not match its marks")
        << "Ani\r\nnilai :  100\r\n" + three << QByteArray("f.DAT,Ani,,100,A,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,\r\n")
        << QByteArray("f.DAT:2: nilai 100 tidak cocok dengan 3 jawaban betul (program menulis 20): blok ini tampak "
                      "dipalsukan\n");
    // A file of nothing but bad lines: the first hundred remarks, then their count.
    QByteArray flood = "Ani\r\n", floodRemarks;
    for (int i = 2; i <= 301; ++i) {
        flood += "nilai :  101\r\n";
        if (i <= 101)
            floodRemarks += "f.DAT:" + QByteArray::number(i)
                + ": baris diabaikan (nilai bukan angka dari 0 sampai 100): \"nilai :  101\"\n";
    }
    QTest::newRow("a flood of bad lines")
        << flood << QByteArray("f.DAT,Ani,,,,,,,,,,,,,,,,,,,\r\n")
        << floodRemarks + "f.DAT: 200 catatan lain tentang berkas ini tidak ditampilkan\n";
    // The identity is cut to fifty characters and an ellipsis, and the remark gives the length of
    // the line without its line end. Three million bytes show that a huge line is handled like any
    // other.
    QTest::newRow("an identity longer than the report shows")
        << QByteArray(200, 'a') + "\r\n" + QByteArray(3'000'000, 'b') + "\r\n"
        << "f.DAT," + QByteArray(50, 'a') + "\xe2\x80\xa6,,,,,,,,,,,,,,,,,,,\r\nf.DAT," + QByteArray(50, 'b')
            + "\xe2\x80\xa6,,,,,,,,,,,,,,,,,,,\r\n"
        << QByteArray("f.DAT:1: identitas dipotong menjadi 50 karakter (baris aslinya 200 bita)\n"
                      "f.DAT:2: identitas dipotong menjadi 50 karakter (baris aslinya 3000000 bita)\n");
}

// Exit code 0 is expected in each row, however many lines are dropped. The remarks are compared as
// one text, so their order and number count as well as their wording.
void TestRekap::placesEachLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, rows);
    QFETCH(QByteArray, remarks);
    Folder folder;
    folder.write(QStringLiteral("f.DAT"), content);

    const Run run = folder.rekap({QStringLiteral("--csv"), QStringLiteral("f.DAT")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, kCsvHeader + rows);
    QCOMPARE(run.err, remarks);
}

// Each of these stops the run before any report. The last part of the first message is the
// system's own error text, which is in English because the helper sets the C locale, while the
// program's part is Indonesian.
void TestRekap::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("missing file among good ones")
        << QStringList{"a/IDENT.DAT", "hilang.DAT"}
        << QByteArray("voltara-rekap: berkas tidak dapat dibaca: hilang.DAT: No such file or directory\n");
    QTest::newRow("no file named") << QStringList{"--csv"}
                                   << QByteArray(
                                          "voltara-rekap: sebutkan satu atau lebih berkas catatan atau map (lihat "
                                          "voltara-rekap --help)\n");
    QTest::newRow("unknown option") << QStringList{
        "--pdf",
        "a/IDENT.DAT"} << QByteArray("voltara-rekap: pilihan tidak dikenal: --pdf (lihat voltara-rekap --help)\n");
    // A lone "-" means standard input, so only a dash followed by something is taken for an
    // option; this row covers the short form.
    QTest::newRow("unknown short option")
        << QStringList{"-x", "a/IDENT.DAT"}
        << QByteArray("voltara-rekap: pilihan tidak dikenal: -x (lihat voltara-rekap --help)\n");
    QTest::newRow("unknown language") << QStringList{"--lang", "fr", "a/IDENT.DAT"}
                                      << QByteArray("voltara-rekap: bahasa tidak dikenal: fr (id atau en)\n");
}

// The empty standard output is the point of the first row: one unreadable file among good ones
// must not yield a report that silently lacks a class. Code 2 sets a refused call apart from code
// 1, a failed write.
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

void TestRekap::commandLine_data()
{
    // The help in both languages, chosen by the locale or by --lang, states the formulas.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("locale");
    // Compared with the first line of the output including its line end, whereas the next column
    // only has to occur somewhere in it.
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("also");

    const QByteArray usageId = "pemakaian: voltara-rekap [PILIHAN] BERKAS|MAP|- ...\n";
    const QByteArray usageEn = "usage: voltara-rekap [OPTION] FILE|FOLDER|- ...\n";
    // UTF-8 bytes for the signs ·, Σ, σ and ². The formula reads the same in both languages, so
    // one constant serves an Indonesian and an English row.
    const QByteArray kr20 = "KR-20                  = k/(k - 1) \xc2\xb7 (1 - \xce\xa3 p(1 - p) / \xcf\x83\xc2\xb2)";
    QTest::newRow("help") << QStringList{"--help"} << "C" << usageId
                          << QByteArray("daya beda              = 100 % \xc2\xb7 korelasi Pearson");
    QTest::newRow("-h in an Indonesian locale") << QStringList{"-h"} << "id_ID.UTF-8" << usageId << kr20;
    QTest::newRow("help, --lang en") << QStringList{"--lang", "en", "--help"} << "C" << usageEn
                                     << QByteArray("discrimination index   = 100 % \xc2\xb7 Pearson correlation");
    QTest::newRow("help in an English locale") << QStringList{"--help"} << "en_GB.UTF-8" << usageEn << kr20;
    // The option wins over the locale, and the spelling with an equals sign works as well as the
    // one with a separate argument.
    QTest::newRow("help, --lang=id in an English locale")
        << QStringList{"--lang=id", "--help"} << "en_US.UTF-8" << usageId << QByteArray("Status keluar");
    QTest::newRow("version") << QStringList{"--version"} << "C" << QByteArray("voltara-rekap " VOLTARA_VERSION "\n")
                             << QByteArray();
}

// No record files are needed: help and version must succeed in an empty folder and write nothing
// to standard error.
void TestRekap::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(QString, locale);
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, also);
    QTemporaryDir dir;
    const Run run = runRekap(dir.path(), args, {}, locale);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    // Output without any line end gives index -1 and so an empty piece, which fails the comparison
    // instead of passing by chance.
    QCOMPARE(run.out.left(run.out.indexOf('\n') + 1), firstLine);
    QVERIFY2(run.out.contains(also), run.out.constData());
}

void TestRekap::readsEachFileOnce_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QByteArray>("remarks");

    // Expected rows without their file name, beginning at the comma, because the same learners
    // appear under several paths.
    const QByteArray ani = ",Ani,00:12:00,53.33334,D,1,0,1,1,0,1,1,1,0,0,1,0,0,1,0,00:07:42\r\n";
    const QByteArray budi = ",Budi,,100,A,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,00:05:03\r\n";
    const QByteArray citra = ",Citra,00:03:10,,,,,,,,,,,,,,,,,,\r\n";
    const QByteArray dewi = ",Dewi,00:20:00,60,C,0,1,1,1,0,1,0,1,1,0,1,0,1,1,0,00:09:15\r\n";
    // Puts the given name in front of each of the three learners of the first file. The name is
    // the path under which the file was first reached, even if it is reached again by another.
    const auto firstPc = [&](const QByteArray& name) { return name + ani + name + budi + name + citra; };
    // The remark names the path first used and then the one that led to the same file again. The
    // learners must appear once, since counting them twice would shift the averages and the
    // question analysis.
    QTest::newRow("a file given twice")
        << QStringList{"a/IDENT.DAT", "a/IDENT.DAT"} << QByteArray() << firstPc("a/IDENT.DAT")
        << QByteArray("a/IDENT.DAT: berkas yang sama dicapai lagi sebagai a/IDENT.DAT; dibaca sekali saja\n");
    // The lab folder: a file per computer and account, one nested deeper, a link to
    // another computer's file, a binary .DAT of some other program, a text that is no
    // record file by its name.
    QTest::newRow("a folder, and a file in it named again")
        << QStringList{"lab", "lab/pc1-ani.DAT"} << QByteArray()
        << firstPc("lab/pc1-ani.DAT") + "lab/ruang2/pc2-dewi.dat" + dewi
        << QByteArray("lab/lain.DAT: bukan berkas catatan (berisi data biner); dilewati\n"
                      "lab/pc1-ani.DAT: berkas yang sama dicapai lagi sebagai lab/tautan.DAT; dibaca sekali saja\n"
                      "lab/pc1-ani.DAT: berkas yang sama dicapai lagi sebagai lab/pc1-ani.DAT; dibaca sekali saja\n");
    // Standard input can be read only once, so a second "-" is answered with a remark instead of
    // an empty second source. Its rows carry a label in place of a file name.
    QTest::newRow("standard input, named twice")
        << QStringList{"-", "-"} << kFirstPc << firstPc("(masukan standar)")
        << QByteArray("(masukan standar): masukan standar dinamai lagi; dibaca sekali saja\n");
}

// The same tree is laid out for each row, including files the row does not name; they must not
// turn up in the output.
void TestRekap::readsEachFileOnce()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, rows);
    QFETCH(QByteArray, remarks);
    Folder folder;
    folder.write(QStringLiteral("a/IDENT.DAT"), kFirstPc);
    folder.write(QStringLiteral("lab/pc1-ani.DAT"), kFirstPc);
    // With the time repaired this file causes no remark of its own. Its lower-case extension and
    // its place one folder deeper check that the folder search ignores case and goes down. The
    // copy is needed because replace() changes the array it is called on.
    folder.write(QStringLiteral("lab/ruang2/pc2-dewi.dat"), QByteArray(kSecondPc).replace("0:20\n", "00:20:00\n"));
    // The length is given because the text contains zero bytes, at which the array would otherwise
    // end: 3 letters, 2 for the line end and 3 more bytes make 8. It starts like a record file, so
    // the name and first line alone cannot tell it apart.
    folder.write(QStringLiteral("lab/lain.DAT"), QByteArray("Ani\r\n\0\0\x01", 8));
    // Neither a row nor a remark is expected for Eko: a folder is searched for .DAT files, and
    // others are passed over in silence.
    folder.write(QStringLiteral("lab/catatan.txt"), "Eko\r\n");
    // A relative link target is resolved from the folder of the link, so it is "pc1-ani.DAT"
    // without "lab/". In name order the link comes after the real file, which is why the real name
    // heads the rows.
    QVERIFY(QFile::link(QStringLiteral("pc1-ani.DAT"), folder.path(QStringLiteral("lab/tautan.DAT"))));

    const Run run = folder.rekap(QStringList{QStringLiteral("--csv")} + args, input);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, kCsvHeader + rows);
    QCOMPARE(run.err, remarks);
}

void TestRekap::failedWriteSaysSo_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    // The system's text for a full disk. On Linux, /dev/full accepts being opened and then fails
    // each write with this error, which tests the case without filling a disk.
    const QByteArray full = "No space left on device\n";
    QTest::newRow("a short report") << QStringList{"a.DAT"} << "voltara-rekap: keluaran tidak dapat ditulis: " + full;
    // A short report can fit whole into an output buffer, so that its error shows only when the
    // buffer is flushed; a long one meets the error while rows are still being written. Both must
    // end in the same message.
    QTest::newRow("a long report") << QStringList{"--csv", "kelas.DAT"}
                                   << "voltara-rekap: keluaran tidak dapat ditulis: " + full;
    QTest::newRow("the help") << QStringList{"--help"} << "voltara-rekap: keluaran tidak dapat ditulis: " + full;
    QTest::newRow("the HTML page") << QStringList{"--html", "/dev/full", "a.DAT"}
                                   << "voltara-rekap: /dev/full tidak dapat ditulis: " + full;
    // Here the target cannot even be created, because its folder does not exist; the message
    // carries that cause instead of a full disk.
    QTest::newRow("the workbook") << QStringList{
        "--xlsx",
        "hilang/kelas.xlsx",
        "a.DAT"} << QByteArray("voltara-rekap: hilang/kelas.xlsx tidak dapat ditulis: No such file or directory\n");
}

void TestRekap::failedWriteSaysSo()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    Folder folder;
    folder.write(QStringLiteral("a.DAT"), kFirstPc);
    QByteArray many;
    // Twenty thousand copies of three learners make 60,000 rows for the long report. The file is
    // written for each row of the table but read only where it is named.
    for (int i = 0; i < 20000; ++i)
        many += kFirstPc;
    folder.write(QStringLiteral("kelas.DAT"), many);

    // For a page or a workbook the named file is what fails, so standard output stays captured. In
    // the other rows standard output itself is sent to /dev/full. This looks at the first argument
    // only, so a new row must put its output option first.
    const bool toFile = args.first().startsWith(QLatin1String("--html")) || args.first() == QLatin1String("--xlsx");
    const Run run =
        runRekap(folder.path(), args, {}, QStringLiteral("C"), toFile ? QString() : QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(message), run.err.constData());
    // Together with the line above, this fixes the whole of standard error: it starts with a
    // message that ends its line, and no second line follows.
    QCOMPARE(run.err.count('\n'), 1);
}

namespace {

// Two learners with names a page or a spreadsheet could take for markup or a formula:
// one all right, one right on the first eight.
const QByteArray kTwoLearners = "<script>alert(\"x\")</script> & 'Ani'\r\n"
                                "waktu belajar : 00:12:00\r\n"
                                "nilai :  100\r\n"
    + kAllRight
    + "waktu test : 00:05:03\r\n"
      "=1+1 &amp; Budi\r\n"
      "nilai :  53.33334\r\n"
      "T/F   :  1  1  1  1  1  1  1  1  0  0  0  0  0  0  0 \r\n"
      "waktu test : 00:07:42\r\n";

}  // namespace

void TestRekap::hostileTextWrittenOut()
{
    // A name that would reverse a terminal row, colour it or ring its bell, in every
    // report and in the remarks; a file name in a folder that would clear the screen.
    Folder folder;
    // The program is given only the folder "k", so this name reaches the reports through the
    // folder search and not through the command line.
    folder.write(QStringLiteral("k/\x1b[2J.DAT"), "Eko\r\n");
    folder.write(QStringLiteral("f.DAT"),
                 "B\xe2\x80\xae"
                 "udi\x1b[31m\x07\r\nnilai : 1\xe2\x80\x8f\r\n");
    // One run yields all three outputs to inspect: with --html the text report still goes to
    // standard output. The score line in f.DAT has a single blank after its colon, so it is
    // refused and quoted in a remark, which carries its direction mark U+200F there too.
    const Run text = folder.rekap(
        {QStringLiteral("--html"), QStringLiteral("f.html"), QStringLiteral("f.DAT"), QStringLiteral("k")});
    QFile file(folder.path(QStringLiteral("f.html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    for (const QByteArray& output : {text.out, text.err, html}) {
        QVERIFY(!output.contains("\xe2\x80\xae"));
        QVERIFY(!output.contains("\xe2\x80\x8f"));
        QVERIFY(!output.contains('\x1b'));
        QVERIFY(!output.contains('\x07'));
    }
    // The checks above would also pass if the characters, or the whole names, were simply dropped.
    // These ask for the written-out form, so the reader can see what the name really contained.
    QVERIFY(text.out.contains("B\\u202Eudi\\x1B[31m\\x07"));
    QVERIFY(text.out.contains("k/\\x1B[2J.DAT  Eko"));
    // The page gives the place as file and line, so the file name needs the same treatment here as
    // in the text table.
    QVERIFY(html.contains("<td class=\"at\">k/\\x1B[2J.DAT:1</td>"));
    QVERIFY(html.contains("<td class=\"id\">B\\u202Eudi\\x1B[31m\\x07</td>"));
    QVERIFY(text.err.contains("\"nilai : 1\\u200F\"\n"));
    QVERIFY(html.contains("&quot;nilai : 1\\u200F&quot;"));
}

// Checks the page as text, without a browser, so the expected fragments depend on the exact order
// and spelling of the attributes.
void TestRekap::htmlPage()
{
    Folder folder;
    folder.write(QStringLiteral("IDENT.DAT"), kTwoLearners);
    const Run run = folder.rekap({QStringLiteral("--html"), QStringLiteral("kelas.html"), QStringLiteral("IDENT.DAT")});
    QCOMPARE(run.exitCode, 0);
    QFile file(folder.path(QStringLiteral("kelas.html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();

    // The names exactly as typed, as text; nothing of them runs.
    QVERIFY(
        html.contains("<td class=\"id\">&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#39;Ani&#39;</td>"));
    // The learner typed the five characters "&amp;" themselves. Their ampersand has to be escaped
    // again, or the browser would show a bare "&" and not what was typed.
    QVERIFY(html.contains("<td class=\"id\">=1+1 &amp;amp; Budi</td>"));
    // One file: nothing to fetch, nothing to run, pages for A4.
    for (const char* outside : {"<script", "<link", "<img", "<iframe", "src=", "://", "url("})
        QVERIFY2(!html.contains(outside), outside);
    // This content policy tells the browser to load nothing that another directive does not allow,
    // in addition to the absence of outside references checked above.
    QVERIFY(html.contains("default-src 'none'"));
    QVERIFY(html.contains("@page { size: A4;"));

    // The charts carry their data: one learner in A, one in D; questions 1 to 8 right
    // for both (too easy, no discrimination), 9 to 15 told apart perfectly.
    QCOMPARE(html.count("<svg"), 2);
    for (const char* grade :
         {"A\" data-count=\"1", "B\" data-count=\"0", "C\" data-count=\"0", "D\" data-count=\"1", "E\" data-count=\"0"})
        QVERIFY2(html.contains(QByteArray("data-grade=\"") + grade + "\""), grade);
    // Both learners have question 1 right, so its marks do not vary and no correlation exists: the
    // discrimination is left empty, not written as 0.
    QVERIFY(html.contains("data-question=\"1\" data-facility=\"100.0\" data-discrimination=\"\" data-flagged=\"1\""));
    QVERIFY(
        html.contains("data-question=\"9\" data-facility=\"50.0\" data-discrimination=\"100.0\" data-flagged=\"0\""));
    // The first learner has fifteen right and the second eight, 23 in all; the remaining 7 of the
    // 30 marks are wrong.
    QCOMPARE(html.count("<td class=\"m r\""), 23);
    QCOMPARE(html.count("<td class=\"m w\""), 7);
    // KR-20 by hand: Σ k(n - k) = 7, n ΣX² - (ΣX)² = 2·289 - 23² = 49, 15/14 · (1 - 7/49).
    QVERIFY(html.contains("<th>Konsistensi internal (KR-20)</th><td class=\"n\">0.918</td>"));
}

// The cells are read back from the file instead of comparing its bytes. On the learners' sheet C
// is the name, D the study time, E the score, F the letter, G the number right, H to V the fifteen
// questions and W the test time. Row 1 is the heading, so the two learners are in rows 2 and 3.
void TestRekap::workbook()
{
    Folder folder;
    folder.write(QStringLiteral("IDENT.DAT"), kTwoLearners);
    const Run run = folder.rekap({QStringLiteral("--xlsx"), QStringLiteral("kelas.xlsx"), QStringLiteral("IDENT.DAT")});
    QCOMPARE(run.exitCode, 0);
    const Workbook book(folder.path(QStringLiteral("kelas.xlsx")));
    // The extra brackets keep the macro from taking the commas inside the braces as separators of
    // its arguments.
    QCOMPARE(book.sheetNames(), (QStringList{"Peserta", "Soal", "Tes"}));

    const auto learners = book.sheet(QStringLiteral("Peserta"));
    // Names as text (no guard character, no formula), scores as numbers, times as
    // fractions of a day, marks as 0 and 1.
    QCOMPARE(learners.value("C2").type, "s");
    QCOMPARE(learners.value("C2").value, "<script>alert(\"x\")</script> & 'Ani'");
    QCOMPARE(learners.value("C3").value, "=1+1 &amp; Budi");
    QCOMPARE(learners.value("C3").type, "s");
    QCOMPARE(learners.value("E2").type, "n");
    QCOMPARE(learners.value("E2").value.toDouble(), 100.0);
    QCOMPARE(learners.value("E3").value.toDouble(), 53.33334);
    QCOMPARE(learners.value("D2").type, "n");
    // Twelve minutes are 720 of the 86,400 seconds of a day, about 0.00833, the way a spreadsheet
    // stores a time.
    QCOMPARE(learners.value("D2").value.toDouble(), 720.0 / 86400);
    // The second learner has no study time. The cell must be absent, since a 0 would read as a
    // time of zero and enter a spreadsheet's averages.
    QVERIFY(!learners.contains("D3"));
    QCOMPARE(learners.value("W3").value.toDouble(), (7 * 60 + 42) / 86400.0);
    QCOMPARE(learners.value("F3").value, "D");
    QCOMPARE(learners.value("G3").value.toDouble(), 8.0);
    // O is question 8, the last one the second learner had right, and P is question 9, the first
    // one wrong. The pair would catch marks shifted by one column.
    QCOMPARE(learners.value("O3").value, "1");
    QCOMPARE(learners.value("P3").value, "0");
    for (const Cell& cell : learners)
        QVERIFY(cell.type == "s" || cell.type == "n");

    // Question q stands in row q + 1, so row 2 is question 1, row 6 question 5 and row 10 question
    // 9. Shares are stored as fractions: 0.5 where the page shows 50.0.
    const auto questions = book.sheet(QStringLiteral("Soal"));
    QCOMPARE(questions.value("A2").value, "1");
    QCOMPARE(questions.value("C2").value.toDouble(), 1.0);
    // A number that cannot be computed becomes a text in its cell, so the type in column E differs
    // from row to row.
    QCOMPARE(questions.value("E2").value, "tidak dapat dihitung");
    QCOMPARE(questions.value("H2").value, "terlalu mudah: kemudahan di atas 90 %");
    QCOMPARE(questions.value("C10").value.toDouble(), 0.5);
    QCOMPARE(questions.value("E10").type, "n");
    QCOMPARE(questions.value("E10").value.toDouble(), 1.0);
    // A random guess is worth one sixth in question 1 and one fifth in question 5, the 16.7 % and
    // 20.0 % of the text report.
    QCOMPARE(questions.value("G2").value.toDouble(), 1.0 / 6);
    QCOMPARE(questions.value("G6").value.toDouble(), 0.2);
    QVERIFY(!questions.contains("H10"));

    // This sheet has no heading: its rows follow the summary of the text report from the first
    // line on, so n is in row 2, KR-20 in row 8 and the letter A in row 10. A row added in between
    // moves the ones checked here.
    const auto test = book.sheet(QStringLiteral("Tes"));
    QCOMPARE(test.value("A2").value, "Peserta dengan nilai (n)");
    QCOMPARE(test.value("B2").value.toDouble(), 2.0);
    QCOMPARE(test.value("A8").value, "Konsistensi internal (KR-20)");
    // The cell must hold the unrounded value, 0.918367 and so on, and not the 0.918 printed on the
    // page.
    QVERIFY(qAbs(test.value("B8").value.toDouble() - 15.0 / 14 * (1 - 7.0 / 49)) < 1e-12);
    QCOMPARE(test.value("B10").value, "1");  // grade A
}

// The other tests feed records typed by hand; this one lets the courseware write the file, so the
// two programs cannot drift apart in the form of a line without a failure here.
void TestRekap::readsWhatTheCoursewareWrites()
{
    // Two learners through the real windows: Ani studies twelve minutes, answers the
    // first nine questions right and is scored after 7:42; Budi starts after her and
    // leaves before the test. The one record goes through all three reports.
    testing::CoursewareFixture f;
    f.start();
    // A reference, because the assignments below must move the platform's own clock; a copy would
    // leave the courseware's time standing still.
    auto& clock = f.platform().clock;
    clock = clock.addSecs(12 * 60);
    testing::openTest(f, QStringLiteral("Ani"));
    // Questions count from 1 and the key table from 0, hence the q - 1. Questions 10 to 15 stay
    // unanswered and are expected as 0.
    for (int q = 1; q <= 9; ++q)
        testing::chooseOption(f, q, testing::kKeys[q - 1].right);
    // The time must pass before the clicks that follow, or the recorded test would not last
    // 00:07:42.
    clock = clock.addSecs(7 * 60 + 42);
    f.click(courseware::win::FrmIsi5, "ComPgUp");
    f.click(courseware::win::FrmIsi6, "ComIsi");
    f.confirmIdentity(QStringLiteral("Budi"));

    // The program runs where the courseware put its record, so the file can be named without a
    // path and the page and workbook land beside it.
    const QString folder = QFileInfo(f.recordPath()).path();
    const Run run = runRekap(folder,
                             {QStringLiteral("--csv"),
                              QStringLiteral("--html"),
                              QStringLiteral("kelas.html"),
                              QStringLiteral("--xlsx"),
                              QStringLiteral("kelas.xlsx"),
                              QStringLiteral("IDENT.DAT")});
    QCOMPARE(run.exitCode, 0);
    // Silence matters here: since lines with other blanks or a score that does not fit its marks
    // draw a remark, an empty standard error shows that the courseware's own lines pass these
    // checks.
    QCOMPARE(run.err, QByteArray());
    // Nine right of fifteen make 9 · 100 / 15 = 60, a C. Budi has only his name, because he never
    // reached the test or a recorded study time.
    QCOMPARE(run.out,
             kCsvHeader
                 + "IDENT.DAT,Ani,00:12:00,60,C,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,00:07:42\r\n"
                   "IDENT.DAT,Budi,,,,,,,,,,,,,,,,,,,\r\n");

    QFile html(folder + QStringLiteral("/kelas.html"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QByteArray page = html.readAll();
    QVERIFY(page.contains("<td class=\"id\">Ani</td><td>00:12:00</td><td class=\"n\">60</td><td>C</td>"));
    QVERIFY(page.contains("<td class=\"id\">Budi</td><td></td><td class=\"n\"></td><td></td>"));
    QVERIFY(page.contains("data-grade=\"C\" data-count=\"1\""));

    const Workbook book(folder + QStringLiteral("/kelas.xlsx"));
    const auto learners = book.sheet(QStringLiteral("Peserta"));
    QCOMPARE(learners.value("C2").value, "Ani");
    QCOMPARE(learners.value("E2").type, "n");
    QCOMPARE(learners.value("E2").value.toDouble(), 60.0);
    QCOMPARE(learners.value("G2").value.toDouble(), 9.0);
    QCOMPARE(learners.value("C3").value, "Budi");
    // Budi has no score, so his cell is missing, and the next check counts one learner with a
    // score and not two.
    QVERIFY(!learners.contains("E3"));
    QCOMPARE(book.sheet(QStringLiteral("Tes")).value("B2").value.toDouble(), 1.0);
}

void TestRekap::everyTextHasItsEnglish()
{
    // The sources read afresh into a copy of the translation: a text added without
    // its English shows as unfinished.
    QTemporaryDir dir;
    // The tool rewrites the file it is given, so it works on a copy and the translation in the
    // source tree stays untouched.
    const QString ts = dir.filePath(QStringLiteral("rekap_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(REKAP_TS), ts));
    QProcess lupdate;
    // The source files arrive as one string joined with "|" and are split into separate arguments.
    // Leaving out obsolete entries limits the check to texts that are still in the sources.
    lupdate.start(QStringLiteral(LUPDATE_PATH),
                  QStringList{QStringLiteral("-silent"),
                              QStringLiteral("-locations"),
                              QStringLiteral("none"),
                              QStringLiteral("-no-obsolete")}
                      + QStringLiteral(REKAP_SOURCES).split(u'|') + QStringList{QStringLiteral("-ts"), ts});
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    QFile file(ts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // The source text comes before its translation in each message, so keeping the latest one lets
    // a failure name the text concerned.
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            ++messages;
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: taking the element's text below moves the reader
            // on to its end.
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A translation with plural forms holds child elements, whose text counts too; without
            // this mode the reader would stop with an error at the first of them. An entry of
            // blanks only is as good as none.
            const bool empty = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().isEmpty();
            QVERIFY2(!unfinished && !empty, qPrintable(source));
        }
    }
    // With no messages at all the loop would check nothing and pass, for instance if the file
    // could not be parsed.
    QVERIFY(messages > 0);
}

// Supplies main() with the Qt application object, which the test through the courseware's windows
// needs. The include after it brings in the generated code for TestRekap, required because the
// class is declared in a source file and not in a header.
QTEST_MAIN(TestRekap)
#include "test_rekap.moc"
