// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowIds.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace ui {

class Window;

// Owns the program's windows and carries out the window operations every page uses:
// show, hide, close, wipe and end. A window is created from its factory the first time
// it is shown or referred to; close destroys it, so the next show builds it afresh; a
// window may close itself from inside its own handler.
//
// While a window is shown, the windows a click on it may open (`Window::windowsAhead`)
// are readied when the program is idle: one that is not open is made ahead, hidden and
// not open, and the show or reference that would make it takes it instead, so a window
// built anew on each visit opens as fast as one shown again. Such a window has never
// been shown and is made by the same factory; it is still made afresh after every
// close, and close drops one made ahead.
//
// A closed window is hidden at once, its timers stopped, and destroyed once the program
// has been idle for a while: freeing a large window, its backing store above all, takes
// milliseconds that the page shown in its place would otherwise wait behind.
class WindowRegistry final : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Window*()>;  // a new top-level window, not yet shown
    using Namer = std::function<QString(WinId)>;

    // Without a namer, a window is named by the names its subsystem adds.
    explicit WindowRegistry(Namer nameOf = {});
    ~WindowRegistry() override;

    void add(WinId id, Factory factory);
    void addNames(std::span<const WindowName> names);
    QString nameOf(WinId id) const;

    Window* find(WinId id) const;  // the open window, or nullptr
    Window* window(WinId id);  // refer: creates it hidden when it is not open
    // Refers to a window the caller shows in the same handler: when it is not open, it is
    // made as show() makes it (isMakingToShow), so it may be mapped while it is made.
    Window* windowToShow(WinId id);
    bool isShown(WinId id) const;  // open and visible
    // True while show(id) or windowToShow(id) makes the window: it goes on screen at once,
    // so it may ask for its native window to be mapped before it makes its controls.
    bool isMakingToShow(WinId id) const { return makingToShow_ == static_cast<int>(id); }

    // Creates the window when needed and brings it to the learner whatever state it was
    // in: restored from a minimized state, raised and given the focus.
    void show(WinId id);
    // Shows `next` in place of the windows `leave` hides or closes. A window not on screen
    // yet is shown first: its map request goes out before the others are unmapped, so the
    // window manager frames it first and what lay beneath is never uncovered and painted
    // on the way. A window already on screen beneath is uncovered first: the X server
    // exposes it without a round through the window manager, which a raise would take.
    void turnTo(WinId next, const std::function<void()>& leave);
    void hide(WinId id);
    void close(WinId id);
    void wipe(WinId id);
    void end();

    // Readies `id` for the screen now, as the windows ahead of a shown one are: makes it
    // ahead when it is neither open nor made ahead already; when it is open but has
    // never been on screen, makes its native window.
    void prepare(WinId id);

signals:
    // Emitted once by end(), before the windows are destroyed.
    void ending();

private:
    struct Slot {
        Factory make;
        QPointer<Window> open;
        QPointer<Window> ahead;  // made ahead, never shown
    };
    void prepareAheadOf(const Window& shown);
    void prepareNext();
    void destroyClosed();

    Namer nameOf_;
    std::map<int, QString> names_;
    std::map<int, Slot> slots_;
    std::vector<WinId> toPrepare_;
    QTimer preparing_;
    std::vector<QPointer<Window>> closed_;  // hidden, to be destroyed
    QTimer destroying_;
    int makingToShow_ = -1;
};

}  // namespace ui
