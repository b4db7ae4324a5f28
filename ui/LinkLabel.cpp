// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LinkLabel.h"

#include "ui/Activation.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

namespace ui {

// Draws a one-line link label without a document, turns mouse presses into its click, and gives
// labels cheaper layout and sizing. A paint asks drawsOwnText first: if it agrees, ownLayout
// supplies a cached line that is drawn where QLabel would put it, otherwise QLabel paints. A
// press, its release and a double-click share one flag that decides whether the click is emitted.
// The rich text test here steers painting, sizing and the early layout of labels being shown.
bool showsRichText(const QLabel& label)
{
    return label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::UpArrowCursor);
}

// The role is kept as well as passed on, so it may be set before or after the first listener
// connects: connectNotify hands the kept one to a new Activation.
void LinkLabel::setAccessibleRole(QAccessible::Role role)
{
    role_ = role;
    if (Activation* activation = Activation::of(*this))
        activation->setRole(role);
}

void LinkLabel::connectNotify(const QMetaMethod& signal)
{
    QLabel::connectNotify(signal);
    // Only the first connection to clicked attaches an Activation; later ones find it and stop
    // here.
    if (signal != QMetaMethod::fromSignal(&LinkLabel::clicked) || Activation::of(*this))
        return;
    // The sender here is the Activation, not the label, so this connection does not bring
    // connectNotify back in.
    connect(&Activation::attach(*this, role_), &Activation::activated, this, &LinkLabel::clicked);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click arrives as press, release, double-click, release. With the flag cleared here
    // the last release finds no press, so the four events give one click.
    pressed_ = false;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared whatever the outcome, so a release outside the label cannot leave a press for a
    // later one. The signal goes out last, after the flag and QLabel are done with the event.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

// The conditions keep to the case paintEvent can reproduce: one line, no frame, margin, indent,
// picture, buddy or style sheet. A label that fails one of them is painted by QLabel.
bool LinkLabel::drawsOwnText() const
{
    const QString shown = text();
    const bool plain = !showsRichText(*this);
    const bool oneLine = std::none_of(shown.begin(), shown.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
    return plain && oneLine && !shown.isEmpty() && focusPolicy() != Qt::NoFocus && !wordWrap() && frameWidth() == 0
        && margin() == 0 && indent() <= 0 && pixmap().isNull() && !buddy() && !testAttribute(Qt::WA_StyleSheet)
        && textInteractionFlags() == Qt::LinksAccessibleByMouse;
}

const QTextLayout& LinkLabel::ownLayout(int width)
{
    // The direction comes from the text, not the widget: a left alignment that is not absolute
    // becomes a right one for right-to-left text.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, this->alignment());
    if (layout_ && layout_->text() == text() && layout_->font() == font() && layoutWidth_ == width
        && layoutAlignment_ == alignment)
        return *layout_;
    // The options QLabel gives its document's only block.
    QTextOption option;
    option.setTabStopDistance(80);
    // Breaks come only at separators, which drawsOwnText rules out, so the single line created
    // below holds the whole text even when it is wider than the label.
    option.setWrapMode(QTextOption::ManualWrap);
    option.setAlignment(alignment);
    option.setTextDirection(direction);
    layout_ = std::make_unique<QTextLayout>(text(), font());
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout_->endLayout();
    layoutWidth_ = width;
    layoutAlignment_ = alignment;
    return *layout_;
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    if (!drawsOwnText()) {
        layout_.reset();
        QLabel::paintEvent(event);
        return;
    }
    // Where QLabel puts its document: the contents box, the line centred in its height as
    // the document's is, the painter moved by whole pixels and clipped to that box.
    const QRect box = contentsRect();
    const QTextLine line = ownLayout(box.width()).lineAt(0);
    // The document's height: the line's ascent, descent and leading, rounded up.
    const qreal height = std::ceil(line.ascent() + line.descent() + line.leading());
    // Text taller than the box starts at its top. With a box 20 high at y 0 and a height of 15,
    // centring gives 2.5, and the aligned rectangle starts at 2 and ends at 23.
    qreal top = 0;
    if (alignment() & Qt::AlignVCenter)
        top = std::max((box.height() - height) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        top = std::max(box.height() - height, qreal(0));
    const QRect place = QRectF(box.x(), box.y() + top, box.width(), box.height()).toAlignedRect();
    QStyleOption option;
    option.initFrom(this);
    QColor ink = option.palette.color(QPalette::Text);
    // A disabled label keeps the Text colour of its palette, whatever its foreground role.
    if (foregroundRole() != QPalette::Text && isEnabled())
        ink = option.palette.color(foregroundRole());
    QPainter painter(this);
    painter.translate(place.topLeft());
    painter.setClipRect(QRect(QPoint(), place.size()));
    painter.setPen(ink);
    layout_->draw(&painter, QPointF(0, 0));
}

namespace {

// The label is the parent, so the filter lives as long as the label does.
class LayOutWhenShown final : public QObject {
public:
    explicit LayOutWhenShown(QLabel& label) : QObject(&label)
    {
        label.installEventFilter(this);
        // A page made to go on screen at once is shown before it is complete.
        if (label.isVisible())
            layOut(label);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            layOut(*static_cast<QLabel*>(watched));
        // The event is only observed; the label still receives it.
        return false;
    }

private:
    void layOut(QLabel& label)
    {
        const bool rich = showsRichText(label);
        // Shown again with the same text, font and width: the document is laid out already.
        if (!rich || (label.text() == text_ && label.font() == font_ && label.width() == width_))
            return;
        // The label's own measure fills its document and lays it out at this width, as its
        // paint would.
        label.heightForWidth(label.width());
        text_ = label.text();
        font_ = label.font();
        width_ = label.width();
    }

    QString text_;
    QFont font_;
    // No widget has a width of -1, so the first rich text is laid out whatever it is.
    int width_ = -1;
};

}  // namespace

void layOutWhenShown(QLabel& label)
{
    new LayOutWhenShown(label);
}

void fitToText(QLabel& label)
{
    const bool plain = !showsRichText(label);
    if (label.focusPolicy() == Qt::NoFocus || label.text().isEmpty() || !plain || label.wordWrap()
        || label.frameWidth() != 0 || label.margin() != 0 || label.indent() > 0 || !label.pixmap().isNull()) {
        label.adjustSize();
        return;
    }
    // The style may still change the font, so it is applied before the font is measured.
    label.ensurePolished();
    // The label's own document, as it sets it up to measure its text.
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(label.font());
    document.setPlainText(label.text());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label.alignment());
    option.setWrapMode(QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    // No width limit: the size read next is the text's natural one.
    document.setTextWidth(-1);
    const QSizeF text = document.size();
    const QMargins margins = label.contentsMargins();
    // Rounded up so that no part of a pixel is cut off: a width of 61.3 with margins of 2 on each
    // side gives 66. The minimum size still wins if larger.
    label.resize(QSize(static_cast<int>(std::ceil(text.width())) + margins.left() + margins.right(),
                       static_cast<int>(std::ceil(text.height())) + margins.top() + margins.bottom())
                     .expandedTo(label.minimumSize()));
}

}  // namespace ui
