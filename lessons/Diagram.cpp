// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Diagram.h"

#include "lessons/ChargeSymbol.h"
#include "ui/Activation.h"
#include "ui/Fonts.h"
#include "ui/Retranslate.h"

#include <QPainter>

namespace lessons {

namespace {

// Draws the axes diagrams of the notes from constant tables. Each diagram function builds its
// table on the first call and returns a reference to it. A Diagram keeps only a pointer to the
// table it is given, moves its charge symbol to the place the table names and asks for a repaint.
// Painting then goes through the table in layers: axes, arrows, arrow labels, axis labels. Before
// setDrawing is called nothing is painted.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kNavy = qRgb(0, 0, 128);

// Only force labels, such as the F of diagramB, take size 9.75; vector and axis labels share 8.25.
QFont fontFor(DiagramText::Kind kind)
{
    return kind == DiagramText::Force ? ui::designFont(QStringLiteral("MS Sans Serif"), 9.75, true)
                                      : ui::designFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void drawLine(QPainter& painter, const DiagramLine& line)
{
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
}

void drawText(QPainter& painter, const DiagramText& text)
{
    const QFont font = fontFor(text.kind);
    const QString caption = QString::fromUtf8(text.text);
    const QFontMetrics metrics(font);
    // The text's x and y are the top left corner of this box, not the baseline; a leading blank as
    // in " vx" counts towards its width.
    const QRect box(text.x, text.y, metrics.horizontalAdvance(caption), metrics.height());
    // Axis labels are drawn last and get no white box, since that could erase strokes already
    // painted.
    if (text.kind != DiagramText::Axis)
        painter.fillRect(box, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, caption);
}

}  // namespace

const DiagramDrawing& diagramA()
{
    // In each arrow the first line is the shaft and the next two are the strokes of its head, then
    // colour, pen width and label.
    static const DiagramDrawing drawing{
        {{96, 103, 186, 103}, {94, 101, 94, 16}, {94, 103, 29, 153}},
        {
            {{95, 103, 50, 137},
             {51, 138, 59, 138},
             {50, 135, 50, 127},
             kGreen,
             2,
             {44, 110, "Bz", DiagramText::Vector}},
            {{110, 52, 143, 52},
             {141, 53, 133, 61},
             {141, 51, 133, 43},
             kRed,
             1,
             {148, 38, " vx", DiagramText::Vector}},
        },
        {{96, 0, "y"}, {188, 104, " x"}, {24, 133, " z"}},
        104,
        48,
    };
    return drawing;
}

const DiagramDrawing& diagramB()
{
    static const DiagramDrawing drawing{
        {{96, 96, 186, 96}, {96, 95, 96, 10}, {96, 97, 19, 154}},
        {
            {{124, 51, 156, 51},
             {154, 52, 146, 60},
             {154, 50, 147, 41},
             kRed,
             1,
             {157, 51, " vx", DiagramText::Vector}},
            {{119, 55, 119, 87}, {111, 81, 118, 87}, {128, 81, 118, 89}, kNavy, 2, {131, 78, "F", DiagramText::Force}},
            {{114, 54, 69, 88}, {69, 87, 69, 79}, {70, 89, 78, 89}, kGreen, 2, {57, 90, "Bz", DiagramText::Vector}},
        },
        {{101, -1, "y"}, {183, 94, " x"}, {16, 134, " z"}},
        115,
        47,
    };
    return drawing;
}

const DiagramDrawing& diagramC()
{
    static const DiagramDrawing drawing{
        {{96, 152, 190, 152}, {96, 152, 96, 35}, {96, 152, 54, 183}},
        {
            {{96, 152, 96, 104},
             {96, 104, 88, 112},
             {96, 104, 104, 112},
             kBlue,
             2,
             {80, 88, "Ey", DiagramText::Vector}},
            {{142, 84, 142, 52}, {142, 52, 134, 60}, {143, 53, 151, 61}, kRed, 1, {144, 40, "vy", DiagramText::Vector}},
            {{146, 87, 178, 87},
             {177, 87, 169, 79},
             {177, 88, 169, 96},
             kRed,
             1,
             {179, 87, " vx", DiagramText::Vector}},
        },
        {{100, 32, "y"}, {181, 136, " x"}, {46, 169, " z"}},
        137,
        83,
    };
    return drawing;
}

Diagram::Diagram(QWidget* parent) : QWidget(parent)
{
    ui::keepTranslated(*this,
                       [this] { ui::presentAsPicture(*this, tr("Diagram sumbu x, y, z dengan anak panah vektor")); });
}

void Diagram::setDrawing(const DiagramDrawing& drawing)
{
    // Only the address is kept, so the drawing must outlive this widget; the static tables above
    // do.
    drawing_ = &drawing;
    if (!charge_)
        charge_ = makeChargeSymbol(this);
    // The symbol is a child and paints over the arrows: in diagramA it covers x 104 to 112 and y
    // 48 to 56, hiding the start of the vx shaft at (110, 52).
    charge_->move(drawing.chargeX, drawing.chargeY);
    update();
}

void Diagram::paintEvent(QPaintEvent*)
{
    if (!drawing_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    for (const DiagramLine& axis : drawing_->axes)
        drawLine(painter, axis);
    for (const DiagramArrow& arrow : drawing_->arrows) {
        // Flat caps end a stroke at its given points; QPen's default square cap would lengthen it
        // by half the pen width at both ends.
        painter.setPen(QPen(QColor(arrow.colour), arrow.width, Qt::SolidLine, Qt::FlatCap));
        for (const DiagramLine& line : {arrow.shaft, arrow.head1, arrow.head2})
            drawLine(painter, line);
    }
    // Labels get a pass of their own so that no later arrow is drawn across an earlier label's
    // white box.
    for (const DiagramArrow& arrow : drawing_->arrows)
        drawText(painter, arrow.label);
    for (const DiagramText& label : drawing_->axisLabels)
        drawText(painter, label);
}

}  // namespace lessons
