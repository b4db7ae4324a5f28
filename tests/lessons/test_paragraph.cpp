// SPDX-License-Identifier: GPL-3.0-or-later
// A paragraph lays the words of other controls into its text: each sits on the line's
// baseline where the sentence has room for it, never split, never over other text.
#include "lessons/Paragraph.h"
#include "ui/LinkLabel.h"

#include <QApplication>
#include <QTest>

namespace {

// A window for one test: a paragraph at (10, 10) and two labels whose object names, Symbol and
// Link, match the {Symbol} and {Link} marks in the test texts. The window is the parent of all
// three, so it deletes them and the pointers own nothing.
struct Page {
    QWidget window;
    lessons::Paragraph* paragraph;
    QLabel* symbol;
    ui::LinkLabel* link;

    Page(const QString& text, int width)
    {
        window.resize(400, 200);
        // The white ground is neither red nor dark, so isRed() and isDark() can pick the text
        // pixels out of the picture.
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
        paragraph = new lessons::Paragraph(&window);
        paragraph->setGeometry(10, 10, width, 150);
        paragraph->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0); font: 12pt \"Times New Roman\";"));
        paragraph->setText(text);
        symbol = new QLabel(QStringLiteral("F"), &window);
        symbol->setObjectName(QStringLiteral("Symbol"));
        symbol->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0); font: bold 12pt \"Times New Roman\";"));
        link = new ui::LinkLabel(&window);
        link->setObjectName(QStringLiteral("Link"));
        link->setText(QStringLiteral("gaya yang mengarah kesamping"));
        link->setStyleSheet(QStringLiteral(
            "color: rgb(255, 0, 0); font: italic 12pt \"Times New Roman\"; text-decoration: underline;"));
        window.show();
        // Arranged last, once the labels, their texts and their fonts exist and the window is
        // shown, since the tests read the labels' places straight after construction.
        paragraph->arrange();
    }
    QImage picture() { return window.grab().toImage(); }
};

bool isRed(QColor c)
{
    // Half-blended edge pixels do not count: red mixed evenly with white is about (255, 128, 128),
    // whose green is over the limit.
    return c.red() > 160 && c.green() < 120 && c.blue() < 120;
}
bool isDark(QColor c)
{
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

}  // namespace

class TestParagraph : public QObject {
    Q_OBJECT
private slots:
    void wordSitsWhereTheSentenceLeavesRoom();
    void linkWordStaysWholeWhenTheLineIsFull_data();
    void linkWordStaysWholeWhenTheLineIsFull();
    void newLineStartsTheNextWordAtTheLeft();
};

void TestParagraph::wordSitsWhereTheSentenceLeavesRoom()
{
    Page page(QStringLiteral("Gaya {Symbol} bekerja."), 380);
    const QFontMetricsF text(page.paragraph->font());
    const QFontMetricsF bold(page.symbol->font());

    // The advance is cut to whole pixels: 37.6 would give x = 47.
    QCOMPARE(page.symbol->x(), 10 + static_cast<int>(text.horizontalAdvance(QStringLiteral("Gaya "))));
    // Top plus ascent is the baseline. y() is whole, so this holds only when the two ascents
    // differ by whole pixels.
    QCOMPARE(page.symbol->y() + bold.ascent(), 10 + text.ascent());  // one baseline
    QVERIFY(page.symbol->width() >= QFontMetrics(page.symbol->font()).horizontalAdvance(QStringLiteral("F")));
    // The sentence goes on after the word, with its blank.
    QCOMPARE(page.paragraph->readingText(), QStringLiteral("Gaya F bekerja."));
}

void TestParagraph::linkWordStaysWholeWhenTheLineIsFull_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("wide") << 380;
    QTest::newRow("word starts near the end of a line") << 260;
    QTest::newRow("narrow") << 215;
}

void TestParagraph::linkWordStaysWholeWhenTheLineIsFull()
{
    QFETCH(int, width);
    Page page(QStringLiteral("Partikel itu mendapat {Link} {Symbol} yang memenuhi hubungan berikut."), width);
    // The label is a direct child of the window, so its geometry shares the coordinates of the
    // grabbed picture as long as one unit is one device pixel.
    const QRect link = page.link->geometry();
    const QFontMetrics metrics(page.link->font());

    QVERIFY(link.height() < 2 * metrics.height());  // one line
    QVERIFY(link.left() >= 10);
    QVERIFY(link.right() <= 10 + width);
    QVERIFY(!link.intersects(page.symbol->geometry()));
    // What the learner sees: red inside the link word only, and no paragraph text under it.
    const QImage picture = page.picture();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (isRed(c)) {
                QVERIFY2(link.contains(x, y), "red outside the link word");
                ++red;
            }
            if (link.contains(x, y))
                QVERIFY2(!isDark(c), "paragraph text under the link word");
        }
    // Without this, a link that drew nothing would pass the pixel checks above.
    QVERIFY(red > 50);
}

void TestParagraph::newLineStartsTheNextWordAtTheLeft()
{
    Page page(QStringLiteral("Kesimpulan:\n{Symbol} tegak lurus."), 380);
    const QFontMetricsF text(page.paragraph->font());

    QCOMPARE(page.symbol->x(), 10);
    // The word's top lies below the first line's baseline, so it cannot be on that line.
    QVERIFY(page.symbol->y() > 10 + text.ascent());
    // One line is about one text height and two are about double, so 1.5 tells them apart.
    QCOMPARE(page.paragraph->textBounds().height() > text.height() * 1.5, true);
}

QTEST_MAIN(TestParagraph)
#include "test_paragraph.moc"
