// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Window.h"

#include "ui/Activation.h"
#include "ui/ColourBlocks.h"
#include "ui/FocusMark.h"
#include "ui/ShrunkDrawing.h"
#include "ui/WindowRegistry.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ui {

namespace {

constexpr std::size_t kMostColourBlocks = 32;

// A window as a screen reader sees it: a frame, or a dialog when it has no title bar
// (a note, a question), named by its caption.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w) { }
    QAccessible::Role role() const override
    {
        return widget()->windowFlags().testFlag(Qt::FramelessWindowHint) ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    auto* window = qobject_cast<Window*>(object);
    return window && className == QLatin1String(window->metaObject()->className()) ? new WindowAccessible(window)
                                                                                   : nullptr;
}

bool takesTab(const QWidget& w)
{
    return (w.focusPolicy() & Qt::TabFocus) && !w.focusProxy();
}

// Top to bottom by rows (tops within a few pixels make a row), left to right in a row.
void sortByReading(std::vector<QWidget*>& controls, const QWidget& window)
{
    auto at = [&window](const QWidget* w) { return w->mapTo(&window, QPoint(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(), [&](QWidget* a, QWidget* b) { return at(a).y() < at(b).y(); });
    constexpr int kRow = 6;
    auto row = controls.begin();
    while (row != controls.end()) {
        const int top = at(*row).y();
        auto end = std::find_if(row, controls.end(), [&](QWidget* w) { return at(w).y() > top + kRow; });
        std::stable_sort(row, end, [&](QWidget* a, QWidget* b) { return at(a).x() < at(b).x(); });
        row = end;
    }
}

// The first touch of each page of a new backing store costs a large window's first
// paint milliseconds; the kernel brings them all in at once, without writing to them,
// so the window thread may paint meanwhile.
std::future<void> bringIntoMemory(QPaintDevice* device)
{
#ifdef MADV_POPULATE_WRITE
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    if (image->isNull() || page == 0)
        return {};
    const auto from = reinterpret_cast<std::uintptr_t>(image->constBits()) & ~(page - 1);
    const auto to =
        reinterpret_cast<std::uintptr_t>(image->constBits()) + static_cast<std::uintptr_t>(image->sizeInBytes());
    // A piece at a time: while the kernel holds the process's memory map for one, the
    // window thread's own allocations that change the map wait for it.
    return std::async(std::launch::async, [from, to, piece = 16 * page] {
        for (std::uintptr_t at = from; at < to; at += piece)
            madvise(reinterpret_cast<void*>(at), std::min(piece, to - at), MADV_POPULATE_WRITE);
    });
#else
    (void)device;
    return {};
#endif
}

}  // namespace

Window::Window(WinId id, WindowRegistry& registry, QWidget* parent)
    : QWidget(parent, Qt::Window),
      id_(id),
      registry_(registry)
{
    setObjectName(registry.nameOf(id));
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool accessible = [] {
        QAccessible::installFactory(&windowAccessible);
        shrinkWindowsBelowOnePixel();
        return true;
    }();
    (void)accessible;
}

void Window::wipe()
{
    surface_.whiteness(0, 0, 640, 480);
    surfaceStale_ = true;
    if (!isVisible() || wipePending_)
        return;
    wipePending_ = true;
    QMetaObject::invokeMethod(this, &Window::showWipe, Qt::QueuedConnection);
}

void Window::showWipe()
{
    if (!wipePending_)
        return;
    wipePending_ = false;
    if (!isVisible() || coveredByLaterWindow())
        return;
    showingWipe_ = true;
    repaint(QRect(0, 0, 640, 480));
    showingWipe_ = false;
}

bool Window::coveredByLaterWindow() const
{
    const QRect mine = frameGeometry();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const auto* other = qobject_cast<const Window*>(top);
        if (!other || other == this || !other->isVisible() || other->shownOrder_ <= shownOrder_)
            continue;
        // A page just shown maximized covers the screen before the window manager has
        // given it that size.
        const QScreen* screen = other->screen();
        if (other->frameGeometry().contains(mine)
            || (other->isMaximized() && screen && screen == this->screen()
                && screen->availableGeometry().contains(mine)))
            return true;
    }
    return false;
}

void Window::prepareForScreen()
{
    // Mapped at the size the window manager gives it, the window is laid out, painted
    // and exposed once, not at its form's size first.
    const QSize size = sizeOnScreen();
    resizeForScreen(size);
    const QRgb background = palette().color(backgroundRole()).rgb();
    surface_.resize(size.width(), size.height(), background);
    create();
    QBackingStore* store = backingStore();
    if (!store)
        return;
    store->resize(size);
    // One paint now, offscreen, makes what the window's controls keep (formula and
    // picture renderings at this density) and the surface before the learner's click.
    QImage scratch(size * devicePixelRatioF(), QImage::Format_RGB32);
    scratch.setDevicePixelRatio(devicePixelRatioF());
    render(&scratch);
    // Touching every page of a new backing store, and scaling the surface into it, is
    // most of a new window's first paint on a large screen; done here, while the learner
    // reads. The first paint leaves the surface there if it is still the same.
    const QRect all(QPoint(), size);
    store->beginPaint(all);
    QPaintDevice* device = store->paintDevice();
    if (device && device->devType() == QInternal::Image) {
        auto* image = static_cast<QImage*>(device);
        QPainter painter(image);
        if (!fillScaled(painter, surface_.image(), colourBlocks_))
            showSurface(painter, surface_, rowColours_);
        if (!backgroundCleared() && image->devicePixelRatio() == devicePixelRatioF())
            surfaceInStore_ = {surface_.image().cacheKey(), image->constBits(), image->size(), size};
    } else if (device) {
        QPainter painter(device);
        painter.fillRect(all, QColor::fromRgb(background));
    }
    store->endPaint();
    // The X server reads a new shared-memory backing store's pages for the first time at
    // the first flush, and on a large screen that first read costs it several times the
    // copy (7 against 0.8 ms for 1920 x 1061). A scroll by nothing hands what was just
    // painted to the server's own copy of the store, so the server reads those pages now,
    // while the learner reads; the first paint repaints the whole window, so the pixels
    // the server shows still come from it.
    store->scroll(QRegion(all), 0, 0);
    // A paint over pixels handed to the server waits for it to have read them; this empty
    // one waits now, so the first paint at the click does not.
    store->beginPaint(all);
    store->endPaint();
}

bool Window::backgroundCleared() const
{
    // A backing store clears what is to be painted only on a window with an alpha channel.
    return testAttribute(Qt::WA_TranslucentBackground) || !windowHandle() || windowHandle()->format().hasAlpha();
}

bool Window::surfaceAlreadyShown(const QPainter& painter)
{
    const SurfaceInStore held = std::exchange(surfaceInStore_, {});
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!held.bits || !target || target->devType() != QInternal::Image)
        return false;
    // The same image of the backing store, not one made anew where the old one was, and
    // a surface not drawn on since.
    const auto* image = static_cast<const QImage*>(target);
    return image->constBits() == held.bits && image->size() == held.size && !backgroundCleared()
        && size() == held.windowSize && surface_.image().cacheKey() == held.surface
        && painter.deviceTransform().isScaling() == (devicePixelRatioF() != 1)
        && !painter.deviceTransform().isRotating() && painter.deviceTransform().dx() == 0
        && painter.deviceTransform().dy() == 0;
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        surfaceStale_ = true;
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        cornerAhead_ = {};
    if (event->type() == QEvent::PaletteChange)
        surfaceAhead_ = {};
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Window::hideEvent(QHideEvent* event)
{
    wipePending_ = false;
    surfaceInStore_ = {};
    QWidget::hideEvent(event);
}

std::vector<QRgb> Window::rowColours(const QImage& image)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return {};
    std::vector<QRgb> rows;
    rows.reserve(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line + 1, line + image.width(), [&](QRgb p) { return p != line[0]; }))
            return {};
        rows.push_back(line[0]);
    }
    return rows;
}

bool Window::fillRows(QPainter& painter, int width, const std::vector<QRgb>& rows)
{
    // Unscaled, a row of the surface is a row of the screen. Scaled, the copy stays: it
    // is the one that says which screen row shows which surface row, and on a large
    // window Qt spreads it over threads, quicker than filling the rows on this one.
    if (rows.empty() || painter.device()->devicePixelRatioF() != 1)
        return false;
    const int count = static_cast<int>(rows.size());
    for (int y = 0; y < count;) {
        const QRgb colour = rows[static_cast<std::size_t>(y)];
        int end = y + 1;
        while (end < count && rows[static_cast<std::size_t>(end)] == colour)
            ++end;
        painter.fillRect(QRect(0, y, width, end - y), QColor::fromRgb(colour));
        y = end;
    }
    return true;
}

void Window::showSurface(QPainter& painter, const Surface& surface, const std::vector<QRgb>& rows)
{
    // A surface of one colour (most pages draw nothing of their own) is a plain fill. A
    // surface of rows of one colour each (the title's bands) is filled row by row where
    // that gives the same pixels sooner: a copy of the whole surface starts helper
    // threads, which cost the title's first paint more than the copy itself.
    const bool plain =
        !rows.empty() && std::all_of(rows.begin(), rows.end(), [&](QRgb c) { return c == rows.front(); });
    if (plain)
        painter.fillRect(QRect(0, 0, surface.width(), surface.height()), QColor::fromRgb(rows.front()));
    else if (!fillRows(painter, surface.width(), rows))
        painter.drawImage(0, 0, surface.image());
}

Window::SurfaceAhead Window::withRowColours(Surface surface)
{
    std::vector<QRgb> rows = rowColours(surface.image());
    return {std::move(surface), std::move(rows)};
}

bool Window::takeSurfaceAhead()
{
    if (!surfaceAhead_.valid())
        return false;
    SurfaceAhead ahead = surfaceAhead_.get();
    surfaceAhead_ = {};
    if (ahead.surface.width() < width() || ahead.surface.height() < height())
        return false;
    ahead.surface.keepTopLeft(width(), height());
    if (!ahead.rows.empty())
        ahead.rows.resize(static_cast<std::size_t>(height()));
    surface_ = std::move(ahead.surface);
    rowColours_ = std::move(ahead.rows);
    return true;
}

bool Window::showCornerAhead(QPainter& painter)
{
    if (!cornerAhead_.valid())
        return false;
    const QImage corner = cornerAhead_.get();
    cornerAhead_ = {};
    // The same pixels only on an image of the same density and pixel format.
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (corner.isNull() || !target || target->devType() != QInternal::Image
        || target->devicePixelRatioF() != corner.devicePixelRatio()
        || static_cast<const QImage*>(target)->format() != corner.format() || corner.logicalDpiY() != logicalDpiY())
        return false;
    painter.drawImage(QPointF(0, 0), corner);
    return true;
}

void Window::restoreFromMinimized()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void Window::postTabs(int count)
{
    for (int i = 0; i < count; ++i) {
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
    }
}

void Window::paintEvent(QPaintEvent*)
{
    if (!showingWipe_ && (surfaceStale_ || surface_.width() != width() || surface_.height() != height())) {
        if (!takeSurfaceAhead()) {
            if (surface_.width() != width() || surface_.height() != height())
                surface_.resize(width(), height());
            surface_.fill(palette().color(backgroundRole()).rgb());
            Form_Paint();
            rowColours_ = rowColours(surface_.image());
        }
        surfaceStale_ = false;
        colourBlocks_ =
            rowColours_.empty() ? colourBlocks(surface_.image(), kMostColourBlocks) : std::vector<ColourBlock>{};
    }
    // The painter is clipped to the dirty region, so only that region is scaled to the
    // screen's density.
    QPainter painter(this);
    if (showingWipe_) {
        painter.drawImage(0, 0, surface_.image());
        return;
    }
    // A surface of a few blocks of one colour each (the frame of a note or a question) is
    // filled block by block when it is scaled up: the same pixels, without scaling every
    // one of a large window's.
    if (!surfaceAlreadyShown(painter) && !fillScaled(painter, surface_.image(), colourBlocks_))
        showSurface(painter, surface_, rowColours_);
    if (!showCornerAhead(painter))
        Form_PaintText(painter);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        escapePressed();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && !event->isAutoRepeat() && button && button->isEnabled() && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::showEvent(QShowEvent* event)
{
    // Which of two windows was shown later, for the wipe.
    static quint64 order = 0;
    shownOrder_ = ++order;
    QWidget::showEvent(event);
    if (returnsFocus_)
        opener_ = Activation::fromKeyboard();
    setUpShownControls();
}

void Window::showBeforeControls()
{
    showWithStoreAhead(size());
    bringStoreIntoMemory();
    paintsBeforeExposure_ = true;
}

void Window::showWithStoreAhead(QSize storeSize)
{
    create();
    storeAhead_ = nullptr;
    if (QBackingStore* store = backingStore()) {
        store->resize(storeSize);
        // Its image is at hand only between the two, on a scaled screen.
        store->beginPaint(QRegion());
        storeAhead_ = store->paintDevice();
        store->endPaint();
    }
    show();
}

void Window::bringStoreIntoMemory()
{
    storeInMemory_ = bringIntoMemory(std::exchange(storeAhead_, nullptr));
}

void Window::showControlsMadeLate()
{
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    setUpShownControls();
    // Painted into its backing store once the handler that made it has returned, while
    // the window manager still frames it: Qt paints only what it takes for mapped, and
    // an exposure that finds nothing to paint only sends the store's pixels.
    if (std::exchange(paintsBeforeExposure_, false) && windowHandle() && !windowHandle()->isExposed())
        setAttribute(Qt::WA_Mapped);
}

void Window::setUpShownControls()
{
    // The toolkit's own focus frame on a command is faint on the title's blue and the
    // simulation's grey.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
            addFocusMark(*w);
    if (!readingOrder_)
        return;
    const std::vector<QWidget*> row = commandRow();
    std::vector<QWidget*> controls;
    for (QWidget* w : findChildren<QWidget*>())
        if (takesTab(*w) && std::find(row.begin(), row.end(), w) == row.end())
            controls.push_back(w);
    sortByReading(controls, *this);
    controls.insert(controls.end(), row.begin(), row.end());
    for (std::size_t i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
}

void Window::setVisible(bool visible)
{
    QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = !visible && isVisible() && focus && focus->window() == this;
    QWidget::setVisible(visible);
    if (!hadFocus || !returnsFocus_)
        return;
    // Back to the control that opened this window, or to what opened that one when it
    // hid along with this one.
    QWidget* opener = opener_;
    for (int step = 0; opener && !opener->isVisible() && step < 32; ++step) {
        auto* before = qobject_cast<Window*>(opener->window());
        opener = before && before != this ? before->opener_.data() : nullptr;
    }
    opener_ = nullptr;
    if (!opener)
        return;
    opener->window()->activateWindow();
    opener->setFocus(Qt::OtherFocusReason);
}

void Window::resizeEvent(QResizeEvent* event)
{
    if (event->size() != surfaceInStore_.windowSize)
        surfaceInStore_ = {};
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Window::closeEvent(QCloseEvent* event)
{
    // The registry destroys windows itself; a close that reaches us came from the title
    // bar and is carried out as the window's own command, after the event is done.
    event->ignore();
    QTimer::singleShot(0, this, [this] { closeRequested(); });
}

void Window::closeRequested()
{
    registry_.close(id_);
}

}  // namespace ui
