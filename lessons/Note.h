// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/NoteContent.h"
#include "ui/Window.h"

#include <QPointer>
#include <QWindow>

#include <memory>

namespace shell {
class Program;
}

namespace lessons {

// A pop-up note: a small caption-less window with a thin border, laid out by its form,
// that does what its content table says when one of its elements or its background is
// clicked. All eleven notes are this one class.
class Note final : public ui::Window {
    Q_OBJECT
public:
    Note(shell::Program& program, const NoteContent& content);

protected:
    void Form_Paint() override;
    void retranslate() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double-click is no click: a note shown by a double-clicked
    // link word opens under the pointer and must not take that press for its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void escapePressed() override { Element_Click(background_); }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The one routine behind every click on the note.
    void Element_Click(const Click& click);
    // The click of the element under `at`; the background's when there is none. Link
    // words report their own clicks and give nullptr here.
    const Click* clickAt(QPoint at) const;
    void releaseExposure();

    shell::Program& program_;
    const NoteContent& content_;
    std::function<void(QWidget&)> retranslateForm_;
    Click background_;
    const Click* pressed_ = nullptr;
    // The exposures that come together after a show (the map's and the server's), and
    // the activation that comes with them, make one paint and one image sent.
    QPointer<QWindow> filtered_;
    bool holdingExposure_ = false;
    std::unique_ptr<QEvent> heldExposure_;
};

// Shows a page's link words with the up-arrow pointer and opens their notes; the notes
// they open, once each.
std::vector<ui::WinId> connectLinkWords(QWidget& page, ui::WindowRegistry& windows,
                                        std::initializer_list<LinkWord> links);

}  // namespace lessons
