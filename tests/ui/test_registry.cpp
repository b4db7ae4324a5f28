// SPDX-License-Identifier: GPL-3.0-or-later
// The window registry: windows made on first use, destroyed by close, a window closing
// itself from its own handler, and the end of the program.
#include "ui/Window.h"
#include "ui/WindowRegistry.h"

#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <map>

using ui::WinId;

namespace {
constexpr WinId kPage{1};
constexpr WinId kNext{2};
constexpr WinId kSelfClosing{3};
constexpr WinId kUnbuilt{4};
constexpr WinId kOther{5};

QString nameOf(WinId id)
{
    return QStringLiteral("W%1").arg(static_cast<int>(id));
}

void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window whose button closes it and shows it again, as a page's command may.
class ReopeningWindow : public ui::Window {
public:
    explicit ReopeningWindow(ui::WindowRegistry& registry) : Window(kSelfClosing, registry)
    {
        auto* button = new QPushButton(QStringLiteral(" <"), this);
        button->setObjectName(QStringLiteral("ComPgDn"));
        connect(button, &QPushButton::clicked, this, [this] {
            this->registry().close(id());
            this->registry().show(id());
        });
    }
};
// A page whose command leads to kNext, so the registry makes that ahead.
class LeadingWindow : public ui::Window {
public:
    explicit LeadingWindow(ui::WindowRegistry& registry) : Window(kPage, registry) { setWindowsAhead({kNext}); }
};

// Counts what it starts once it is open, as the test page starts its clock.
class StartingWindow : public ui::Window {
public:
    StartingWindow(ui::WindowRegistry& registry, int& started) : Window(kNext, registry), started_(started) { }

protected:
    void opened() override { ++started_; }

private:
    int& started_;
};

// Writes down the shows, raises and hides of the windows it watches, in order.
class ShowsAndHides : public QObject {
public:
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        static const std::map<QEvent::Type, QString> kinds = {
            {QEvent::Show, QStringLiteral(" shown")},
            {QEvent::ZOrderChange, QStringLiteral(" raised")},
            {QEvent::Hide, QStringLiteral(" hidden")},
        };
        if (const auto kind = kinds.find(event->type()); kind != kinds.end())
            seen << watched->objectName() + kind->second;
        return false;
    }
};

// A small framed window, as a note is: white, with a black border on its surface.
class FramedWindow : public ui::Window {
public:
    explicit FramedWindow(ui::WindowRegistry& registry) : Window(kNext, registry)
    {
        setPalette(QPalette(Qt::white));
        resize(120, 80);
    }

protected:
    void Form_Paint() override
    {
        ui::Surface& s = drawingSurface();
        s.line(0, 0, s.width(), 0, qRgb(0, 0, 0));
        s.line(0, s.height() - 1, s.width(), s.height() - 1, qRgb(0, 0, 0));
        s.line(0, 0, 0, s.height(), qRgb(0, 0, 0));
        s.line(s.width() - 1, 0, s.width() - 1, s.height(), qRgb(0, 0, 0));
    }
};
}  // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void referringCreatesHiddenOnce();
    void closeDestroysAndShowBuildsAfresh();
    void windowMayCloseItselfFromItsHandler();
    void windowWithoutFactoryIsSkippedWithAWarning();
    void closingAWindowThatIsNotOpenIsSilent();
    void showBringsBackAMinimizedWindow();
    void endClosesEveryWindowOnce();
    void windowAheadIsMadeHiddenAndTakenByShow();
    void closeDropsTheWindowMadeAhead();
    void windowMadeAheadShowsItsSurfaceAsItIsAtTheShow_data();
    void windowMadeAheadShowsItsSurfaceAsItIsAtTheShow();
    void turnShowsANewPageBeforeLeavingAndUncoversOneBeneath_data();
    void turnShowsANewPageBeforeLeavingAndUncoversOneBeneath();
};

void TestRegistry::referringCreatesHiddenOnce()
{
    ui::WindowRegistry windows(&nameOf);
    int made = 0;
    windows.add(kPage, [&] {
        ++made;
        return new ui::Window(kPage, windows);
    });
    QWidget* w = windows.window(kPage);
    QVERIFY(w);
    QVERIFY(!w->isVisible());
    windows.show(kPage);
    QVERIFY(w->isVisible());
    QCOMPARE(windows.window(kPage), w);
    windows.hide(kPage);
    QVERIFY(!w->isVisible());
    windows.show(kPage);
    QCOMPARE(made, 1);
}

void TestRegistry::closeDestroysAndShowBuildsAfresh()
{
    ui::WindowRegistry windows(&nameOf);
    windows.add(kNext, [&] { return new ui::Window(kNext, windows); });
    windows.show(kNext);
    QPointer<QWidget> first = windows.find(kNext);
    windows.close(kNext);
    QCOMPARE(windows.find(kNext), nullptr);
    QVERIFY(!first->isVisible());
    // No hidden window is left for the window manager to keep; the widget goes once
    // the program has been idle a moment.
    QVERIFY(!first->windowHandle() || !first->windowHandle()->handle());
    QTRY_VERIFY(first.isNull());
    windows.show(kNext);
    QVERIFY(windows.isShown(kNext));
}

void TestRegistry::windowMayCloseItselfFromItsHandler()
{
    ui::WindowRegistry windows(&nameOf);
    windows.add(kSelfClosing, [&] { return new ReopeningWindow(windows); });
    windows.show(kSelfClosing);
    QPointer<QWidget> first = windows.find(kSelfClosing);
    auto* button = first->findChild<QPushButton*>(QStringLiteral("ComPgDn"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    QVERIFY(windows.isShown(kSelfClosing));
}

void TestRegistry::windowWithoutFactoryIsSkippedWithAWarning()
{
    ui::WindowRegistry windows(&nameOf);
    QTest::ignoreMessage(QtWarningMsg, "window W4 has no factory");
    windows.show(kUnbuilt);
    QCOMPARE(windows.find(kUnbuilt), nullptr);
}

void TestRegistry::closingAWindowThatIsNotOpenIsSilent()
{
    ui::WindowRegistry windows(&nameOf);
    windows.add(kOther, [&] { return new ui::Window(kOther, windows); });
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    windows.close(kOther);
    windows.close(kUnbuilt);
    windows.hide(kOther);
    QCOMPARE(windows.find(kOther), nullptr);
}

void TestRegistry::showBringsBackAMinimizedWindow()
{
    // A minimized page that a command shows again must come back on screen, or the
    // learner is left with no window.
    ui::WindowRegistry windows(&nameOf);
    windows.add(kPage, [&] { return new ui::Window(kPage, windows); });
    windows.show(kPage);
    ui::Window* w = windows.find(kPage);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->showMinimized();
    QTRY_VERIFY(w->isMinimized());
    windows.show(kPage);
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QTRY_VERIFY(w->isActiveWindow());
}

void TestRegistry::endClosesEveryWindowOnce()
{
    ui::WindowRegistry windows(&nameOf);
    for (WinId id : {kOther, kPage, kNext})
        windows.add(id, [&windows, id] { return new ui::Window(id, windows); });
    windows.show(kOther);
    windows.window(kPage);
    windows.show(kNext);
    QPointer<QWidget> contents = windows.find(kOther);
    int endings = 0;
    connect(&windows, &ui::WindowRegistry::ending, this, [&] { ++endings; });
    windows.end();
    settle();
    QCOMPARE(endings, 1);
    QVERIFY(contents.isNull());
    for (WinId id : {kOther, kPage, kNext})
        QCOMPARE(windows.find(id), nullptr);
}

void TestRegistry::windowAheadIsMadeHiddenAndTakenByShow()
{
    ui::WindowRegistry windows(&nameOf);
    int made = 0;
    int started = 0;
    QPointer<ui::Window> ahead;
    windows.add(kPage, [&] { return new LeadingWindow(windows); });
    windows.add(kNext, [&] {
        ++made;
        ahead = new StartingWindow(windows, started);
        return ahead.data();
    });
    windows.show(kPage);
    QTRY_COMPARE(made, 1);
    // Made, but not open: nothing refers to it, and it has not started.
    QCOMPARE(windows.find(kNext), nullptr);
    QVERIFY(!windows.isShown(kNext));
    QVERIFY(!ahead->isVisible());
    QCOMPARE(started, 0);
    windows.show(kNext);
    QCOMPARE(windows.find(kNext), ahead.data());
    QVERIFY(windows.isShown(kNext));
    QCOMPARE(made, 1);
    QCOMPARE(started, 1);
    // Shown again, it is the same window, started once.
    windows.hide(kNext);
    windows.show(kNext);
    QCOMPARE(windows.find(kNext), ahead.data());
    QCOMPARE(started, 1);
}

void TestRegistry::closeDropsTheWindowMadeAhead()
{
    ui::WindowRegistry windows(&nameOf);
    int made = 0;
    int started = 0;
    windows.add(kPage, [&] { return new LeadingWindow(windows); });
    windows.add(kNext, [&] {
        ++made;
        return new StartingWindow(windows, started);
    });
    windows.show(kPage);
    QTRY_COMPARE(made, 1);
    windows.close(kNext);
    // Referring to it now makes it afresh; the page shown again makes a fresh one ahead.
    QVERIFY(windows.window(kNext));
    QCOMPARE(made, 2);
    QCOMPARE(started, 1);
    windows.close(kNext);
    settle();
    windows.show(kPage);
    QTRY_COMPARE(made, 3);
    QCOMPARE(windows.find(kNext), nullptr);
    windows.end();
    settle();
    QCOMPARE(started, 1);
}

void TestRegistry::windowMadeAheadShowsItsSurfaceAsItIsAtTheShow_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("unchanged") << 0;
    QTest::newRow("another background") << 1;
    QTest::newRow("another size") << 2;
}

void TestRegistry::windowMadeAheadShowsItsSurfaceAsItIsAtTheShow()
{
    // A window made ahead has its surface in its backing store already; what reaches the
    // screen at its show is still the surface as it is then.
    QFETCH(int, change);
    ui::WindowRegistry windows(&nameOf);
    QPointer<ui::Window> ahead;
    windows.add(kPage, [&] { return new LeadingWindow(windows); });
    windows.add(kNext, [&] {
        ahead = new FramedWindow(windows);
        return ahead.data();
    });
    windows.show(kPage);
    QTRY_VERIFY(ahead);
    settle();
    if (change == 1)
        ahead->setPalette(QPalette(QColor(192, 192, 192)));
    if (change == 2)
        ahead->resize(150, 60);
    windows.show(kNext);
    QVERIFY(QTest::qWaitForWindowExposed(ahead));
    settle();
    const QImage shown = ahead->screen()->grabWindow(ahead->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage afresh = ahead->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), afresh.size());
    QCOMPARE(shown, afresh);
    QCOMPARE(afresh.pixel(afresh.width() / 2, afresh.height() / 2),
             change == 1 ? qRgb(192, 192, 192) : qRgb(255, 255, 255));
    QCOMPARE(afresh.pixel(0, afresh.height() / 2), qRgb(0, 0, 0));
}

void TestRegistry::turnShowsANewPageBeforeLeavingAndUncoversOneBeneath_data()
{
    QTest::addColumn<bool>("nextOnScreen");
    QTest::addColumn<QStringList>("order");
    // Not on screen: it covers the page left before that goes, so nothing beneath shows.
    QTest::newRow("next page new") << false << QStringList{"W2 shown", "W2 raised", "W1 hidden"};
    // Already on screen beneath: the page left goes first and uncovers it.
    QTest::newRow("next page beneath") << true << QStringList{"W1 hidden", "W2 raised"};
}

void TestRegistry::turnShowsANewPageBeforeLeavingAndUncoversOneBeneath()
{
    QFETCH(bool, nextOnScreen);
    QFETCH(QStringList, order);
    ui::WindowRegistry windows(&nameOf);
    windows.add(kPage, [&] { return new ui::Window(kPage, windows); });
    windows.add(kNext, [&] { return new ui::Window(kNext, windows); });
    if (nextOnScreen)
        windows.show(kNext);
    windows.show(kPage);
    ShowsAndHides watcher;
    for (WinId id : {kPage, kNext})
        windows.window(id)->installEventFilter(&watcher);
    windows.turnTo(kNext, [&] { windows.hide(kPage); });
    QCOMPARE(watcher.seen, order);
    QVERIFY(windows.isShown(kNext));
    QVERIFY(!windows.isShown(kPage));
}

QTEST_MAIN(TestRegistry)
#include "test_registry.moc"
