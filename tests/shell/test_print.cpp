// SPDX-License-Identifier: GPL-3.0-or-later
// "&Print" on a machine without a printer: the page lands as a one-page PDF beside
// IDENT.DAT and the learner is told where.
#include "tests/support/CoursewareFixture.h"

#include "app/WindowIds.h"

#include <QRegularExpression>
#include <QTest>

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

PdfPages readPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return {};
    const QString text = QString::fromLatin1(bytes);
    PdfPages pdf;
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

void TestPrint::noPrinterSavesTheWindowAsOnePdfPage_data()
{
    QTest::addColumn<bool>("pastTheTitle");
    QTest::addColumn<QString>("file");
    QTest::newRow("title") << false << QStringLiteral("cetak-judul-20261222-090000.pdf");
    QTest::newRow("contents") << true << QStringLiteral("cetak-isi-20261222-090000.pdf");
}

void TestPrint::noPrinterSavesTheWindowAsOnePdfPage()
{
    QFETCH(bool, pastTheTitle);
    QFETCH(QString, file);
    CoursewareFixture f;
    f.start();
    const ui::WinId page = pastTheTitle ? win::FrmIsi : win::FrmJudul;
    if (pastTheTitle)
        f.confirmIdentity(QStringLiteral("Ani"));
    f.platform().printer = RecordingPlatform::Printer::Missing;
    f.click(page, "ComPrint");

    QCOMPARE(f.platform().messages.size(), 1);
    const auto& message = f.platform().messages.front();
    QCOMPARE(message.icon, ui::Platform::Icon::Information);
    QCOMPARE(message.title, QStringLiteral("Help"));
    QCOMPARE(message.text, helpText(file));

    const QSize window = f.windows().find(page)->size();
    const PdfPages pdf = readPdf(file);
    // One page as large as the window on a 96 dpi screen, the window's pixels on it.
    QCOMPARE(pdf.pages, QList<QSizeF>{QSizeF(window) * 0.75});
    QCOMPARE(pdf.images, QList<QSize>{window});
    QVERIFY(f.platform().printed.isEmpty());
    QVERIFY(f.isShown(page));
}

void TestPrint::secondPrintoutInTheSameSecondKeepsTheFirst()
{
    CoursewareFixture f;
    f.start();
    f.platform().printer = RecordingPlatform::Printer::Missing;
    f.click(win::FrmJudul, "ComPrint");
    f.click(win::FrmJudul, "ComPrint");
    f.platform().clock = f.platform().clock.addSecs(1);
    f.click(win::FrmJudul, "ComPrint");

    QCOMPARE(QDir::current().entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name),
             (QStringList{"cetak-judul-20261222-090000-2.pdf",
                          "cetak-judul-20261222-090000.pdf",
                          "cetak-judul-20261222-090001.pdf"}));
    QCOMPARE(f.platform().messages.size(), 3);
    QCOMPARE(f.platform().messages[1].text, helpText(QStringLiteral("cetak-judul-20261222-090000-2.pdf")));
    for (const QString& file : QDir::current().entryList({QStringLiteral("*.pdf")}))
        QCOMPARE(readPdf(file).pages.size(), 1);
}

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
    QVERIFY2(message.text.startsWith(QStringLiteral("Halaman ini tidak dapat dicetak. Tidak ada printer yang "
                                                    "terpasang, dan berkas cetak-judul-20261222-090000.pdf tidak "
                                                    "dapat ditulis: ")),
             qPrintable(message.text));
    QVERIFY(f.isShown(win::FrmJudul));
}

void TestPrint::linkAtTheNextNameIsPassedOver_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link to nowhere") << false;
    QTest::newRow("a link to a file") << true;
}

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
        QVERIFY(!QFileInfo::exists(target));
    }
}

void TestPrint::pdfIsNeverWrittenThroughALink()
{
    // Even when the link appears after the name was chosen, the file is made, not opened.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("korban.pdf"));
    const QString pdf = dir.filePath(QStringLiteral("cetak.pdf"));
    QVERIFY(QFile::link(target, pdf));
    QImage page(40, 30, QImage::Format_RGB32);
    page.fill(Qt::white);
    const ui::PrintOutcome outcome = ui::savePdfPage(page, QStringLiteral("Judul"), pdf);
    QCOMPARE(outcome.kind, ui::PrintOutcome::Kind::PdfFailed);
    QVERIFY(!outcome.reason.isEmpty());
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(QFileInfo(pdf).isSymLink());
}

QTEST_MAIN(TestPrint)
#include "test_print.moc"
