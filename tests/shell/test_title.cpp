// The title window: identity confirmation, the record's first line, the backdrop and
// the button row.
#include "CoursewareFixture.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using testing::CoursewareFixture;
using ui::WinId;

class TestTitle : public QObject {
    Q_OBJECT
private slots:
    void startMakesThePagesBehindHidden();
    void emptyIdentityIsRefused_data();
    void emptyIdentityIsRefused();
    void identityBecomesOneRecordLine_data();
    void identityBecomesOneRecordLine();
    void existingRecordKeepsItsContent();
    void unwritableRecordIsReportedAndTitleStays_data();
    void unwritableRecordIsReportedAndTitleStays();
    void gradientRows_data();
    void gradientRows();
    void resizeMovesButtonsToCornerAndAdvancesFocus_data();
    void resizeMovesButtonsToCornerAndAdvancesFocus();
};

void TestTitle::startMakesThePagesBehindHidden()
{
    CoursewareFixture f;
    f.start();
    QVERIFY(f.isShown(WinId::FrmJudul));
    for (WinId page : {WinId::FrmPend, WinId::FrmIsi, WinId::FrmIsi1, WinId::FrmIsi2}) {
        QVERIFY2(f.windows().find(page), ui::windowName(page));
        QVERIFY2(!f.isShown(page), ui::windowName(page));
    }
    QCOMPARE(f.windows().find(WinId::FrmIsi3), nullptr);
    QCOMPARE(f.program().studyStart, f.platform().clock);
}

void TestTitle::emptyIdentityIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("    ");
    QTest::newRow("line breaks and tabs") << QStringLiteral("\r\n\t ");
}

void TestTitle::emptyIdentityIsRefused()
{
    QFETCH(QString, typed);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(typed);

    QCOMPARE(f.platform().beeps, 1);
    QCOMPARE(f.platform().messages.size(), 1);
    const auto& message = f.platform().messages.front();
    QCOMPARE(message.icon, ui::Platform::Icon::Exclamation);
    QCOMPARE(message.title, QStringLiteral("Error"));
    QCOMPARE(message.text, QStringLiteral("Tuliskan nama/identitas Anda pada kolom yang tersedia."));
    QVERIFY(f.isShown(WinId::FrmJudul));
    QVERIFY(!f.isShown(WinId::FrmIsi));
    QCOMPARE(f.windows().find(WinId::FrmJudul)->focusWidget(), f.control(WinId::FrmJudul, "Text5"));
    QVERIFY(!QFile::exists(f.recordPath()));
}

void TestTitle::identityBecomesOneRecordLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("plain") << QStringLiteral("Ani") << QByteArray("Ani\r\n");
    QTest::newRow("surrounding blanks") << QStringLiteral("  Ani  ") << QByteArray("Ani\r\n");
    QTest::newRow("forged line") << QStringLiteral("Ani\r\nnilai : 100") << QByteArray("Ani nilai : 100\r\n");
    QTest::newRow("lone line feed") << QStringLiteral("Ani\nBudi") << QByteArray("Ani Budi\r\n");
    QTest::newRow("tab and controls") << QStringLiteral("A\tB\x01\x02" "C\x7f") << QByteArray("A B C\r\n");
    QTest::newRow("unicode line separator") << QStringLiteral("Ani\u2028Budi") << QByteArray("Ani Budi\r\n");
    QTest::newRow("accented") << QStringLiteral("Dédé") << QByteArray("D\xc3\xa9" "d\xc3\xa9\r\n");
}

void TestTitle::identityBecomesOneRecordLine()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, record);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(typed);

    QCOMPARE(f.recordContent(), record);
    QVERIFY(f.program().record().isOpen());
    QCOMPARE(f.windows().find(WinId::FrmJudul), nullptr);
    QVERIFY(f.isShown(WinId::FrmIsi));
    QCOMPARE(f.platform().beeps, 0);
    QVERIFY(f.platform().messages.isEmpty());
}

void TestTitle::existingRecordKeepsItsContent()
{
    CoursewareFixture f;
    {
        QFile old(f.recordPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("Budi\r\nwaktu belajar : 00:10:00\r\n");
    }
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    QCOMPARE(f.recordContent(), QByteArray("Budi\r\nwaktu belajar : 00:10:00\r\nAni\r\n"));
}

void TestTitle::unwritableRecordIsReportedAndTitleStays_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cannot open") << false << QString::fromLocal8Bit(strerror(EISDIR));
    QTest::newRow("disk full") << true << QString::fromLocal8Bit(strerror(ENOSPC));
}

void TestTitle::unwritableRecordIsReportedAndTitleStays()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    CoursewareFixture f;
    // Root may write anywhere, so the failures are made from what no one can write to.
    if (fullDisk) {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("this machine has no /dev/full");
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), f.recordPath()));
    } else {
        QVERIFY(QDir().mkdir(f.recordPath()));
    }
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));

    QCOMPARE(f.platform().messages.size(), 1);
    const auto& message = f.platform().messages.front();
    QCOMPARE(message.icon, ui::Platform::Icon::Exclamation);
    QCOMPARE(message.title, QStringLiteral("Error"));
    QVERIFY2(message.text.contains(QStringLiteral("IDENT.DAT")), qPrintable(message.text));
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
    QVERIFY(f.isShown(WinId::FrmJudul));
    QVERIFY(!f.isShown(WinId::FrmIsi));

    // Once the file can be written, another try succeeds.
    if (fullDisk)
        QVERIFY(QFile::remove(f.recordPath()));
    else
        QVERIFY(QDir().rmdir(f.recordPath()));
    f.click(WinId::FrmJudul, "ComPgUp");
    QCOMPARE(f.recordContent(), QByteArray("Ani\r\n"));
    QVERIFY(f.isShown(WinId::FrmIsi));
}

void TestTitle::gradientRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("blue");
    QTest::newRow("top stripe") << 0 << 255;
    QTest::newRow("last row of the top stripe") << 2 << 255;
    QTest::newRow("second stripe") << 3 << 253;
    QTest::newRow("row 300") << 300 << 105;
    QTest::newRow("last stripe") << 498 << 7;
    QTest::newRow("row 499") << 499 << 3;
    QTest::newRow("bottom row") << 599 << 3;
}

void TestTitle::gradientRows()
{
    QFETCH(int, row);
    QFETCH(int, blue);
    CoursewareFixture f;
    f.start();
    auto* title = static_cast<ui::Window*>(f.windows().find(WinId::FrmJudul));
    // Taller than the design screen, so the rows from 499 down exist.
    title->setWindowState(Qt::WindowNoState);
    title->setGeometry(0, 0, 640, 600);
    CoursewareFixture::settle();
    title->repaint();
    QCOMPARE(title->surface().height(), 600);
    for (int x : {0, 600, 639})
        QCOMPARE(QColor(title->surface().pixel(x, row)), QColor(0, 0, blue));
}

void TestTitle::resizeMovesButtonsToCornerAndAdvancesFocus_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("a pixel smaller") << QSize(639, 479);
    QTest::newRow("larger") << QSize(800, 600);
    QTest::newRow("smaller") << QSize(500, 380);
}

void TestTitle::resizeMovesButtonsToCornerAndAdvancesFocus()
{
    QFETCH(QSize, size);
    CoursewareFixture f;
    f.start();
    QWidget* title = f.windows().find(WinId::FrmJudul);
    title->setWindowState(Qt::WindowNoState);
    auto* pgUp = f.control<QAbstractButton>(WinId::FrmJudul, "ComPgUp");
    auto* exit = f.control<QAbstractButton>(WinId::FrmJudul, "ComExit");
    auto* print = f.control<QAbstractButton>(WinId::FrmJudul, "ComPrint");
    pgUp->setFocus();
    title->resize(size);
    CoursewareFixture::settle();

    const int w = title->width();
    const int h = title->height();
    QCOMPARE(pgUp->geometry(), QRect(w - 49 - 15, h - 25 - 15, 49, 25));
    QCOMPARE(exit->geometry(), QRect(w - 2 * (49 + 15), h - 25 - 15, 49, 25));
    QCOMPARE(print->geometry(), QRect(w - 3 * (49 + 15), h - 25 - 15, 49, 25));
    // Six steps along " >", "&Print", "E&xit", the entry box: from " >" to "E&xit".
    QCOMPARE(title->focusWidget(), exit);
    QVERIFY(f.control(WinId::FrmJudul, "Picture1")->isVisible());
    QVERIFY(f.control(WinId::FrmJudul, "Picture2")->isVisible());
}

QTEST_MAIN(TestTitle)
#include "test_title.moc"
