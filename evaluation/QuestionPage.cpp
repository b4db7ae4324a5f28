// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/QuestionPage.h"

#include "evaluation/FigureBox.h"
#include "shell/context/Program.h"
#include "ui/Activation.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/Platform.h"
#include "ui/ShrunkDrawing.h"
#include "ui/SpokenText.h"
#include "ui/WindowRegistry.h"

#include <QImage>
#include <QMouseEvent>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace evaluation {

namespace {
const QColor kRed(255, 0, 0);
constexpr qreal kSecondPartPoints = 8.25;
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);

// The form names the piece of the main part's text that a second part follows; a
// translation may write that piece's decimal comma as a point.
bool startsWithLead(const QString& text, const QString& lead)
{
    if (text.size() < lead.size())
        return false;
    for (qsizetype i = 0; i < lead.size(); ++i)
        if (text[i] != lead[i] && !(lead[i] == u',' && text[i] == u'.'))
            return false;
    return true;
}

// Where a one-line label's text stands on its baseline.
int baseline(const QLabel& label)
{
    const QRect box = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    return box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
}

// The rectangle of the label's letters, as it draws them on its ground.
QRect inkOf(QLabel& label)
{
    const QImage image = ui::drawnImage(label);
    const QRgb ground = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty())
        return label.rect();
    const qreal ratio = image.devicePixelRatio();
    return QRectF(ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio).toAlignedRect();
}

// What a label's box depends on, once it is polished: labels alike in all of it are
// sized alike, so a page's repeated parts are measured once.
struct SizedAlike {
    const QMetaObject* kind;
    QString text;
    QFont font;
    QMargins margins;
    QSize least;
    int alignment;
    int format;
    int focus;
    int indent;
    int margin;
    int frame;
    bool wrapped;
    bool pictured;
    bool operator==(const SizedAlike&) const = default;
};

SizedAlike sizedAlike(const QLabel& label)
{
    return {label.metaObject(),
            label.text(),
            label.font(),
            label.contentsMargins(),
            label.minimumSize(),
            static_cast<int>(label.alignment()),
            static_cast<int>(label.textFormat()),
            static_cast<int>(label.focusPolicy()),
            label.indent(),
            label.margin(),
            label.frameWidth(),
            label.wordWrap(),
            !label.pixmap().isNull()};
}

// What was worked out for labels alike, by what makes them alike: a page holds a few.
template <class Alike, class Result> class OncePerAlike {
public:
    template <class Work> const Result& get(const Alike& alike, Work work)
    {
        auto found = std::find_if(done_.begin(), done_.end(), [&alike](const auto& one) { return one.first == alike; });
        if (found == done_.end())
            found = done_.insert(done_.end(), {alike, work()});
        return found->second;
    }

private:
    std::vector<std::pair<Alike, Result>> done_;
};

// Sizes the labels to their texts, each set of labels alike once.
void fitAlikeOnce(const std::vector<QLabel*>& labels)
{
    OncePerAlike<SizedAlike, QSize> sizes;
    for (QLabel* label : labels) {
        label->ensurePolished();
        label->resize(sizes.get(sizedAlike(*label), [label] {
            ui::fitToText(*label);
            return label->size();
        }));
    }
}

// What a label's pixels depend on besides its box: labels alike in all of it draw the
// same ink, so a page's repeated exponents and pi signs are drawn for their ink once.
struct DrawnAlike {
    SizedAlike sized;
    QPalette palette;
    QSize size;
    qreal ratio;
    bool filled;
    bool enabled;
    bool operator==(const DrawnAlike&) const = default;
};

DrawnAlike drawnAlike(const QLabel& label)
{
    return {sizedAlike(label),
            label.palette(),
            label.size(),
            label.devicePixelRatioF(),
            label.autoFillBackground(),
            label.isEnabled()};
}

void setColours(QWidget& widget, const QColor& text, const QColor& ground)
{
    QPalette palette = widget.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Window, ground);
    }
    widget.setPalette(palette);
}
}  // namespace

QuestionPage::QuestionPage(ui::WinId id, shell::Program& program, const QuestionPageTable& table)
    : Window(id, program.windows()),
      program_(program),
      table_(table)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(table.size);
    move(kPlace);
    QPalette look = palette();
    if (table.whiteBackground)
        look.setColor(QPalette::Window, kWhite);
    // The same look active and inactive: the toolkit repaints every control whose palette
    // tells the two apart when the page is activated, for the same pixels.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        look.setBrush(
            QPalette::Inactive, QPalette::ColorRole(role), look.brush(QPalette::Active, QPalette::ColorRole(role)));
    setPalette(look);
    returnFocusOnHide();
    // Made at a click to go on screen at once, the page is mapped before its form is set
    // up: the window manager frames and maps it meanwhile.
    if (registry().isMakingToShow(id))
        showBeforeControls();
}

void QuestionPage::setUpOptions()
{
    // The figure first: a picture of a path is drawn on another thread meanwhile.
    if (auto* box = findChild<FigureBox*>(QStringLiteral("Picture1")); box && table_.figure)
        table_.figure(*box);
    const model::AnswerTable& answers = table_.answers;
    for (int i = answers.firstLabel; i <= answers.lastLabel; ++i) {
        auto* label = findChild<ui::LinkLabel*>(QStringLiteral("LabOP_%1").arg(i));
        if (!label)
            continue;
        labOP_[i] = label;
        const bool main = i <= 5;
        const bool piSign = i > 10;
        // The pi sign in a serif face: a symbol-encoded face found for "Symbol" may have
        // no glyph at the pi's code point.
        QFont font = ui::designFont(piSign ? QStringLiteral("Times New Roman") : QStringLiteral("MS Sans Serif"),
                                    main || piSign ? 9.75 : kSecondPartPoints);
        font.setUnderline(main);
        label->setFont(font);
        label->setAutoFillBackground(true);
        setColours(*label, kRed, kWhite);
        label->setAccessibleRole(QAccessible::PushButton);
        connect(label, &ui::LinkLabel::clicked, this, [this, i] { LabOP_Click(i); });
    }
    QList<QWidget*> options;
    for (int i = answers.firstLabel; i <= std::min(answers.lastLabel, 5); ++i) {
        if (labOP_[i])
            options.append(labOP_[i]);
        if (auto* picture = findChild<ui::LinkLabel*>(QStringLiteral("ImgOp_%1").arg(i))) {
            picture->setAccessibleRole(QAccessible::PushButton);
            connect(picture, &ui::LinkLabel::clicked, this, [this, i] { ImgOp_Click(i); });
            options.append(picture);
        }
    }
    fitOptions();
    // Tab goes through the options in their order; Escape is the background's click.
    for (qsizetype i = 1; i < options.size(); ++i)
        setTabOrder(options[i - 1], options[i]);
    if (isVisible())
        showControlsMadeLate();
}

void QuestionPage::fitOptions()
{
    std::vector<QLabel*> options;
    std::copy_if(labOP_.begin(), labOP_.end(), std::back_inserter(options), [](QLabel* label) { return label; });
    fitAlikeOnce(options);
    placeParts();
    for (QLabel* label : findChildren<QLabel*>()) {
        // The charge pictures beside a question's figure, where the form names them not.
        if (label->objectName().startsWith(QLatin1String("PicMuatan"))
            && (label->accessibleName().isEmpty() || label->property("namedInCode").toBool())) {
            label->setAccessibleName(tr("Muatan"));
            label->setProperty("namedInCode", true);
        }
        // A question's words with their exponents raised ("10⁻²⁰ g", not "10-20 g").
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
            label->setAccessibleName(ui::spokenText(label->text()));
    }
    // Then exponents and subscripts in the question's text as large as the options' second
    // parts: rich text draws them at 0.7 of the size it is given.
    for (QLabel* text : findChildren<QLabel*>()) {
        QString html = text->text();
        if (!html.contains(QLatin1String("<sup>")) && !html.contains(QLatin1String("<sub>")))
            continue;
        const QString size = QString::number(kSecondPartPoints / 0.7, 'f', 1);
        for (const char* align : {"sup", "sub"}) {
            const QString tag = QLatin1String(align);
            html.replace(QLatin1Char('<') + tag + QLatin1Char('>'),
                         QStringLiteral("<span style=\"font-size:%1pt; vertical-align:%2\">")
                             .arg(size, tag == QLatin1String("sup") ? QStringLiteral("super") : QStringLiteral("sub")));
            html.replace(QStringLiteral("</") + tag + QLatin1Char('>'), QStringLiteral("</span>"));
        }
        text->setText(html);
    }
}

void QuestionPage::escapePressed()
{
    Form_Click();
}

void QuestionPage::textsTranslated()
{
    fitOptions();
    if (SoalHalaman_ > 0)
        setWindowTitle(tr("Soal %1").arg(SoalHalaman_));
}

void QuestionPage::placeParts()
{
    // Second and third parts sit against the part they belong to: a denominator centred
    // under it, an exponent raised after a leading piece of its text, a pi sign in line
    // after such a piece. The blanks after that piece are first made as wide as the part
    // that goes there, whatever face stands in for the design font; then denominators
    // are placed, since some parts sit on a denominator.
    struct Placed {
        QLabel* part;
        QLabel* anchor;
        QString placement;
        QString lead;
    };
    std::vector<Placed> placed;
    for (QLabel* part : findChildren<QLabel*>()) {
        auto* anchor = findChild<QLabel*>(part->property("anchor").toString());
        const QString placement = part->property("placement").toString();
        if (anchor && !placement.isEmpty()) {
            // The options were sized to their captions just before.
            if (std::find(labOP_.begin(), labOP_.end(), part) == labOP_.end())
                ui::fitToText(*part);
            placed.push_back(
                {part, anchor, placement.section(QLatin1Char(':'), 0, 0), placement.section(QLatin1Char(':'), 1)});
        }
    }
    for (Placed& p : placed) {
        const QString text = p.anchor->text();
        if (p.placement == QLatin1String("under") || !startsWithLead(text, p.lead))
            continue;
        p.lead = text.left(p.lead.size());
        const QString rest = text.mid(p.lead.size());
        qsizetype gap = 0;
        while (gap < rest.size() && rest[gap] == QLatin1Char(' '))
            ++gap;
        if (gap == 0)
            continue;
        const int blank = std::max(1, p.anchor->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
        const bool unitFollows = gap < rest.size();  // then one more blank before it
        const int needed = (p.part->width() + 2 + blank - 1) / blank + (unitFollows ? 1 : 0);
        p.anchor->setText(p.lead + QString(needed, QLatin1Char(' ')) + rest.mid(gap));
        ui::fitToText(*p.anchor);
    }
    for (const Placed& p : placed)
        if (p.placement == QLatin1String("under"))
            p.part->move(p.anchor->x() + (p.anchor->width() - p.part->width()) / 2, p.anchor->y() + p.anchor->height());
    // An option is read as one: its exponents raised, a pi sign in its place, "per" before
    // its denominator; the parts themselves are left out of the reading and the tab order.
    auto rootOf = [&placed](QLabel* label) {
        for (int step = 0; step < 4; ++step) {
            auto found =
                std::find_if(placed.begin(), placed.end(), [label](const Placed& p) { return p.part == label; });
            if (found == placed.end())
                break;
            label = found->anchor;
        }
        return label;
    };
    std::function<QString(QLabel*)> spoken = [&](QLabel* anchor) {
        std::vector<const Placed*> inLine;
        QString below;
        for (const Placed& p : placed) {
            if (p.anchor != anchor)
                continue;
            if (p.placement == QLatin1String("under"))
                below = spoken(p.part);
            else if (anchor->text().startsWith(p.lead))
                inLine.push_back(&p);
        }
        std::sort(inLine.begin(), inLine.end(), [](const Placed* a, const Placed* b) {
            return a->lead.size() < b->lead.size();
        });
        const QString text = anchor->text();
        QString words;
        qsizetype done = 0;
        for (const Placed* p : inLine) {
            words += text.mid(done, p->lead.size() - done);
            const bool exponent = p->placement == QLatin1String("exponent");
            words += exponent ? ui::raisedText(p->part->text().trimmed())
                              : QLatin1Char(' ') + p->part->text() + QLatin1Char(' ');
            done = p->lead.size();
        }
        words = (words + text.mid(done)).simplified();
        return below.isEmpty() ? words : tr("%1 per %2").arg(words, below);
    };
    for (const Placed& p : placed)
        ui::setPartOf(*p.part, *rootOf(p.anchor));
    for (const Placed& p : placed) {
        QLabel* option = rootOf(p.anchor);
        option->setAccessibleName(spoken(option));
    }
    for (const Placed& p : placed) {
        if (p.placement == QLatin1String("under"))
            continue;
        const int x =
            p.anchor->x() + p.anchor->contentsMargins().left() + p.anchor->fontMetrics().horizontalAdvance(p.lead);
        const bool raised = p.placement == QLatin1String("exponent");
        // In line: on the anchor's baseline, whatever the two faces' heights.
        p.part->move(x + 1, raised ? p.anchor->y() - 5 : p.anchor->y() + baseline(*p.anchor) - baseline(*p.part));
        p.part->raise();
    }
    // A part covers only its own letters: the label's full box would hide the underline
    // or fraction bar of the part beneath, and take the clicks meant for its middle.
    OncePerAlike<DrawnAlike, QRect> inks;
    for (const Placed& p : placed) {
        const QRect ink = inks.get(drawnAlike(*p.part), [&p] { return inkOf(*p.part); });
        p.part->setMask(ink.adjusted(-1, -1, 1, 0) & p.part->rect());
    }
}

QLabel* QuestionPage::LabOP(int index) const
{
    return index >= 0 && index < static_cast<int>(labOP_.size()) ? labOP_[index] : nullptr;
}

void QuestionPage::setMarked(int index, bool marked)
{
    if (QLabel* label = LabOP(index))
        setColours(*label, kRed, marked ? kGreen : kWhite);
}

void QuestionPage::clearMarks()
{
    for (int i = table_.answers.firstLabel; i <= table_.answers.lastLabel; ++i)
        setMarked(i, false);
}

void QuestionPage::LabOP_Click(int index)
{
    answer(index, model::ClickSource::Label);
}

void QuestionPage::ImgOp_Click(int index)
{
    answer(index, model::ClickSource::Picture);
}

void QuestionPage::answer(int index, model::ClickSource source)
{
    clearMarks();
    const model::ClickOutcome outcome =
        model::answerClick(table_.answers, memory_, program_.answers(), SoalHalaman_, index, source);
    if (outcome.warning)
        program_.platform().messageBox(this, ui::Platform::Icon::Exclamation, tr("Help"), *outcome.warning);
    for (int part : outcome.marked)
        setMarked(part, true);
    if (!outcome.right)
        program_.platform().beep();
}

void QuestionPage::Form_Click()
{
    registry().hide(id());
}

void QuestionPage::Form_Paint()
{
    // The thin fixed border of a window without a title bar.
    ui::Surface& surface = drawingSurface();
    const QRgb frame = qRgb(128, 128, 128);
    const int r = width() - 1;
    const int b = height() - 1;
    surface.line(0, 0, r, 0, frame);
    surface.line(r, 0, r, b, frame);
    surface.line(r, b, 0, b, frame);
    surface.line(0, b, 0, 0, frame);
}

void QuestionPage::showForCase()
{
    SoalHalaman_ = program_.caseNumber().value();
    setWindowTitle(tr("Soal %1").arg(SoalHalaman_));
    registry().show(id());
}

bool QuestionPage::onBackground(QMouseEvent* event) const
{
    // Clicks on controls that do not take them (labels) come up to the page; only the
    // background and the read-only text count as the page itself.
    const QWidget* child = childAt(event->position().toPoint());
    return !child || !child->isEnabled();
}

void QuestionPage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton && onBackground(event);
}

void QuestionPage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && onBackground(event);
    pressed_ = false;
    if (click)
        Form_Click();
}

}  // namespace evaluation
