// The page frame and the page sequence: each command hides, closes and shows exactly
// the windows it should, and the introduction page never appears without its
// paragraphs.
#include "CoursewareFixture.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using testing::CoursewareFixture;
using ui::WinId;

Q_DECLARE_METATYPE(ui::WinId)

namespace {
struct Click {
    WinId window;
    const char* control;
};
using Path = QList<Click>;
using Windows = QList<WinId>;
}  // namespace

Q_DECLARE_METATYPE(Path)
Q_DECLARE_METATYPE(Windows)

class TestPageSequence : public QObject {
    Q_OBJECT
private slots:
    void commandsLeaveTheRightWindows_data();
    void commandsLeaveTheRightWindows();
    void pageFrameReadsAsDesigned_data();
    void pageFrameReadsAsDesigned();
    void repaintPutsButtonRowBackInTheCorner_data();
    void repaintPutsButtonRowBackInTheCorner();
    void wipeWhitensUntilNextRepaint();
    void testFromConclusionWritesNoStudyTime();
    void printFailureIsReported();
};

void TestPageSequence::commandsLeaveTheRightWindows_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<Windows>("shown");
    QTest::addColumn<Windows>("hidden");  // open but not visible
    QTest::addColumn<Windows>("closed");
    QTest::addColumn<bool>("paragraphs");

    const Click contentsNext{WinId::FrmIsi, "ComPgUp"};
    const Click pendNext{WinId::FrmPend, "ComPgUp"};
    const Click isi1Next{WinId::FrmIsi1, "ComPgUp"};
    const Click isi2Next{WinId::FrmIsi2, "ComPgUp"};

    QTest::newRow("contents >") << Path{contentsNext} << Windows{WinId::FrmIsi, WinId::FrmPend} << Windows{}
                                << Windows{WinId::FrmJudul} << true;
    QTest::newRow("page 1 >") << Path{contentsNext, pendNext}
                              << Windows{WinId::FrmIsi, WinId::FrmPend, WinId::FrmIsi1} << Windows{} << Windows{}
                              << false;
    QTest::newRow("page 1 <") << Path{contentsNext, {WinId::FrmPend, "ComPgDn"}} << Windows{WinId::FrmIsi}
                              << Windows{WinId::FrmPend} << Windows{} << false;
    QTest::newRow("page 1 Isi") << Path{contentsNext, {WinId::FrmPend, "ComIsi"}}
                                << Windows{WinId::FrmIsi, WinId::FrmPend} << Windows{} << Windows{} << true;
    QTest::newRow("page 1 >, page 2 <") << Path{contentsNext, pendNext, {WinId::FrmIsi1, "ComPgDn"}}
                                        << Windows{WinId::FrmPend} << Windows{WinId::FrmIsi1} << Windows{} << true;
    QTest::newRow("page 1 >, page 2 Isi, Pendahuluan")
        << Path{contentsNext, pendNext, {WinId::FrmIsi1, "ComIsi"}, {WinId::FrmIsi, "LabHal1"}}
        << Windows{WinId::FrmIsi, WinId::FrmPend} << Windows{WinId::FrmIsi1} << Windows{} << true;
    QTest::newRow("page 2 >") << Path{contentsNext, pendNext, isi1Next} << Windows{WinId::FrmIsi2}
                              << Windows{WinId::FrmIsi1} << Windows{} << false;
    QTest::newRow("page 3 >") << Path{contentsNext, pendNext, isi1Next, isi2Next}
                              << Windows{WinId::FrmIsi2, WinId::FrmIsi3} << Windows{WinId::FrmIsi1} << Windows{}
                              << false;
    QTest::newRow("page 3 <") << Path{contentsNext, pendNext, isi1Next, {WinId::FrmIsi2, "ComPgDn"}}
                              << Windows{WinId::FrmIsi1} << Windows{WinId::FrmIsi2} << Windows{} << false;
    QTest::newRow("page 3 Isi") << Path{contentsNext, pendNext, isi1Next, {WinId::FrmIsi2, "ComIsi"}}
                                << Windows{WinId::FrmIsi, WinId::FrmIsi2} << Windows{WinId::FrmIsi1} << Windows{}
                                << false;
    QTest::newRow("page 4 <") << Path{contentsNext, pendNext, isi1Next, isi2Next, {WinId::FrmIsi3, "ComPgDn"}}
                              << Windows{WinId::FrmIsi2} << Windows{WinId::FrmIsi1} << Windows{WinId::FrmIsi3}
                              << false;
    QTest::newRow("page 4 &Isi") << Path{contentsNext, pendNext, isi1Next, isi2Next, {WinId::FrmIsi3, "ComIsi"}}
                                 << Windows{WinId::FrmIsi, WinId::FrmIsi3} << Windows{WinId::FrmIsi1} << Windows{}
                                 << false;
    QTest::newRow("page 4 &Test") << Path{contentsNext, pendNext, isi1Next, isi2Next, {WinId::FrmIsi3, "ComPgUp"}}
                                  << Windows{WinId::FrmIsi, WinId::FrmPend} << Windows{}
                                  << Windows{WinId::FrmIsi1, WinId::FrmIsi2, WinId::FrmIsi3} << false;
}

void TestPageSequence::commandsLeaveTheRightWindows()
{
    QFETCH(Path, path);
    QFETCH(Windows, shown);
    QFETCH(Windows, hidden);
    QFETCH(Windows, closed);
    QFETCH(bool, paragraphs);
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    for (const Click& click : path)
        f.click(click.window, click.control);

    for (WinId id : shown)
        QVERIFY2(f.isShown(id), ui::windowName(id));
    for (WinId id : hidden) {
        QVERIFY2(f.windows().find(id), ui::windowName(id));
        QVERIFY2(!f.isShown(id), ui::windowName(id));
    }
    for (WinId id : closed)
        QVERIFY2(!f.windows().find(id), ui::windowName(id));
    for (const char* paragraph : ui::kPendParagraphs)
        QVERIFY2(!f.control(WinId::FrmPend, paragraph)->isHidden() == paragraphs, paragraph);
}

void TestPageSequence::pageFrameReadsAsDesigned_data()
{
    QTest::addColumn<WinId>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("pageNumber");
    QTest::addColumn<int>("pageNumberLeft");
    QTest::addColumn<QStringList>("buttons");  // left to right
    const QString lesson = QStringLiteral("Gerak muatan dalam medan seragam");
    const QStringList row{"&Print", "Isi", "E&xit", " <", " >"};
    QTest::newRow("FrmPend") << WinId::FrmPend << "Pendahuluan" << " 1" << 584 << row;
    QTest::newRow("FrmIsi1") << WinId::FrmIsi1 << lesson << " 2" << 576 << row;
    QTest::newRow("FrmIsi2") << WinId::FrmIsi2 << lesson << "3" << 568 << row;
    QTest::newRow("FrmIsi3") << WinId::FrmIsi3 << lesson << "4" << 592
                             << QStringList{"&Print", "&Isi", "E&xit", " <", "&Test"};
    QTest::newRow("FrmIsi") << WinId::FrmIsi << "Daftar Isi" << QString() << 0
                            << QStringList{"&Print", "E&xit", " >"};
    QTest::newRow("FrmJudul") << WinId::FrmJudul << "Program Visualisasi 3-D" << QString() << 0
                              << QStringList{"&Print", "E&xit", " >"};
}

void TestPageSequence::pageFrameReadsAsDesigned()
{
    QFETCH(WinId, page);
    QFETCH(QString, caption);
    QFETCH(QString, pageNumber);
    QFETCH(int, pageNumberLeft);
    QFETCH(QStringList, buttons);
    CoursewareFixture f;
    f.start();
    f.windows().show(page);
    CoursewareFixture::settle();
    QWidget* w = f.windows().find(page);
    QCOMPARE(w->windowTitle(), caption);
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto* number = w->findChild<QLabel*>(QStringLiteral("LabelHal"));
    QCOMPARE(number != nullptr, !pageNumber.isNull());
    if (number) {
        QCOMPARE(number->text(), pageNumber);
        QCOMPARE(number->geometry(), QRect(pageNumberLeft, 8, 17, 17));
    }
    QList<QAbstractButton*> visible;
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible())
            visible.append(b);
    std::sort(visible.begin(), visible.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList captions;
    for (auto* b : visible) {
        captions.append(b->text());
        QCOMPARE(b->size(), QSize(49, 25));
    }
    QCOMPARE(captions, buttons);
}

void TestPageSequence::repaintPutsButtonRowBackInTheCorner_data()
{
    QTest::addColumn<WinId>("page");
    QTest::newRow("FrmIsi") << WinId::FrmIsi;
    QTest::newRow("FrmPend") << WinId::FrmPend;
    QTest::newRow("FrmIsi1") << WinId::FrmIsi1;
    QTest::newRow("FrmIsi3") << WinId::FrmIsi3;
}

void TestPageSequence::repaintPutsButtonRowBackInTheCorner()
{
    QFETCH(WinId, page);
    CoursewareFixture f;
    f.start();
    f.windows().show(page);
    CoursewareFixture::settle();
    QWidget* w = f.windows().find(page);
    auto* next = w->findChild<QAbstractButton*>(QStringLiteral("ComPgUp"));
    auto* print = w->findChild<QAbstractButton*>(QStringLiteral("ComPrint"));
    next->move(0, 0);
    print->move(0, 0);
    w->repaint();
    QCOMPARE(next->geometry().bottomRight() + QPoint(1, 1), QPoint(w->width() - 15, w->height() - 15));
    QCOMPARE(print->y(), next->y());
    QCOMPARE(print->x() % 64, (w->width() - 15 - 49) % 64);
}

void TestPageSequence::wipeWhitensUntilNextRepaint()
{
    CoursewareFixture f;
    f.start();
    auto* title = static_cast<ui::Window*>(f.windows().find(WinId::FrmJudul));
    title->repaint();
    QCOMPARE(QColor(title->surface().pixel(600, 1)), QColor(0, 0, 255));
    f.windows().wipe(WinId::FrmJudul);
    QCOMPARE(QColor(title->surface().pixel(600, 1)), QColor(Qt::white));
    const int right = std::min(title->surface().width(), 640) - 1;
    const int bottom = std::min(title->surface().height(), 480) - 1;
    QCOMPARE(QColor(title->surface().pixel(right, bottom)), QColor(Qt::white));
    title->repaint();
    QCOMPARE(QColor(title->surface().pixel(600, 1)), QColor(0, 0, 255));
}

void TestPageSequence::testFromConclusionWritesNoStudyTime()
{
    CoursewareFixture f;
    f.start();
    f.confirmIdentity(QStringLiteral("Ani"));
    f.click(WinId::FrmIsi, "LabHal4");
    f.click(WinId::FrmIsi3, "ComPgUp");
    QVERIFY(f.isShown(WinId::FrmIsi5));
    QCOMPARE(f.recordContent(), QByteArray("Ani\r\n"));
}

void TestPageSequence::printFailureIsReported()
{
    CoursewareFixture f;
    f.start();
    f.click(WinId::FrmJudul, "ComPrint");
    QCOMPARE(f.platform().printed.size(), 1);
    QCOMPARE(f.platform().printed.front().size(), f.windows().find(WinId::FrmJudul)->size());
    QVERIFY(f.platform().messages.isEmpty());

    f.platform().printerFailure = QStringLiteral("Tidak ada printer yang terpasang.");
    f.click(WinId::FrmJudul, "ComPrint");
    QCOMPARE(f.platform().printed.size(), 1);
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages.front().title, QStringLiteral("Error"));
    QVERIFY(f.platform().messages.front().text.contains(f.platform().printerFailure));
    QVERIFY(f.isShown(WinId::FrmJudul));
}

QTEST_MAIN(TestPageSequence)
#include "test_page_sequence.moc"
