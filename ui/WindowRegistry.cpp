// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowRegistry.h"

#include "ui/Window.h"

#include <QCoreApplication>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace ui {

namespace {
int key(WinId id)
{
    return static_cast<int>(id);
}

// The windows ahead wait until the window just shown is on screen, then come one a
// frame, so a click meanwhile waits for one at most.
constexpr int kFirstAheadMs = 100;
constexpr int kAheadSliceMs = 16;
// A closed window goes once the page shown in its place is on screen, settled.
constexpr int kDestroyClosedMs = 100;
}  // namespace

WindowRegistry::WindowRegistry(Namer nameOf) : nameOf_(std::move(nameOf))
{
    preparing_.setSingleShot(true);
    connect(&preparing_, &QTimer::timeout, this, &WindowRegistry::prepareNext);
    destroying_.setSingleShot(true);
    connect(&destroying_, &QTimer::timeout, this, &WindowRegistry::destroyClosed);
}

WindowRegistry::~WindowRegistry()
{
    for (auto& [id, slot] : slots_) {
        delete slot.open.data();
        delete slot.ahead.data();
    }
    for (const QPointer<Window>& w : closed_)
        delete w.data();
}

void WindowRegistry::add(WinId id, Factory factory)
{
    slots_[key(id)].make = std::move(factory);
}

void WindowRegistry::addNames(std::span<const WindowName> names)
{
    for (const WindowName& n : names)
        names_[key(n.id)] = QLatin1String(n.name);
}

QString WindowRegistry::nameOf(WinId id) const
{
    if (nameOf_)
        return nameOf_(id);
    const auto it = names_.find(key(id));
    return it != names_.end() ? it->second : QStringLiteral("window %1").arg(key(id));
}

Window* WindowRegistry::find(WinId id) const
{
    const auto it = slots_.find(key(id));
    return it == slots_.end() ? nullptr : it->second.open.data();
}

Window* WindowRegistry::window(WinId id)
{
    if (Window* w = find(id))
        return w;
    Slot& slot = slots_[key(id)];
    if (!slot.make) {
        qWarning("window %s has no factory", qPrintable(nameOf(id)));
        return nullptr;
    }
    Window* w = slot.ahead ? slot.ahead.data() : slot.make();
    slot.ahead = nullptr;
    slot.open = w;
    w->opened();
    return w;
}

void WindowRegistry::prepare(WinId id)
{
    const auto it = slots_.find(key(id));
    if (it == slots_.end() || !it->second.make || it->second.ahead)
        return;
    if (Window* open = it->second.open) {
        // Made hidden (behind the title, or by a reference) and never on screen yet.
        if (!open->testAttribute(Qt::WA_WState_Created))
            open->prepareForScreen();
        return;
    }
    Window* w = it->second.make();
    it->second.ahead = w;
    w->prepareForScreen();
}

void WindowRegistry::prepareAheadOf(const Window& shown)
{
    // The window just shown comes first; what an earlier one asked for follows.
    std::vector<WinId> next;
    for (WinId id : shown.windowsAhead()) {
        const Window* open = find(id);
        if (!open || !open->testAttribute(Qt::WA_WState_Created))
            next.push_back(id);
    }
    for (WinId id : toPrepare_)
        if (std::find(next.begin(), next.end(), id) == next.end())
            next.push_back(id);
    toPrepare_ = std::move(next);
    // Nothing is made while the window just shown is on its way to the screen.
    if (!toPrepare_.empty())
        preparing_.start(kFirstAheadMs);
}

void WindowRegistry::prepareNext()
{
    if (toPrepare_.empty())
        return;
    const WinId id = toPrepare_.front();
    toPrepare_.erase(toPrepare_.begin());
    prepare(id);
    if (!toPrepare_.empty())
        preparing_.start(kAheadSliceMs);
}

bool WindowRegistry::isShown(WinId id) const
{
    const Window* w = find(id);
    return w && w->isVisible();
}

Window* WindowRegistry::windowToShow(WinId id)
{
    makingToShow_ = find(id) ? -1 : key(id);
    Window* w = window(id);
    makingToShow_ = -1;
    return w;
}

void WindowRegistry::show(WinId id)
{
    Window* w = windowToShow(id);
    if (!w)
        return;
    w->restoreFromMinimized();
    w->show();
    w->raise();
    w->activateWindow();
    prepareAheadOf(*w);
}

void WindowRegistry::turnTo(WinId next, const std::function<void()>& leave)
{
    if (isShown(next)) {
        leave();
        show(next);
    } else {
        show(next);
        leave();
    }
}

void WindowRegistry::hide(WinId id)
{
    if (Window* w = find(id))
        w->hide();
}

void WindowRegistry::close(WinId id)
{
    // Forget it at once and destroy it later: the caller may be one of its own handlers,
    // and the page shown in its place should not wait for it. What was made ahead goes
    // too: it was made for this visit.
    const auto it = slots_.find(key(id));
    if (it == slots_.end())
        return;
    for (Window* w :
         {std::exchange(it->second.ahead, nullptr).data(), std::exchange(it->second.open, nullptr).data()}) {
        if (!w)
            continue;
        w->hide();
        // Its native window goes at once: one lingering hidden confuses the window
        // manager about the page shown and hidden next.
        if (QWindow* native = w->windowHandle())
            native->destroy();
        // Nothing it started runs on while it waits.
        for (QTimer* timer : w->findChildren<QTimer*>())
            timer->stop();
        closed_.emplace_back(w);
        destroying_.start(kDestroyClosedMs);
    }
}

void WindowRegistry::destroyClosed()
{
    // One a frame, as the windows ahead are made: a click meanwhile waits for one at most.
    while (!closed_.empty()) {
        const QPointer<Window> w = closed_.front();
        closed_.erase(closed_.begin());
        if (w) {
            w->deleteLater();
            break;
        }
    }
    if (!closed_.empty())
        destroying_.start(kAheadSliceMs);
}

void WindowRegistry::wipe(WinId id)
{
    if (Window* w = find(id))
        w->wipe();
}

void WindowRegistry::end()
{
    preparing_.stop();
    toPrepare_.clear();
    emit ending();
    for (auto& [id, slot] : slots_)
        close(static_cast<WinId>(id));
    destroying_.stop();
    for (const QPointer<Window>& w : std::exchange(closed_, {}))
        if (w)
            w->deleteLater();
    QCoreApplication::exit(0);
}

}  // namespace ui
