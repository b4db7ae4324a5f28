#include "ui/WindowRegistry.h"

#include "ui/Platform.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QDebug>

namespace ui {

namespace {
int slot(WinId id) { return static_cast<int>(id); }
}  // namespace

WindowRegistry::WindowRegistry(Platform& platform) : platform_(platform) {}

WindowRegistry::~WindowRegistry()
{
    for (auto& w : open_)
        delete w.data();
}

void WindowRegistry::add(WinId id, Factory factory)
{
    factories_[slot(id)] = std::move(factory);
}

QWidget* WindowRegistry::find(WinId id) const
{
    return open_[slot(id)].data();
}

QWidget* WindowRegistry::window(WinId id)
{
    if (QWidget* w = find(id))
        return w;
    const Factory& make = factories_[slot(id)];
    if (!make) {
        qWarning("window %s is not built yet", windowName(id));
        return nullptr;
    }
    QWidget* w = make();
    open_[slot(id)] = w;
    return w;
}

bool WindowRegistry::isShown(WinId id) const
{
    const QWidget* w = find(id);
    return w && w->isVisible();
}

void WindowRegistry::show(WinId id)
{
    QWidget* w = window(id);
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}

void WindowRegistry::hide(WinId id)
{
    if (QWidget* w = find(id))
        w->hide();
}

void WindowRegistry::close(WinId id)
{
    // Forget it at once and delete it later: the caller may be one of its own handlers.
    QWidget* w = find(id);
    if (!w)
        return;
    open_[slot(id)] = nullptr;
    w->hide();
    w->deleteLater();
}

void WindowRegistry::wipe(WinId id)
{
    if (auto* w = qobject_cast<Window*>(find(id)))
        w->wipe();
}

void WindowRegistry::print(WinId id)
{
    QWidget* w = find(id);
    if (!w)
        return;
    const QString failure = platform_.printImage(w->grab().toImage(), w->windowTitle());
    if (!failure.isEmpty())
        platform_.messageBox(w, Platform::Icon::Exclamation, QStringLiteral("Error"),
                             QStringLiteral("Halaman ini tidak dapat dicetak. %1").arg(failure));
}

void WindowRegistry::end()
{
    emit ending();
    for (int i = 0; i < kWindowCount; ++i)
        close(static_cast<WinId>(i));
    QCoreApplication::exit(0);
}

void WindowRegistry::setControlsVisible(WinId id, std::initializer_list<const char*> names, bool visible)
{
    QWidget* w = window(id);
    if (!w)
        return;
    for (const char* name : names) {
        if (auto* control = w->findChild<QWidget*>(QLatin1String(name)))
            control->setVisible(visible);
        else
            qWarning("%s has no control %s", windowName(id), name);
    }
}

}  // namespace ui
