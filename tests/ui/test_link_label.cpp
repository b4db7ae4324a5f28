// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The label's pixels on a white page, at the screen's density.
QImage drawn(QLabel& label, qreal density);

// Counts the paints a widget gets.
class Paints : public QObject {
public:
    // The filter is not owned by the widget. It must be installed before the page can paint, or
    // the first paint goes uncounted.
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    // Counts paint events from whatever source, those sent by render() as well as those that reach
    // the screen.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        // False passes the event on, so the widget still paints; true would swallow the paint
        // being counted.
        return false;
    }
};

// Renders the label off screen, which works for a label that is hidden or whose page has not been
// shown, so two labels can be compared without a screen grab.
QImage drawn(QLabel& label, qreal density)
{
    // The size is in device pixels, rounded to whole ones: a 41 x 17 label at 2.25 is 92.25 x
    // 38.25, which makes a 92 x 38 image.
    QImage image((QSizeF(label.size()) * density).toSize(), QImage::Format_RGB32);
    // Set before rendering, so that the painter scales the label's own coordinates up to the
    // device pixels.
    image.setDevicePixelRatio(density);
    // A new QImage holds uninitialised pixels; without the fill, two equal drawings could compare
    // as different.
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

}  // namespace

// A label sized to its text has the box adjustSize() gives it: the question pages lay
// their second parts against that box, and a box a pixel off moves an exponent. A label
// that takes the focus draws its one line of text itself, exactly as the toolkit's label
// draws it.
class TestLinkLabel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these by name: the _data slot fills a table, then the slot without the suffix
    // runs once for each row. Renaming one of them alone breaks the pair.
    void fitsLikeAdjustSize_data();
    void fitsLikeAdjustSize();
    void drawsAsLabel_data();
    void drawsAsLabel();
    void richTextPaintsOnce_data();
    void richTextPaintsOnce();
};

void TestLinkLabel::fitsLikeAdjustSize_data()
{
    // QFETCH finds a column by this name and type, and a row streams its values in column order.
    // "option, underlined" therefore reads as sans, 9.75 points, underlined, its text, takes the
    // focus, does not wrap.
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("wrap");

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("Times New Roman");
    QTest::newRow("option, underlined") << sans << 9.75 << true << QStringLiteral("2,5 x 10") << true << false;
    QTest::newRow("exponent") << sans << 8.25 << false << QStringLiteral("-20") << true << false;
    // The run of blanks counts in the width; a fit that collapsed it would come out narrower than
    // adjustSize().
    QTest::newRow("gap for an exponent") << sans << 9.75 << true << QStringLiteral("1,6 x 10     C") << true << false;
    QTest::newRow("pi sign") << serif << 9.75 << false << QString(QChar(0x03c0)) << true << false;
    QTest::newRow("leading blanks") << sans << 9.75 << true << QStringLiteral("  m v") << true << false;
    QTest::newRow("ampersand") << sans << 8.25 << false << QStringLiteral("q & B") << true << false;
    QTest::newRow("empty") << sans << 9.75 << true << QString() << true << false;
    QTest::newRow("large") << serif << 24.0 << true << QStringLiteral("vx") << true << false;
    // Not laid out as a document, or not on one line: adjustSize() itself.
    QTest::newRow("no focus") << sans << 9.75 << true << QStringLiteral("2,5 x 10") << false << false;
    // No text format is set on these labels, so the tags alone make QLabel's automatic detection
    // treat this as rich text.
    QTest::newRow("rich text") << sans << 9.75 << false << QStringLiteral("10<sup>-20</sup> g") << true << false;
    QTest::newRow("wrapped") << sans << 9.75 << false << QStringLiteral("a few words that wrap somewhere") << true
                             << true;
}

void TestLinkLabel::fitsLikeAdjustSize()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(bool, underline);
    QFETCH(QString, text);
    QFETCH(bool, focus);
    QFETCH(bool, wrap);

    QWidget page;
    ui::LinkLabel adjusted(&page);
    ui::LinkLabel fitted(&page);
    // Both labels get identical settings in the same order, so a difference in the result can come
    // only from the two ways of sizing.
    for (ui::LinkLabel* label : {&adjusted, &fitted}) {
        QFont font = ui::designFont(face, points);
        font.setUnderline(underline);
        label->setFont(font);
        label->setText(text);
        label->setWordWrap(wrap);
        label->setFocusPolicy(focus ? Qt::TabFocus : Qt::NoFocus);
        // The same small box for both to start from. The comparison takes in the position too, so
        // a fit that moved the label differently from adjustSize() fails as well.
        label->setGeometry(12, 30, 5, 5);
    }
    adjusted.adjustSize();
    ui::fitToText(fitted);
    QCOMPARE(fitted.geometry(), adjusted.geometry());
}

void TestLinkLabel::drawsAsLabel_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("text");
    // Held as an int, so rows giving a bare Qt flag cast it: Qt Test requires a streamed value to
    // have exactly the column's type.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");  // none: fitted to the text

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("Times New Roman");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("option") << sans << 9.75 << true << QStringLiteral("2,5 x 10") << left << QSize();
    QTest::newRow("blanks for an exponent")
        << sans << 9.75 << true << QStringLiteral("1,6 x 10     C  ") << left << QSize();
    QTest::newRow("exponent") << sans << 8.25 << false << QStringLiteral("-20") << left << QSize();
    QTest::newRow("pi sign") << serif << 9.75 << false << QString(QChar(0x03c0)) << left << QSize();
    QTest::newRow("ampersand") << sans << 8.25 << false << QStringLiteral("q & B") << left << QSize();
    QTest::newRow("large") << serif << 24.0 << true << QStringLiteral("vx") << left << QSize();
    QTest::newRow("taller box") << sans << 9.75 << true << QStringLiteral("E = v B") << left << QSize(90, 31);
    QTest::newRow("narrower box") << sans << 9.75 << true << QStringLiteral("a longer option") << left << QSize(40, 12);
    QTest::newRow("centred") << sans << 9.75 << false << QStringLiteral("B") << int(Qt::AlignCenter) << QSize(45, 30);
    QTest::newRow("right, bottom") << serif << 12.0 << true << QStringLiteral("q v")
                                   << int(Qt::AlignRight | Qt::AlignBottom) << QSize(61, 33);
    // One-pixel steps in height, so that rounding of the text's place against the bottom edge
    // shows in at least one row.
    for (int height : {14, 15, 16, 17})
        QTest::addRow("bottom, %d high", height) << sans << 8.25 << true << QStringLiteral("-19")
                                                 << int(Qt::AlignLeft | Qt::AlignBottom) << QSize(30, height);
    // Centring halves the spare height. Consecutive heights make that spare alternately odd and
    // even, so for a text of whole-pixel height every second row leaves half a pixel to round.
    for (int height : {16, 17, 18, 19})
        QTest::addRow("centred, %d high", height) << serif << 9.75 << true << QStringLiteral("m v")
                                                  << int(Qt::AlignHCenter | Qt::AlignVCenter) << QSize(41, height);
    QTest::newRow("top") << sans << 9.75 << false << QStringLiteral("m v") << int(Qt::AlignLeft | Qt::AlignTop)
                         << QSize(50, 29);
    // Drawn by the toolkit's label itself.
    QTest::newRow("rich text") << sans << 9.75 << false << QStringLiteral("10<sup>-20</sup> g") << left << QSize();
    QTest::newRow("two lines") << sans << 9.75 << true << QStringLiteral("one\ntwo") << left << QSize();
}

void TestLinkLabel::drawsAsLabel()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(bool, underline);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QSize, size);

    QWidget page;
    QLabel plain(&page);
    ui::LinkLabel link(&page);
    // The cast gives both entries one pointer type, without which the braced list has no type to
    // deduce.
    for (QLabel* label : {&plain, static_cast<QLabel*>(&link)}) {
        QFont font = ui::designFont(face, points);
        font.setUnderline(underline);
        label->setFont(font);
        label->setText(text);
        label->setAlignment(Qt::Alignment(alignment));
        label->setFocusPolicy(Qt::TabFocus);
        // Works on a copy of the label's palette, changing two roles. Red text shows up a drawing
        // that ignores the palette and falls back to black.
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        red.setColor(QPalette::Window, Qt::white);
        label->setPalette(red);
        label->setAutoFillBackground(true);
        label->move(7, 9);
        // A default QSize is -1 x -1 and so invalid, which is how a row asks for fitting; QSize(0,
        // 0) would count as a real size.
        if (size.isValid())
            label->resize(size);
        else
            ui::fitToText(*label);
    }
    // Each density differs from the one before it, so a line kept from 2.25 and wrongly reused at
    // 1.5 fails the first comparison there.
    for (qreal density : {1.0, 2.25, 1.5}) {
        const QImage expected = drawn(plain, density);
        const QImage actual = drawn(link, density);
        QCOMPARE(actual, expected);
        // Again from the line it keeps.
        QCOMPARE(drawn(link, density), expected);
    }
}

void TestLinkLabel::richTextPaintsOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shownFirst");
    const QString question = QStringLiteral(
        "Sebuah muatan positif mula-mula diam di titik asal, di dalam medan listrik "
        "E<span style=\"font-size:11.8pt; vertical-align:sub\">x</span> dan medan magnet B<sub>z</sub> yang "
        "arahnya seperti pada gambar.");
    // A page made to go on screen at once is shown before its labels are complete.
    QTest::newRow("laid out when shown") << question << false;
    // This row calls show() before layOutWhenShown(), the other two after it, so the single paint
    // is required in either order.
    QTest::newRow("shown before") << question << true;
    QTest::newRow("exponent") << QStringLiteral("10<sup>-20</sup> g") << false;
}

// A question's words in rich text are painted once when their page comes on screen,
// with the pixels the toolkit's label gives them; a label laying its document out inside
// its paint asks for a second paint of the same pixels.
void TestLinkLabel::richTextPaintsOnce()
{
    QFETCH(QString, text);
    QFETCH(bool, shownFirst);

    QWidget page;
    page.resize(300, 160);
    QLabel question(&page);
    QLabel plain(&page);
    for (QLabel* label : {&question, &plain}) {
        label->setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 9.75));
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setText(text);
        label->setGeometry(8, 8, 240, 99);
    }
    // It has the same box as the question and lies above it as the later sibling. Hidden before
    // the page is shown, it stays hidden, yet drawn() can still render it.
    plain.hide();
    Paints paints(question);
    if (shownFirst) {
        page.show();
        ui::layOutWhenShown(question);
    } else {
        ui::layOutWhenShown(question);
        page.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Runs the event loop until the first paint arrives, since exposure of the window alone does
    // not prove that the label has painted.
    QTRY_VERIFY(paints.count > 0);
    // Leaves time for a second paint requested during the first; comparing the count at once would
    // miss it.
    QTest::qWait(50);
    // Must stay ahead of the drawn() calls: render() sends the question a paint event that the
    // filter counts too, so the count would no longer be 1.
    QCOMPARE(paints.count, 1);
    for (qreal density : {1.0, 2.25, 1.5})
        QCOMPARE(drawn(question, density), drawn(plain, density));
}

// Supplies main() with the QApplication that widgets need. The .moc include belongs after the
// class, because Q_OBJECT is used in a source file here rather than in a header.
QTEST_MAIN(TestLinkLabel)
#include "test_link_label.moc"
