// SPDX-License-Identifier: GPL-3.0-or-later
// The title window: identity confirmation, the record's first line, the backdrop and
// the button row.
#include "tests/support/CoursewareFixture.h"

#include "app/WindowIds.h"
#include "ui/Fonts.h"
#include "ui/Window.h"

#include "Version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

using testing::CoursewareFixture;
using ui::WinId;
namespace win = courseware::win;

// Each test makes its own fixture, so windows, messages and record file start afresh for every
// data row. The tests then drive the title window as a learner would and read back the recorded
// messages, the record file and the drawn pixels.
class TestTitle : public QObject {
    Q_OBJECT
private slots:
    void startMakesThePagesBehindHidden();
    void entryBoxHasTheFocusAtStart();
    void commandTabbedToShowsTheFocusMark();
    void labelsDrawInTheirFormsFonts_data();
    void labelsDrawInTheirFormsFonts();
    void emptyIdentityIsRefused_data();
    void emptyIdentityIsRefused();
    void identityIsWrittenOrRefused_data();
    void identityIsWrittenOrRefused();
    void existingRecordKeepsItsContent_data();
    void existingRecordKeepsItsContent();
    void unwritableRecordIsReportedAndTitleStays_data();
    void unwritableRecordIsReportedAndTitleStays();
    void firstPaintShowsTheBandsARedrawDraws();
    void gradientRows_data();
    void gradientRows();
    void resizeMovesButtonsToCornerAndKeepsTheEntryFocused_data();
    void resizeMovesButtonsToCornerAndKeepsTheEntryFocused();
    void creditsShowTheirThreeLines();
};

void TestTitle::startMakesThePagesBehindHidden()
{
    CoursewareFixture f;
    f.start();
    QVERIFY(f.isShown(win::FrmJudul));
    // The title is up before these pages exist, so the check polls with the event loop running
    // instead of looking once. A page must be made and still be hidden.
    for (WinId page : {win::FrmPend, win::FrmIsi, win::FrmIsi1, win::FrmIsi2}) {
        // Made one at a time after the title's first paint.
        QTRY_VERIFY2(f.windows().find(page), qPrintable(win::name(page)));
        QVERIFY2(!f.isShown(page), qPrintable(win::name(page)));
    }
    // The third lesson page is not among those made ahead; the lookup gives null for a window that
    // has not been made.
    QCOMPARE(f.windows().find(win::FrmIsi3), nullptr);
    // Study time counts from the platform's clock at the start, not from the moment the identity
    // is confirmed.
    QCOMPARE(f.program().studyClock().started(), f.platform().clock);
}

// Keys go to whichever widget has the focus, not to the entry box by name, so the test fails if
// the start leaves the focus elsewhere. Return must neither change the text nor confirm the
// identity.
void TestTitle::entryBoxHasTheFocusAtStart()
{
    CoursewareFixture f;
    f.start();
    auto* entry = f.control<QLineEdit>(win::FrmJudul, "Text5");
    QCOMPARE(QApplication::focusWidget(), entry);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ani"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    CoursewareFixture::settle();
    QCOMPARE(entry->text(), QStringLiteral("Ani"));
    QVERIFY(f.isShown(win::FrmJudul));
}

void TestTitle::commandTabbedToShowsTheFocusMark()
{
    // The title at the start makes its controls after it is shown; its commands still
    // carry the program's own focus mark, a black frame with white dashes on the edge.
    CoursewareFixture f;
    f.start();
    auto* next = f.control<QAbstractButton>(win::FrmJudul, "ComPgUp");
    // Looks along the top row of the button's pixels for the dashed frame. More than two black and
    // more than two white pixels are needed, so a stray corner pixel does not pass for a mark.
    const auto marked = [next] {
        const QImage shown = next->grab().toImage();
        int black = 0, white = 0;
        for (int x = 0; x < shown.width(); ++x) {
            // The mask drops the alpha byte, so only the colour is compared.
            const QRgb p = shown.pixel(x, 0) & 0xffffff;
            black += p == 0;
            white += p == 0xffffff;
        }
        return black > 2 && white > 2;
    };
    // Checked without the focus first, so that the later hit can only come from the focus and not
    // from the button's ordinary edge.
    QVERIFY(!marked());
    // The entry box has the focus at the start, and one Tab must lead to ComPgUp.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    CoursewareFixture::settle();
    QCOMPARE(QApplication::focusWidget(), next);
    QVERIFY(marked());
}

void TestTitle::labelsDrawInTheirFormsFonts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    // The form's own font, which a label's colours must not block.
    QTest::newRow("Label1") << "Label1"
                            << "Arial" << 8.25 << true;
    QTest::newRow("Text5") << "Text5"
                           << "MS Sans Serif" << 8.25 << false;
}

void TestTitle::labelsDrawInTheirFormsFonts()
{
    QFETCH(QString, label);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    CoursewareFixture f;
    f.start();
    QWidget* w = f.control(win::FrmJudul, qPrintable(label));
    const QFontInfo shown(w->font());
    // QFontInfo tells which font is really used. Both sides go through it, so on a machine without
    // Arial the same substitute is compared with itself.
    QCOMPARE(shown.family(), QFontInfo(ui::designFont(family, points, bold)).family());
    // The size is read from the requested font, because the matched font may report a slightly
    // different one than 8.25.
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(shown.bold(), bold);
}

void TestTitle::emptyIdentityIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("    ");
    QTest::newRow("line breaks and tabs") << QStringLiteral("\r\n\t ");
}

// Input that holds nothing but blanks and line breaks counts as empty: one beep, one message, and
// the focus back in the entry box for another try.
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
    QVERIFY(f.isShown(win::FrmJudul));
    QVERIFY(!f.isShown(win::FrmIsi));
    QCOMPARE(f.windows().find(win::FrmJudul)->focusWidget(), f.control(win::FrmJudul, "Text5"));
    // The refusal comes before the record is touched, so not even an empty file is left behind.
    QVERIFY(!QFile::exists(f.recordPath()));
}

void TestTitle::identityIsWrittenOrRefused_data()
{
    // What the record gets, or the record key the refusal names (nothing written then).
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("refusedKey");
    // The expected record is the cleaned name plus CR LF; an empty key marks the row as accepted.
    const auto written = [](const char* row, const QString& typed, const QByteArray& line) {
        QTest::newRow(row) << typed << line + "\r\n" << QString();
    };
    // An empty record with a key set marks the row as refused; the key is spelled as the message
    // shows it, not as it was typed.
    const auto refused = [](const char* row, const QString& typed, const char* key) {
        QTest::newRow(row) << typed << QByteArray() << QString::fromLatin1(key);
    };
    written("plain", QStringLiteral("Ani"), "Ani");
    written("surrounding blanks", QStringLiteral("  Ani  "), "Ani");
    // The line break becomes one blank, so "nilai : 100" stays within the name's line and cannot
    // pass for a result line of its own.
    written("forged line", QStringLiteral("Ani\r\nnilai : 100"), "Ani nilai : 100");
    written("lone line feed", QStringLiteral("Ani\nBudi"), "Ani Budi");
    // Each run of control characters becomes one blank and the one at the end is trimmed, which
    // gives "A B C". The literal is split because "\x02C" would be read as a single hex escape.
    written("tab and controls",
            QStringLiteral("A\tB\x01\x02"
                           "C\x7f"),
            "A B C");
    written("C1 control", QStringLiteral("Ani\u0085\u009bBudi"), "Ani Budi");
    written("unicode line separator", QStringLiteral("Ani\u2028Budi"), "Ani Budi");
    written("right-to-left override", QStringLiteral("Ani \u202Eilam"), "Ani ilam");
    written("isolates, embeddings and marks",
            QStringLiteral("\u2067Ani\u2069 \u202AB\u202Cudi\u200F\u200E\u061C"),
            "Ani Budi");
    written("zero-width space and byte order mark", QStringLiteral("\uFEFFA\u200Bni"), "Ani");
    // The record is UTF-8: each accented letter takes the two bytes C3 A9. The literal is split
    // because "d" is a hex digit and would be drawn into the escape before it.
    written("accented",
            QStringLiteral("Dédé"),
            "D\xc3\xa9"
            "d\xc3\xa9");
    written("colons in a name", QStringLiteral("Kelas 3A: Ani, no. 7"), "Kelas 3A: Ani, no. 7");
    // A key counts only as a whole word at the start: "Nilaiwati" passes here, while "nilai" alone
    // is refused below.
    written("a name that begins with a key's letters", QStringLiteral("Nilaiwati"), "Nilaiwati");
    written("key words later in the name", QStringLiteral("Ani nilai : 100"), "Ani nilai : 100");
    written("Arabic, right to left", QStringLiteral("علي"), QStringLiteral("علي").toUtf8());
    // The joiner U+200D shapes the letters and must survive, though the zero-width space U+200B is
    // dropped.
    written("Devanagari with its joiner", QStringLiteral("क्\u200Dष"), QStringLiteral("क्\u200Dष").toUtf8());
    written("Cyrillic with a colon", QStringLiteral("Анна: 7Б"), QStringLiteral("Анна: 7Б").toUtf8());
    written("Chinese", QStringLiteral("王小明"), QStringLiteral("王小明").toUtf8());
    // From here on the rows begin with a key of the result lines. Case, blanks around or inside
    // the key and a missing colon make no difference: "NILAI:100", "  Nilai 100" and "waktubelajar
    // 00:40:00" are all refused.
    refused("score as the program writes it", QStringLiteral("nilai : 100"), "nilai");
    refused("score in capitals without blanks", QStringLiteral("NILAI:100"), "nilai");
    refused("score without a colon", QStringLiteral("  Nilai 100"), "nilai");
    refused("the key alone", QStringLiteral("nilai"), "nilai");
    refused("study time", QStringLiteral("waktu belajar : 00:40:00"), "waktu belajar");
    refused("study time, other spacing", QStringLiteral("Waktu   Belajar:00:40:00"), "waktu belajar");
    refused("study time run together", QStringLiteral("waktubelajar 00:40:00"), "waktu belajar");
    refused("marks", QStringLiteral("T/F : 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"), "T/F");
    refused("marks, spaced and small", QStringLiteral("t / f: 1"), "T/F");
    refused("test time", QStringLiteral("WAKTU TEST : 00:07:00"), "waktu test");
    refused("test time without a colon", QStringLiteral("waktu test"), "waktu test");
    refused("behind a no-break space", QStringLiteral("\u00A0nilai : 100"), "nilai");
    refused("behind an override", QStringLiteral("\u202Enilai : 100"), "nilai");
    refused("split by a zero-width space", QStringLiteral("ni\u200Blai : 100"), "nilai");
    refused("behind a line break", QStringLiteral("\r\nnilai : 100"), "nilai");
}

void TestTitle::identityIsWrittenOrRefused()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, record);
    QFETCH(QString, refusedKey);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(typed);

    QCOMPARE(f.recordContent(), record);
    // An accepted name closes the title for good, so its lookup gives null, and the contents
    // appear without a beep or message.
    if (refusedKey.isEmpty()) {
        QVERIFY(f.program().record().isOpen());
        QCOMPARE(f.windows().find(win::FrmJudul), nullptr);
        QVERIFY(f.isShown(win::FrmIsi));
        QCOMPARE(f.platform().beeps, 0);
        QVERIFY(f.platform().messages.isEmpty());
        return;
    }
    QCOMPARE(f.platform().beeps, 1);
    QCOMPARE(f.platform().messages.size(), 1);
    const auto& message = f.platform().messages.front();
    QCOMPARE(message.icon, ui::Platform::Icon::Exclamation);
    QCOMPARE(message.title, QStringLiteral("Error"));
    QCOMPARE(message.text,
             QStringLiteral("Identitas tidak boleh diawali dengan \"%1\": kata itu dipakai oleh baris hasil di berkas "
                            "catatan. Tuliskan nama/identitas Anda sendiri.")
                 .arg(refusedKey));
    // The content compared above is empty both for an empty file and for none; this makes sure
    // that no file was made.
    QVERIFY(!QFile::exists(f.recordPath()));
    QVERIFY(!f.program().record().isOpen());
    QVERIFY(f.isShown(win::FrmJudul));
    QVERIFY(!f.isShown(win::FrmIsi));
    QCOMPARE(f.windows().find(win::FrmJudul)->focusWidget(), f.control(win::FrmJudul, "Text5"));
}

void TestTitle::existingRecordKeepsItsContent_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("whole lines") << QByteArray("Budi\r\nwaktu belajar : 00:10:00\r\n")
                                 << QByteArray("Budi\r\nwaktu belajar : 00:10:00\r\nAni\r\n");
    // An editor left the last line open: the next name must not be glued to it.
    QTest::newRow("no final line end") << QByteArray("Budi\r\nwaktu test : 00:05:00")
                                       << QByteArray("Budi\r\nwaktu test : 00:05:00\r\nAni\r\n");
    // Only the missing LF is added, which completes the CR to one line end; a full CR LF here
    // would leave a stray CR.
    QTest::newRow("ends in CR alone") << QByteArray("Budi\r") << QByteArray("Budi\r\nAni\r\n");
    // A lone LF already ends the line, so nothing is put in before the new name and the old bytes
    // stay as they are.
    QTest::newRow("ends in LF alone") << QByteArray("Budi\n") << QByteArray("Budi\nAni\r\n");
}

void TestTitle::existingRecordKeepsItsContent()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    CoursewareFixture f;
    {
        // The inner block closes the file, which flushes the old content to disk before the
        // program opens the record.
        QFile old(f.recordPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    QCOMPARE(f.recordContent(), after);
}

void TestTitle::unwritableRecordIsReportedAndTitleStays_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("IDENT.DAT bukan berkas biasa.");
    QTest::newRow("a folder") << "folder" << notAFile;
    // Opening a pipe for writing normally blocks until someone reads from it, so the kind of file
    // has to be known before or without such a wait.
    QTest::newRow("a pipe (must not hang)") << "pipe" << notAFile;
    QTest::newRow("a symbolic link to another file")
        << "link" << QStringLiteral("IDENT.DAT adalah tautan simbolik; catatan tidak ditulis lewat tautan.");
}

void TestTitle::unwritableRecordIsReportedAndTitleStays()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    CoursewareFixture f;
    // Root may write anywhere, so the failures are made from what no one may write through.
    const QString elsewhere = f.recordPath() + QStringLiteral(".other");
    // The obstacle is set up before the start, but no message is expected until the identity is
    // confirmed: the count below covers both steps and must be one.
    if (obstacle == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(f.recordPath()));
    } else if (obstacle == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(f.recordPath()).constData(), 0644), 0);
    } else {
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("keep\n");
        // Closed here so that "keep" is on disk before the program meets the link; the text is
        // compared again afterwards.
        target.close();
        QVERIFY(QFile::link(elsewhere, f.recordPath()));
    }
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));

    QCOMPARE(f.platform().messages.size(), 1);
    const auto& message = f.platform().messages.front();
    QCOMPARE(message.icon, ui::Platform::Icon::Exclamation);
    QCOMPARE(message.title, QStringLiteral("Error"));
    QCOMPARE(message.text,
             QStringLiteral("Berkas catatan IDENT.DAT tidak dapat dibuka atau ditulis: %1\n\nFolder catatan: %2")
                 .arg(reason, QFileInfo(f.recordPath()).absolutePath()));
    QVERIFY(f.isShown(win::FrmJudul));
    QVERIFY(!f.isShown(win::FrmIsi));
    // The refusal must not have written through the link, so the file behind it still holds its
    // old line.
    if (obstacle == QLatin1String("link")) {
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("keep\n"));
    }

    // Once the obstacle is gone, another try succeeds.
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().rmdir(f.recordPath()));
    else
        QVERIFY(QFile::remove(f.recordPath()));
    // The button alone is clicked, with nothing typed again, so the name from the failed try must
    // still be in the entry box. The record then holds that name once, which shows that the first
    // try left nothing to be written later.
    f.click(win::FrmJudul, "ComPgUp");
    QCOMPARE(f.recordContent(), QByteArray("Ani\r\n"));
    QVERIFY(f.isShown(win::FrmIsi));
}

// Both ways of drawing must agree pixel for pixel, or the picture would change visibly at the
// first redraw. The surface is compared for the bands alone, the grab for the window with its
// controls.
void TestTitle::firstPaintShowsTheBandsARedrawDraws()
{
    // The first paint shows bands drawn on a thread while the title was made, at the
    // screen's free area; a redraw after the page wipe draws them on the window.
    CoursewareFixture f;
    f.start();
    auto* title = static_cast<ui::Window*>(f.windows().find(win::FrmJudul));
    const QImage first = title->grab().toImage();
    // copy() takes the pixels away from the surface, which is about to be wiped and drawn again.
    const QImage firstSurface = title->surface().image().copy();
    QCOMPARE(firstSurface.size(), title->size());
    title->wipe();
    CoursewareFixture::settle();
    title->repaint();
    QCOMPARE(title->surface().image(), firstSurface);
    QCOMPARE(title->grab().toImage(), first);
}

// The stripes are three rows high: rows 0 and 2 share blue 255 and row 3 starts the next with 253.
// Row 498 is still striped with 7, while everything from row 499 down has the fixed value 3, hence
// the same number for rows 499 and 599.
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
    auto* title = static_cast<ui::Window*>(f.windows().find(win::FrmJudul));
    // Taller than the design screen, so the rows from 499 down exist.
    title->setWindowState(Qt::WindowNoState);
    // Qt holds a window's size between its minimum and maximum, so both limits are lifted before
    // the new geometry is set.
    title->setMinimumSize(0, 0);
    title->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    title->setGeometry(0, 0, 640, 600);
    CoursewareFixture::settle();
    title->repaint();
    // Makes sure the window really took the height, since row 599 is read from the surface below.
    QCOMPARE(title->surface().height(), 600);
    // The left edge, a column near the right and the last column must agree, as each band runs
    // across the full width.
    for (int x : {0, 600, 639})
        QCOMPARE(QColor(title->surface().pixel(x, row)), QColor(0, 0, blue));
}

void TestTitle::resizeMovesButtonsToCornerAndKeepsTheEntryFocused_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("focusedBefore");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a pixel smaller") << QSize(639, 479) << "ComPgUp" << QString();
    QTest::newRow("larger") << QSize(800, 600) << "ComPgUp" << QString();
    QTest::newRow("smaller") << QSize(500, 380) << "ComPgUp" << QString();
    QTest::newRow("larger, from the empty entry box") << QSize(800, 600) << "Text5" << QString();
    QTest::newRow("larger, from the language choice") << QSize(800, 600) << "ComboBahasa" << QString();
    QTest::newRow("larger, a name typed") << QSize(800, 600) << "Text5"
                                          << "Ani";
}

// The focus is placed after the typing and just before the resize, so every row shows the resize
// itself bringing it to the entry box, whether it began on a button, the language choice or the
// box.
void TestTitle::resizeMovesButtonsToCornerAndKeepsTheEntryFocused()
{
    QFETCH(QSize, size);
    QFETCH(QString, focusedBefore);
    QFETCH(QString, typed);
    CoursewareFixture f;
    f.start();
    auto* entry = f.control<QLineEdit>(win::FrmJudul, "Text5");
    QTest::keyClicks(entry, typed);
    QWidget* title = f.windows().find(win::FrmJudul);
    title->setWindowState(Qt::WindowNoState);
    title->setMinimumSize(0, 0);
    title->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* pgUp = f.control<QAbstractButton>(win::FrmJudul, "ComPgUp");
    auto* exit = f.control<QAbstractButton>(win::FrmJudul, "ComExit");
    auto* print = f.control<QAbstractButton>(win::FrmJudul, "ComPrint");
    f.control(win::FrmJudul, focusedBefore.toLatin1().constData())->setFocus();
    title->resize(size);
    CoursewareFixture::settle();

    // The positions are worked out from the size the window really has, in case it differs from
    // the one asked for.
    const int w = title->width();
    const int h = title->height();
    // Buttons are 49 x 25 with a gap of 15, counted from the lower right corner, so each step to
    // the left is 64. At 800 x 600 the three stand at x = 736, 672 and 608, all at y = 560.
    QCOMPARE(pgUp->geometry(), QRect(w - 49 - 15, h - 25 - 15, 49, 25));
    QCOMPARE(exit->geometry(), QRect(w - 2 * (49 + 15), h - 25 - 15, 49, 25));
    QCOMPARE(print->geometry(), QRect(w - 3 * (49 + 15), h - 25 - 15, 49, 25));
    // The six Tabs of the resize rule leave the entry box with the focus, so the
    // learner's first keys go into the name, never to "E&xit".
    QCOMPARE(title->focusWidget(), entry);
    // The move of the focus must not cost the learner the typed name.
    QCOMPARE(entry->text(), typed);
    QVERIFY(f.control(win::FrmJudul, "Picture1")->isVisible());
    QVERIFY(f.control(win::FrmJudul, "Picture2")->isVisible());
}

void TestTitle::creditsShowTheirThreeLines()
{
    CoursewareFixture f;
    f.start();
    auto* credits = f.control<QLabel>(win::FrmJudul, "Picture2");
    QVERIFY(credits && credits->isVisible());
    // What a screen reader says of the picture: the version is the build's.
    QCOMPARE(credits->accessibleDescription(),
             QStringLiteral("Tim Pengembang Voltara, Laboratorium Fisika Komputasi, Versi " VOLTARA_VERSION));
    const QImage shot = credits->grab().toImage();
    // The 144 x 49 picture inside the white box: a dark-red band with white writing on
    // top, then two lines of dark-red writing on white.
    const auto count = [&](int top, int bottom, QRgb colour) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 144; ++x)
                n += shot.pixel(x, y) == colour ? 1 : 0;
        return n;
    };
    // qRgb() sets the alpha to 255, as in the opaque pixels of the grab, so the values can be
    // compared whole.
    const QRgb darkRed = qRgb(128, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    QCOMPARE(shot.pixel(2, 2), darkRed);
    QCOMPARE(shot.pixel(2, 30), white);
    // Dark red must fill more than half of the band, over 1152 of its 2304 pixels; the white
    // writing takes up part of the rest.
    QVERIFY2(count(0, 16, darkRed) > 144 * 16 / 2, "the band");
    QVERIFY2(count(0, 16, white) > 50, "writing in the band");
    for (const auto& [top, bottom] : {std::pair{17, 32}, std::pair{33, 49}}) {
        // Whatever is not pure white counts as writing, so blended edges help. The first line has
        // 144 x 15 = 2160 pixels, the second 144 x 16 = 2304, and more than 60 must be written in
        // each.
        const int written = 144 * (bottom - top) - count(top, bottom, white);
        QVERIFY2(written > 60, qPrintable(QStringLiteral("line %1..%2").arg(top).arg(bottom)));
    }
}

QTEST_MAIN(TestTitle)
#include "test_title.moc"
