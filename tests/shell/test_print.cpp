// SPDX-License-Identifier: GPL-3.0-or-later
// "&Print" on a machine without a printer: the page lands as a one-page PDF beside
// IDENT.DAT, on paper a printer takes, with its texts as text, and the learner is told
// where.
#include "tests/support/CoursewareFixture.h"

#include "app/WindowIds.h"

#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using testing::CoursewareFixture;
using testing::RecordingPlatform;
namespace win = courseware::win;

namespace {

// What a PDF viewer would show of the file: its pages' sizes in points and the pixel
// sizes of the pictures on them.
struct PdfPages {
    QList<QSizeF> pages;
    QList<QSize> images;
};

// A file that cannot be opened, or that lacks the "%PDF-" header, yields an empty result and no
// error, so callers check the number of pages before they index into the list.
PdfPages readPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return {};
    // Latin-1 turns each byte into exactly one character, so the binary streams in the file pass
    // through the conversion and the patterns can run over the whole of it.
    const QString text = QString::fromLatin1(bytes);
    PdfPages pdf;
    // "[^>]*?" cannot cross a ">", so the MediaBox has to belong to the same dictionary as the
    // /Page entry. The tree node /Pages does not match. "/Type /Page /MediaBox [0 0 792 612]"
    // gives 792 x 612.
    static const QRegularExpression page(
        QStringLiteral(R"(/Type\s*/Page\b(?!s)[^>]*?/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto m = page.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        pdf.pages.append(QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()));
    }
    static const QRegularExpression image(
        QStringLiteral(R"(/Subtype\s*/Image\b[^>]*?/Width\s+(\d+)[^>]*?/Height\s+(\d+))"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto m = image.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        pdf.images.append(QSize(match.captured(1).toInt(), match.captured(2).toInt()));
    }
    return pdf;
}

// The folder in the text is the working folder at the moment of the call, so call this while the
// test's fixture is alive. The two-argument arg() fills both places in one pass, so a "%1" inside
// a path is not replaced again.
QString helpText(const QString& file)
{
    return QStringLiteral("Tidak ada printer yang terpasang. Halaman ini disimpan sebagai berkas %1 di folder %2.")
        .arg(file, QDir::currentPath());
}

}  // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void noPrinterSavesTheWindowAsOnePdfPage_data();
    void noPrinterSavesTheWindowAsOnePdfPage();
    void secondPrintoutInTheSameSecondKeepsTheFirst();
    void unwritableFolderIsAnError();
    void linkAtTheNextNameIsPassedOver_data();
    void linkAtTheNextNameIsPassedOver();
    void pdfIsNeverWrittenThroughALink();
};

// Each row pairs a locale with the sheet it must lead to: id_ID with A4, 297 x 210 mm, which is
// 297 / 25.4 * 72 = 841.89 points wide, and en_US with Letter, 11 x 8.5 inches or 792 x 612
// points. The file name carries a word for the window and the fixture's clock, 2026-12-22
// 09:00:00.
void TestPrint::noPrinterSavesTheWindowAsOnePdfPage_data()
{
    QTest::addColumn<int>("page");  // 0 the title, 1 the contents, 2 the lesson page 2
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSizeF>("paper");  // landscape, in points
    QTest::addColumn<QString>("text");  // a text the page shows, found as text in the file
    const QSizeF a4(841.89, 595.28);
    const QSizeF letter(792, 612);
    QTest::newRow("title") << 0 << QStringLiteral("cetak-judul-20261222-090000.pdf") << "id_ID" << a4
                           << "Isikan identitas anda";
    QTest::newRow("contents, on Letter") << 1 << QStringLiteral("cetak-isi-20261222-090000.pdf") << "en_US" << letter
                                         << "Gerak Muatan dalam Medan Magnet";
    QTest::newRow("lesson page") << 2 << QStringLiteral("cetak-isi1-20261222-090000.pdf") << "id_ID" << a4
                                 << "Medan magnet adalah medan vektor";
}

void TestPrint::noPrinterSavesTheWindowAsOnePdfPage()
{
    QFETCH(int, page);
    QFETCH(QString, file);
    QFETCH(QString, locale);
    QFETCH(QSizeF, paper);
    QFETCH(QString, text);
    // The default locale belongs to the whole process. It is put back right after the click and
    // ahead of the checks, because a failing QCOMPARE returns at once and would leave the row's
    // locale to later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    CoursewareFixture f;
    f.start();
    const ui::WinId id = page == 0 ? win::FrmJudul : page == 1 ? win::FrmIsi : win::FrmIsi1;
    // The contents only show once an identity is confirmed; the lesson page is then shown
    // directly, without going through the contents' own controls.
    if (page > 0)
        f.confirmIdentity(QStringLiteral("Ani"));
    if (page == 2) {
        f.windows().show(id);
        CoursewareFixture::settle();
    }
    f.platform().printer = RecordingPlatform::Printer::Missing;
    f.click(id, "ComPrint");
    QLocale::setDefault(before);

    // The count comes first because a failed QCOMPARE leaves the function, so front() is not
    // reached on an empty list.
    QCOMPARE(f.platform().messages.size(), 1);
    const auto& message = f.platform().messages.front();
    QCOMPARE(message.icon, ui::Platform::Icon::Information);
    QCOMPARE(message.title, QStringLiteral("Help"));
    QCOMPARE(message.text, helpText(file));

    // One sheet of the locale's paper, turned to the window's shape.
    const PdfPages pdf = readPdf(file);
    QCOMPARE(pdf.pages.size(), 1);
    // One point of slack per side lets the writer round: 842 x 595 still passes for 841.89 x
    // 595.28, while Letter is about 50 points too narrow.
    QVERIFY2(std::abs(pdf.pages[0].width() - paper.width()) < 1 && std::abs(pdf.pages[0].height() - paper.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(pdf.pages[0].width()).arg(pdf.pages[0].height())));
    // Its words are text a reader can select and search, not pixels.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The skip comes after the message and paper checks, so those still count on a machine without
    // the tool.
    if (pdftotext.isEmpty())
        QSKIP("no pdftotext (poppler-utils) to read the text back");
    QProcess extract;
    // The final "-" sends the text to standard output, so no second file appears in the folder.
    extract.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QVERIFY(extract.waitForFinished());
    // The -layout option pads with blanks and breaks lines as on the page; simplified() reduces
    // each run of them to one blank, so a phrase is found however it was spaced.
    const QString words = QString::fromUtf8(extract.readAllStandardOutput()).simplified();
    QVERIFY2(words.contains(text), qPrintable(words.left(400)));
    QVERIFY(f.platform().printed.isEmpty());
    QVERIFY(f.isShown(id));
}

// Two clicks under an unchanged clock ask for the same name, and the second must take the suffix
// "-2". One second later the plain name is free again, so 090001 has no suffix.
void TestPrint::secondPrintoutInTheSameSecondKeepsTheFirst()
{
    CoursewareFixture f;
    f.start();
    f.platform().printer = RecordingPlatform::Printer::Missing;
    f.click(win::FrmJudul, "ComPrint");
    f.click(win::FrmJudul, "ComPrint");
    f.platform().clock = f.platform().clock.addSecs(1);
    f.click(win::FrmJudul, "ComPrint");

    // The list is in name order, and "-" sorts before ".", which is why the "-2" file stands ahead
    // of the one made first.
    QCOMPARE(QDir::current().entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name),
             (QStringList{"cetak-judul-20261222-090000-2.pdf",
                          "cetak-judul-20261222-090000.pdf",
                          "cetak-judul-20261222-090001.pdf"}));
    QCOMPARE(f.platform().messages.size(), 3);
    QCOMPARE(f.platform().messages[1].text, helpText(QStringLiteral("cetak-judul-20261222-090000-2.pdf")));
    // Reading every file back shows that each is a PDF of one page, so the later printouts did not
    // spoil the first.
    for (const QString& file : QDir::current().entryList({QStringLiteral("*.pdf")}))
        QCOMPARE(readPdf(file).pages.size(), 1);
}

// The folder is removed after the start, so only the saving of the page meets the failure. The
// program must report it and keep the title window open.
void TestPrint::unwritableFolderIsAnError()
{
    CoursewareFixture f;
    f.start();
    f.platform().printer = RecordingPlatform::Printer::Missing;
    // The working folder vanishes under the program (a pulled USB stick).
    QVERIFY(QDir(QDir::currentPath()).removeRecursively());
    f.click(win::FrmJudul, "ComPrint");

    QCOMPARE(f.platform().messages.size(), 1);
    const auto& message = f.platform().messages.front();
    QCOMPARE(message.icon, ui::Platform::Icon::Exclamation);
    QCOMPARE(message.title, QStringLiteral("Error"));
    // Only the start is compared, since the text goes on with the reason for the failure. The
    // folder comes from the record's path, because the working folder no longer exists to be asked
    // for its name.
    QVERIFY2(message.text.startsWith(QStringLiteral("Halaman ini tidak dapat dicetak. Tidak ada printer yang "
                                                    "terpasang, dan berkas cetak-judul-20261222-090000.pdf di "
                                                    "folder %1 tidak dapat ditulis: ")
                                         .arg(QFileInfo(f.recordPath()).absolutePath())),
             qPrintable(message.text));
    QVERIFY(f.isShown(win::FrmJudul));
}

void TestPrint::linkAtTheNextNameIsPassedOver_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link to nowhere") << false;
    QTest::newRow("a link to a file") << true;
}

// A link to nowhere is the harder case: QFileInfo::exists() follows links and reports false for
// it, so a plain existence test would take the name as free. Both rows expect the "-2" name, an
// untouched link and an untouched target.
void TestPrint::linkAtTheNextNameIsPassedOver()
{
    QFETCH(bool, targetExists);
    CoursewareFixture f;
    f.start();
    f.platform().printer = RecordingPlatform::Printer::Missing;
    // Planted where the next printout would go, pointing at a file of the planter's choice.
    const QString target = QDir::current().filePath(QStringLiteral("korban.txt"));
    if (targetExists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep\n");
    }
    // link() takes the target first and the name of the new link second.
    QVERIFY(QFile::link(target, QStringLiteral("cetak-judul-20261222-090000.pdf")));
    f.click(win::FrmJudul, "ComPrint");

    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].text, helpText(QStringLiteral("cetak-judul-20261222-090000-2.pdf")));
    QCOMPARE(readPdf(QStringLiteral("cetak-judul-20261222-090000-2.pdf")).pages.size(), 1);
    QCOMPARE(QFileInfo(QStringLiteral("cetak-judul-20261222-090000.pdf")).symLinkTarget(), target);
    if (targetExists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep\n"));
    } else {
        // A write through the dangling link would have created its target.
        QVERIFY(!QFileInfo::exists(target));
    }
}

// This calls savePdfPage directly with a name that is already a link, so the search for a free
// name cannot step round it. The call must fail with a reason, create nothing at the target and
// leave the link in place.
void TestPrint::pdfIsNeverWrittenThroughALink()
{
    // Even when the link appears after the name was chosen, the file is made, not opened.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("korban.pdf"));
    const QString pdf = dir.filePath(QStringLiteral("cetak.pdf"));
    QVERIFY(QFile::link(target, pdf));
    QImage page(40, 30, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    page.fill(Qt::white);
    const ui::PrintOutcome outcome = ui::savePdfPage({page, {}}, QStringLiteral("Judul"), pdf);
    QCOMPARE(outcome.kind, ui::PrintOutcome::Kind::PdfFailed);
    QVERIFY(!outcome.reason.isEmpty());
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(QFileInfo(pdf).isSymLink());
}

// The windows under test are widgets, so the test needs the QApplication that this macro makes.
QTEST_MAIN(TestPrint)
#include "test_print.moc"
