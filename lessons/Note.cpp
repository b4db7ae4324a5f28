// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Note.h"

#include "lessons/Paragraph.h"
#include "shell/context/Program.h"
#include "sim/WindowIds.h"
#include "ui/Activation.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWindow>

#include <algorithm>

namespace lessons {

// Runs a note from its entry in the content table. The constructor builds the form, fills diagrams
// and pictures, and connects link words and keyboard activation to Element_Click. Mouse clicks
// that reach the window are matched by clickAt, and press and release must find the same Click
// before it is carried out. After a show, exposures are held back and only the last is passed on.
// The note keeps references and pointers into its entry, so the entry must outlive it.
Note::Note(shell::Program& program, const NoteContent& content)
    : Window(content.id, program.windows()),
      program_(program),
      content_(content),
      background_{Click::Hide, content.background}
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Creates the controls, so every findChild below depends on it. The function it returns is
    // kept for retranslate.
    retranslateForm_ = content.setUpForm(*this);
    move(content.geometry.topLeft());
    // Comes after the form's set-up, since setupUi may set a size of its own.
    setFixedSize(content.geometry.size());

    for (const auto& [name, drawing] : content.diagrams)
        if (auto* box = findChild<Diagram*>(QLatin1String(name)))
            box->setDrawing(drawing());
    for (const auto& [name, trajectory] : content.pictures)
        if (auto* box = findChild<QLabel*>(QLatin1String(name)))
            box->setPixmap(QPixmap::fromImage(trajectoryPicture(trajectory, devicePixelRatioF())));
    for (QPlainTextEdit* text : findChildren<QPlainTextEdit*>())
        text->document()->setDocumentMargin(1);
    arrangeText(*this);

    for (const NoteElement& element : content.elements) {
        QWidget* control = findChild<QWidget*>(QLatin1String(element.name));
        if (!control)
            continue;
        if (auto* link = qobject_cast<ui::LinkLabel*>(control)) {
            if (element.click.kind == Click::Demonstration)
                link->setAccessibleRole(QAccessible::PushButton);
            connect(link, &ui::LinkLabel::clicked, this, [this, &element] { Element_Click(element.click); });
        } else if (element.click.kind != Click::None && element.click.kind != Click::Background) {
            // A paragraph or a picture that hides notes: the keyboard can do that too, and
            // Tab on the note reads its text on the way.
            auto* label = qobject_cast<QLabel*>(control);
            // Relies on the pixmaps set above. A label with text and no pixmap is a paragraph; a
            // picture label, or a control that is no label, such as a Diagram, is a graphic.
            const bool text = label && label->pixmap().isNull() && !label->text().isEmpty();
            connect(&ui::Activation::attach(*control, text ? QAccessible::Paragraph : QAccessible::Graphic),
                    &ui::Activation::activated,
                    this,
                    [this, &element] { Element_Click(element.click); });
        }
    }
    std::vector<ui::WinId> ahead;
    // Collects the notes that this one can open: for FrmIsi13 these are FrmIsi12, FrmIsi131 and
    // FrmIsi132, in table order. A Show click must name a note, as front() needs one.
    for (const NoteElement& element : content.elements)
        if (element.click.kind == Click::Show && findChild<QWidget*>(QLatin1String(element.name)))
            ahead.push_back(element.click.notes.front());
    setWindowsAhead(std::move(ahead));
    useReadingOrder();
    returnFocusOnHide();
}

void Note::retranslate()
{
    retranslateForm_(*this);
    arrangeText(*this);
}

void Note::Form_Paint()
{
    // The thin border of a caption-less window.
    ui::Surface& s = drawingSurface();
    const int w = s.width(), h = s.height();
    const QRgb black = qRgb(0, 0, 0);
    s.line(0, 0, w, 0, black);
    s.line(0, h - 1, w, h - 1, black);
    s.line(0, 0, 0, h, black);
    s.line(w - 1, 0, w - 1, h, black);
}

void Note::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    QWindow* window = windowHandle();
    if (!window)
        return;
    // The native window can be replaced during the note's life, and a new one needs the filter
    // again. The QPointer turns null when the old one is destroyed, so a reused address is not
    // mistaken for it.
    if (filtered_ != window) {
        window->installEventFilter(this);
        filtered_ = window;
    }
    holdingExposure_ = true;
}

bool Note::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* window = windowHandle();
    // An expose event that reports the window as no longer exposed is passed on at once, as are
    // all events outside the holding period.
    if (!holdingExposure_ || watched != window || event->type() != QEvent::Expose || !window->isExposed())
        return Window::eventFilter(watched, event);
    // The map's exposure and the server's come queued together after a show, with the
    // activation: the whole note is painted once they are all handled, so the last
    // exposure stands for all of them.
    if (!heldExposure_)
        QMetaObject::invokeMethod(this, &Note::releaseExposure, Qt::QueuedConnection);
    // Replaces the exposure held before. A clone is needed because the event itself does not
    // outlive its delivery.
    heldExposure_.reset(event->clone());
    return true;
}

void Note::releaseExposure()
{
    // Must be cleared before the event is sent, or eventFilter would catch and hold it again.
    holdingExposure_ = false;
    const std::unique_ptr<QEvent> exposure = std::move(heldExposure_);
    QWindow* window = windowHandle();
    // The note may have been hidden while the call was queued; the exposure is then dropped.
    if (window && exposure && window->isExposed())
        QCoreApplication::sendEvent(window, exposure.get());
}

const Click* Note::clickAt(QPoint at) const
{
    // Climbs from the innermost child to the first one listed in the table. In FrmIsi11 a click on
    // PicMuatan finds its own entry, which does nothing, and never reaches Picture1 around it,
    // which hides the note.
    for (QWidget* hit = childAt(at); hit && hit != this; hit = hit->parentWidget()) {
        for (const NoteElement& element : content_.elements) {
            if (hit->objectName() != QLatin1String(element.name))
                continue;
            if (qobject_cast<ui::LinkLabel*>(hit))
                return nullptr;
            // Sharing background_ lets a press on a background text and a release on the bare note
            // count as one click.
            return element.click.kind == Click::Background ? &background_ : &element.click;
        }
    }
    return &background_;
}

void Note::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton ? clickAt(event->position().toPoint()) : nullptr;
}

void Note::mouseReleaseEvent(QMouseEvent* event)
{
    const Click* pressed = pressed_;
    pressed_ = nullptr;
    // Compares addresses, not contents: pressing one element and releasing on another does
    // nothing, even if both hide the same notes.
    if (pressed && event->button() == Qt::LeftButton && clickAt(event->position().toPoint()) == pressed)
        Element_Click(*pressed);
}

void Note::mouseDoubleClickEvent(QMouseEvent* event)
{
    // With no press remembered, the release that follows does nothing.
    pressed_ = nullptr;
    event->accept();
}

void Note::Element_Click(const Click& click)
{
    auto& windows = program_.windows();
    switch (click.kind) {
    case Click::None:
        break;
    case Click::Background:
        // The constructor gives background_ the kind Hide, so this calls itself only once.
        Element_Click(background_);
        break;
    case Click::Hide:
        for (ui::WinId note : click.notes)
            windows.hide(note);
        break;
    case Click::Show:
        windows.show(click.notes.front());
        break;
    case Click::Demonstration:
        // Set before the simulation is shown, so that the arrangement is in place when it appears.
        program_.caseNumber().set(click.arrangement);
        // Closes a simulation already open instead of reusing it; FrmIsi22's link asks to leave it
        // open.
        if (click.freshSimulation)
            windows.close(sim::win::FrmProg);
        windows.show(sim::win::FrmProg);
        break;
    }
}

std::vector<ui::WinId> connectLinkWords(QWidget& page, ui::WindowRegistry& windows,
                                        std::initializer_list<LinkWord> links)
{
    std::vector<ui::WinId> notes;
    for (const LinkWord& link : links) {
        // Several words may open one note, which is listed once; every word still gets its own
        // connection below.
        if (std::find(notes.begin(), notes.end(), link.note) == notes.end())
            notes.push_back(link.note);
        auto* label = page.findChild<ui::LinkLabel*>(QLatin1String(link.name));
        if (!label) {
            qWarning("%s: no link word %s", qPrintable(page.objectName()), link.name);
            continue;
        }
        // Copied for the lambda, because the list's elements are gone once this function returns.
        const ui::WinId note = link.note;
        QObject::connect(label, &ui::LinkLabel::clicked, &page, [&windows, note] { windows.show(note); });
    }
    return notes;
}

}  // namespace lessons
