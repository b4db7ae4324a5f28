// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowRegistry.h"

#include "ui/Window.h"

#include <QCoreApplication>

namespace ui {

namespace {
int key(WinId id)
{
    return static_cast<int>(id);
}
}  // namespace

WindowRegistry::WindowRegistry(Namer nameOf) : nameOf_(std::move(nameOf)) { }

WindowRegistry::~WindowRegistry()
{
    for (auto& [id, slot] : slots_)
        delete slot.open.data();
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
    Window* w = slot.make();
    slot.open = w;
    return w;
}

bool WindowRegistry::isShown(WinId id) const
{
    const Window* w = find(id);
    return w && w->isVisible();
}

void WindowRegistry::show(WinId id)
{
    Window* w = window(id);
    if (!w)
        return;
    w->restoreFromMinimized();
    w->show();
    w->raise();
    w->activateWindow();
}

void WindowRegistry::hide(WinId id)
{
    if (Window* w = find(id))
        w->hide();
}

void WindowRegistry::close(WinId id)
{
    // Forget it at once and delete it later: the caller may be one of its own handlers.
    Window* w = find(id);
    if (!w)
        return;
    slots_[key(id)].open = nullptr;
    w->hide();
    w->deleteLater();
}

void WindowRegistry::wipe(WinId id)
{
    if (Window* w = find(id))
        w->wipe();
}

void WindowRegistry::end()
{
    emit ending();
    for (auto& [id, slot] : slots_)
        close(static_cast<WinId>(id));
    QCoreApplication::exit(0);
}

}  // namespace ui
