#pragma once

#include "ui/WindowIds.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>

namespace ui {

class Platform;

// Owns the program's windows and carries out the window operations every page uses:
// show, hide, close, wipe, print and end. A window is created from its factory the
// first time it is shown or referred to; close destroys it, so the next show builds it
// afresh; a window may close itself from inside its own handler.
class WindowRegistry final : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*()>;  // a new top-level window, not yet shown

    explicit WindowRegistry(Platform& platform);
    ~WindowRegistry() override;

    void add(WinId id, Factory factory);

    QWidget* find(WinId id) const;  // the open window, or nullptr
    QWidget* window(WinId id);      // refer: creates it hidden when it is not open
    bool isShown(WinId id) const;   // open and visible

    void show(WinId id);
    void hide(WinId id);
    void close(WinId id);
    void wipe(WinId id);
    void print(WinId id);
    void end();

    // Shows or hides named controls of a window (creating the window hidden if needed),
    // the way one page switches parts of another.
    void setControlsVisible(WinId id, std::initializer_list<const char*> names, bool visible);
    template <std::size_t N>
    void setControlsVisible(WinId id, const char* const (&names)[N], bool visible)
    {
        for (const char* name : names)
            setControlsVisible(id, {name}, visible);
    }

    Platform& platform() { return platform_; }

signals:
    // Emitted once by end(), before the windows are destroyed.
    void ending();

private:
    Platform& platform_;
    std::array<Factory, kWindowCount> factories_;
    std::array<QPointer<QWidget>, kWindowCount> open_;
};

}  // namespace ui
