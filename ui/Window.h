// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ColourBlocks.h"
#include "ui/Surface.h"
#include "ui/WindowIds.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <future>
#include <vector>

class QPainter;

namespace ui {

class WindowRegistry;

// A top-level window of the program. What the window draws itself (not its controls)
// goes into its drawing surface in Form_Paint; the paint event shows that surface.
// Controls are child widgets laid over it.
class Window : public QWidget {
    Q_OBJECT
public:
    Window(WinId id, WindowRegistry& registry, QWidget* parent = nullptr);

    WinId id() const { return id_; }

    // What is on the window's own drawing surface right now.
    const Surface& surface() const { return surface_; }

    // Brings the window back from a minimized state, as it was before.
    virtual void restoreFromMinimized();

    // The page wipe: the rectangle (0, 0)-(640, 480) turns white on the surface at once;
    // the next repaint restores the content. The white reaches the screen once the
    // current handler has returned, unless the window has been hidden or covered by a
    // window shown after it by then: a page about to go is not painted for nothing.
    void wipe();

    // A window that gave the focus back when it hid.
    void setVisible(bool visible) override;

    // The windows a click on this one may open, made ahead while it is shown.
    const std::vector<WinId>& windowsAhead() const { return windowsAhead_; }

    // Shows `surface`, whose rows have the colours `rows` (empty when they are not each
    // of one colour), as the paint event does; for drawing the surface ahead.
    static void showSurface(QPainter& painter, const Surface& surface, const std::vector<QRgb>& rows);
    // The colour of each row, top to bottom, when every row is of one colour; else none.
    static std::vector<QRgb> rowColours(const QImage& image);

    // A drawing surface drawn ahead of the first paint (setSurfaceAhead), with its rows'
    // colours (rowColours) found on the thread that drew it.
    struct SurfaceAhead {
        Surface surface;
        std::vector<QRgb> rows;
    };
    static SurfaceAhead withRowColours(Surface surface);

protected:
    WindowRegistry& registry() { return registry_; }
    Surface& drawingSurface() { return surface_; }

    // Redraws the window's own content into drawingSurface(), which has been filled
    // with the background colour. Runs on the first repaint after the surface was
    // wiped, resized or given another palette; other repaints show the surface as it
    // is, only over the region that needs it.
    virtual void Form_Paint() { }
    // Text the window draws itself goes over the surface straight to the screen, so it
    // stays sharp when the design is scaled up. Runs after Form_Paint, never during a wipe.
    virtual void Form_PaintText(QPainter&) { }
    virtual void Form_Resize() { }
    // The program's language has changed: the window sets its texts again, in the new
    // language, and lays them out anew.
    virtual void retranslate() { }

    // Moves the keyboard focus `count` steps along the tab order once the current
    // handler has returned, as typed Tab keys would.
    void postTabs(int count);

    // Tab goes through the controls in reading order (top to bottom, left to right),
    // then through `commandRow()`; laid out again at each show, after the words moved.
    void useReadingOrder() { readingOrder_ = true; }
    // For a window made to go on screen at once (WindowRegistry::isMakingToShow), before
    // it makes its controls: maps it at its size and place, its backing store made and
    // its pages brought into memory on another thread, so the window manager frames and
    // maps it while the controls are made and the first paint finds its memory ready.
    void showBeforeControls();
    // Shows the window with its backing store made at `storeSize`, whose pages
    // bringStoreIntoMemory then brings into memory on another thread (after the threads
    // the window starts itself: while the kernel fills its memory map, a new thread waits).
    // A window that the window manager will give another size (maximized) takes the
    // largest it may get: a store made smaller keeps its memory, so the first paint finds
    // it ready there too.
    void showWithStoreAhead(QSize storeSize);
    void bringStoreIntoMemory();
    // For a window shown before it made its controls (mapped while they were made): shows
    // those not hidden on purpose and sets them up as the show would have. One shown by
    // showBeforeControls and not exposed yet is then painted as soon as the event loop
    // runs, before its exposure, which only sends the pixels.
    void showControlsMadeLate();
    virtual std::vector<QWidget*> commandRow() const { return {}; }
    // A small window laid over another (a note, a question): shown by a key, it takes
    // the focus from the control pressed, and gives it back when it hides.
    void returnFocusOnHide() { returnsFocus_ = true; }
    // Escape: what a click on the window's background does. Nothing by default.
    virtual void escapePressed() { }

    void paintEvent(QPaintEvent* event) override;
    // Enter on a focused command button presses it, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The title bar's close box; by default it closes this window.
    virtual void closeRequested();

    void setWindowsAhead(std::vector<WinId> ids) { windowsAhead_ = std::move(ids); }
    // Runs once the window is open, at once after it is made or when the registry takes
    // it from the windows made ahead: what a window starts (a clock) starts here.
    virtual void opened() { }
    // The size the window will take on screen, and the window given it ahead of its show.
    virtual QSize sizeOnScreen() const { return size(); }
    virtual void resizeForScreen(QSize size) { resize(size); }

    // The window's own drawing in its top-left corner, the surface and Form_PaintText's
    // text together, drawn ahead (on another thread, while the window is made and
    // mapped) at the screen's density. The first paint shows it over the surface in
    // place of Form_PaintText, which must draw nothing outside it; it is dropped, and
    // the text drawn as ever, when it was drawn for another density or pixel format, or
    // when the palette or the language changed before that paint.
    void setCornerAhead(std::future<QImage> corner) { cornerAhead_ = std::move(corner); }

    // The drawing surface as Form_Paint draws it, drawn ahead (on another thread, while
    // the window is made and mapped) at the size the window may take or larger, with its
    // rows' colours, for a window whose drawing at a point does not depend on its size.
    // The first paint that would run Form_Paint shows its top-left part instead (in
    // memory already touched, filled once) when it is no smaller than the window; it is
    // dropped when the palette changes before that paint.
    void setSurfaceAhead(std::future<SurfaceAhead> ahead) { surfaceAhead_ = std::move(ahead); }

private:
    friend class WindowRegistry;
    // For a window made ahead: its native window, and its surface and backing store at
    // the size it will have, already in memory, so its first show paints as a second one.
    void prepareForScreen();

    WinId id_;
    WindowRegistry& registry_;
    void showWipe();
    // What a show sets up on the controls: their focus marks and the tab order.
    void setUpShownControls();
    bool coveredByLaterWindow() const;
    // Shows the surface's rows as their colours; false where it cannot.
    static bool fillRows(QPainter& painter, int width, const std::vector<QRgb>& rows);
    // Takes the surface drawn ahead, once; false when there is none fit for this size.
    bool takeSurfaceAhead();
    // Shows the corner drawn ahead, once; false when there is none fit to show.
    bool showCornerAhead(QPainter& painter);
    // Whether the first paint after prepareForScreen finds the surface it painted into
    // the backing store there still, unchanged; asked once.
    bool surfaceAlreadyShown(const QPainter& painter);
    bool backgroundCleared() const;

    Surface surface_;
    std::vector<QRgb> rowColours_;
    std::vector<ColourBlock> colourBlocks_;
    bool surfaceStale_ = true;
    bool wipePending_ = false;
    bool showingWipe_ = false;
    quint64 shownOrder_ = 0;
    bool readingOrder_ = false;
    bool returnsFocus_ = false;
    QPointer<QWidget> opener_;
    std::vector<WinId> windowsAhead_;
    std::future<QImage> cornerAhead_;
    bool paintsBeforeExposure_ = false;
    std::future<SurfaceAhead> surfaceAhead_;
    struct SurfaceInStore {
        qint64 surface = 0;  // the surface's cacheKey
        const uchar* bits = nullptr;  // the backing store's image
        QSize size;  // in device pixels
        QSize windowSize;
    } surfaceInStore_;
    QPaintDevice* storeAhead_ = nullptr;  // made by showWithStoreAhead, until brought into memory
    // Last, so the window waits for it before its backing store goes.
    std::future<void> storeInMemory_;
};

}  // namespace ui
