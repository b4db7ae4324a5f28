// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Paragraph.h"

#include <QAbstractButton>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// The caption an overlay control shows.
QString captionOf(const QWidget& control)
{
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return {};
}

}  // namespace

// Word wrap and alignment set here reach only the base label's own measures such as its size hint;
// the drawn lines come from layout_, which gets its own options in arrange().
Paragraph::Paragraph(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The shaped glyphs are kept with the lines: without them each paint shapes the whole
    // text again.
    layout_.setCacheEnabled(true);
}

// First swaps each mark for its control's caption and notes where that landed, then breaks the
// result into lines. Only after that can placeOverlay() read positions. All state is rebuilt from
// text(), so repeated calls add nothing up.
void Paragraph::arrange()
{
    ensurePolished();
    static const QRegularExpression reference(QStringLiteral(R"(\{(\w+)\})"));
    QString source = text();
    // QTextLayout does not break at a plain newline; the line separator forces a break within one
    // layout.
    source.replace(u'\n', QChar::LineSeparator);

    gaps_.clear();
    overlays_.clear();
    QList<QTextLayout::FormatRange> formats;
    layoutText_.clear();
    // End of the last mark handled, counted in source. With "a {F} b" and the caption "v", the
    // mark spans 2 to 5: "a " is copied, done becomes 5, the gap is {2, 1} and the tail gives "a v
    // b".
    qsizetype done = 0;
    for (auto match = reference.globalMatch(source); match.hasNext();) {
        const auto found = match.next();
        layoutText_ += source.mid(done, found.capturedStart() - done);
        done = found.capturedEnd();
        QWidget* control = window()->findChild<QWidget*>(found.captured(1));
        // The mark is already skipped through done, so a missing control leaves nothing in the
        // sentence.
        if (!control || control == this) {
            qWarning("paragraph %s: no control named %s", qPrintable(objectName()), qPrintable(found.captured(1)));
            continue;
        }
        // Style settings may still change the font, which is measured and copied into the format
        // below.
        control->ensurePolished();
        if (control->property("lineStart").toBool()) {
            while (layoutText_.endsWith(u' '))
                layoutText_.chop(1);
            layoutText_ += QChar::LineSeparator;
        }
        QString word = captionOf(*control);
        word.replace(u' ', QChar::Nbsp);  // one unbreakable word, blanks included
        // Counted in layoutText_, not in source, since a mark and its caption differ in length.
        Gap gap{static_cast<int>(layoutText_.size()), static_cast<int>(word.size()), control};
        QTextCharFormat format;
        format.setFont(control->font());
        format.setForeground(Qt::transparent);  // the control draws the word
        formats.append({gap.from, gap.length, format});
        gaps_.push_back(gap);
        overlays_.push_back(control);
        layoutText_ += word;
    }
    layoutText_ += source.mid(done);
    // A screen reader reads the words as they stand, the laid-in ones included.
    setAccessibleName(layoutText_.simplified());

    layout_.clearLayout();
    layout_.setText(layoutText_);
    layout_.setFont(font());
    layout_.setFormats(formats);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    const QRect box = contentsRect();
    layout_.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLeadingIncluded(true);
        // Setting the width is what breaks the line, so height() is read only afterwards.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_.endLayout();
    arranged_ = true;

    // Needs the finished lines, so it follows endLayout().
    for (const Gap& gap : gaps_)
        placeOverlay(gap);
    update();
}

// Sets the control's baseline on the line's. With the line at y 20, ascent 12 and a shift of 3,
// the baseline is 35; a control font with ascent 10 then puts the top at 25.
void Paragraph::placeOverlay(const Gap& gap)
{
    const QTextLine line = layout_.lineForTextPosition(gap.from);
    if (!line.isValid())
        return;
    const QFontMetrics metrics(gap.control->font());
    const qreal left = line.cursorToX(gap.from);
    const qreal right = line.cursorToX(gap.from + gap.length);
    const qreal baseline = line.y() + line.ascent() + gap.control->property("baselineShift").toInt();
    const QPoint inParagraph = contentsRect().topLeft()
        + QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::lround(baseline)) - metrics.ascent());
    QWidget* parent = gap.control->parentWidget();
    // setGeometry() takes the parent's coordinates, and mapTo() requires that parent to be an
    // ancestor of this paragraph.
    const QPoint at = parent ? mapTo(parent, inParagraph) : mapToGlobal(inParagraph);
    // Wide enough for the caption as its label draws it, a slanted last letter included.
    const QString caption = captionOf(*gap.control);
    // Rounded outwards: a gap from 10.4 to 30.2 gives 31 - 10 = 21 pixels.
    const int width = std::max({static_cast<int>(std::ceil(right) - std::floor(left)),
                                metrics.horizontalAdvance(caption),
                                metrics.boundingRect(caption).right() + 1});
    const int height = std::max(metrics.height(), metrics.size(Qt::TextSingleLine, caption).height());
    gap.control->setGeometry(QRect(at, QSize(width, height)));
    gap.control->raise();
}

QRectF Paragraph::textBounds() const
{
    QRectF bounds;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        QRectF rect = line.naturalTextRect();
        // Leaves out the leading, which counts in the line spacing but holds no ink.
        rect.setHeight(line.ascent() + line.descent());
        bounds |= rect.translated(contentsRect().topLeft());
    }
    return bounds;
}

// Replaces the base label's painting, which would show the marks as written. Arranges on the first
// paint if nobody has yet.
void Paragraph::paintEvent(QPaintEvent*)
{
    if (!arranged_)
        arrange();
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);  // a background of its own, if any
    painter.setPen(palette().color(foregroundRole()));
    layout_.draw(&painter, contentsRect().topLeft());
}

void Paragraph::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // Before the first arrangement there is nothing to redo; paintEvent() sees to it.
    if (arranged_)
        arrange();
}

// Labels come first because those laid into a paragraph are resized here too; arrange() must then
// have the last word on their geometry.
void arrangeText(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (qobject_cast<Paragraph*>(label) || label->text().isEmpty())
            continue;
        label->ensurePolished();
        // Grown from the form's size each time, so a shorter caption in another language
        // gives its room back.
        QVariant design = label->property("designSize");
        // The first call records the size, before the resize below can alter it.
        if (!design.isValid()) {
            design = label->size();
            label->setProperty("designSize", design);
        }
        const QSize form = design.toSize();
        const QSize needed = label->sizeHint();
        // A form width of 80 grows to 95 for a caption needing 95, and returns to 80 when a later
        // one needs 60.
        label->resize(std::max(form.width(), needed.width()), std::max(form.height(), needed.height()));
    }
    for (Paragraph* paragraph : window.findChildren<Paragraph*>())
        paragraph->arrange();
}

}  // namespace lessons
