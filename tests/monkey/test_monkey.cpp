// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: a long stream of random clicks, double-clicks, drags, keys and window
// operations sent to whatever windows are on screen, across the whole learner path. It
// fails on a crash (the process dies), a hang (the watchdog ends it) or a moment with
// no window on screen while the program still runs. The seed is printed, so a failure
// can be replayed: MONKEY_SEED=<seed> MONKEY_EVENTS=<n>.
#include "tests/support/CoursewareFixture.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>

using testing::CoursewareFixture;

namespace {

// Ends the process when the stream stops moving for too long: a hang is a failure,
// not a test that waits for ever.
class Watchdog {
public:
    // The thread runs watch() at once, which reads limit_, step_ and done_. Members are
    // initialised in the order they are declared, so thread_ must stay the last one.
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) { }
    // The flag has to be set before the join, or the join would never return. The wait is about
    // one polling pause, 200 ms at most, plus the end of the loop.
    ~Watchdog()
    {
        done_ = true;
        thread_.join();
    }
    // Only a changed number counts as progress; repeating the same step does not restart the time
    // limit.
    void alive(long step) { step_ = step; }

private:
    // Polls the step number and restarts the clock whenever it has changed. Starting from -1 makes
    // step 0 count as a change. With a limit of 60 s, the process ends at the first poll that
    // finds the same step more than 60 s after the last change was seen.
    void watch()
    {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = step_;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > limit_) {
                std::fprintf(stderr,
                             "monkey: no progress for %llds at step %ld: hang\n",
                             static_cast<long long>(limit_.count()),
                             now);
                // The test thread is stuck and cannot return a failure, so the whole process is
                // ended from here.
                std::abort();
            }
        }
    }

    std::chrono::seconds limit_;
    std::atomic<long> step_{0};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// An unset variable or text that is not a number gives the fallback; 0 is a number and is kept, so
// MONKEY_EVENTS=0 runs no step.
unsigned long envNumber(const char* name, unsigned long fallback)
{
    bool ok = false;
    const unsigned long value = qEnvironmentVariable(name).toULong(&ok);
    return ok ? value : fallback;
}

class Monkey {
public:
    // Every choice draws from this one generator. Adding, removing or reordering a draw changes
    // all later actions for the same seed.
    explicit Monkey(unsigned long seed) : random_(seed) { }

    // One random action on one window of the running program.
    void act(CoursewareFixture& f)
    {
        // Read afresh for each action, because the one before may have opened, hidden or deleted
        // windows.
        QList<ui::Window*> shown = visibleWindows();
        if (shown.isEmpty())
            return;
        ui::Window* window = pick(shown);
        // The limits below are running totals out of 100: 40 click, 6 double-click, 18 type, 8
        // drag, 6 move a slider, 3 minimise, 1 closes, 4 advance the clock and 14 wait. A new
        // action must take its share from these.
        const int roll = uniform(0, 99);
        if (roll < 40)
            clickSomething(window, false);
        else if (roll < 46)
            clickSomething(window, true);
        else if (roll < 64)
            typeSomething(window);
        else if (roll < 72)
            dragSomething(window);
        else if (roll < 78)
            moveASlider(window);
        else if (roll < 81)
            minimizeAndBringBack(f, window);
        else if (roll < 82)
            window->close();  // the title bar's close box
        else if (roll < 86)
            f.platform().clock = f.platform().clock.addSecs(uniform(1, 120));
        else
            QTest::qWait(uniform(1, 40));  // let timers run: a simulation, the test clock
    }

    // Qt counts a minimised window as visible, so minimising the last window does not look like
    // losing it.
    static QList<ui::Window*> visibleWindows()
    {
        QList<ui::Window*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<ui::Window*>(w); window && window->isVisible())
                shown.append(window);
        return shown;
    }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // The list must not be empty, or the range would be 0 to -1. act() and moveASlider() check
    // first, and targets() puts at least the window in its list.
    template <class T> T pick(const QList<T>& items) { return items[uniform(0, static_cast<int>(items.size()) - 1)]; }

    QList<QWidget*> targets(ui::Window* window)
    {
        QList<QWidget*> found;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() && child->isEnabled() && child->width() > 0 && child->height() > 0) {
                // "E&xit" and its like end the program; press them now and then, not at
                // every turn, so the stream reaches deep into the learner's path.
                auto* button = qobject_cast<QAbstractButton*>(child);
                // The ampersand splits the word in "E&xit", so the search is for "xit". Such a
                // button stays in the list for one draw in 20.
                if (button && button->text().contains(QStringLiteral("xit")) && uniform(0, 19) != 0)
                    continue;
                found.append(child);
            }
        found.append(window);
        return found;
    }

    // A point in the widget's own coordinates; both ends count, so a width of 5 gives x from 0 to
    // 4.
    QPoint somewhere(QWidget* w) { return QPoint(uniform(0, w->width() - 1), uniform(0, w->height() - 1)); }

    void clickSomething(ui::Window* window, bool twice)
    {
        QWidget* target = pick(targets(window));
        const QPoint at = somewhere(target);
        if (twice) {
            // The order a widget sees in a real double-click: the first click is complete, then
            // the second press arrives as a double-click event.
            QTest::mousePress(target, Qt::LeftButton, {}, at);
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(target, uniform(0, 9) == 0 ? Qt::RightButton : Qt::LeftButton, {}, at);
        }
    }

    void typeSomething(ui::Window* window)
    {
        static const Qt::Key keys[] = {Qt::Key_Tab,
                                       Qt::Key_Return,
                                       Qt::Key_Enter,
                                       Qt::Key_Space,
                                       Qt::Key_Left,
                                       Qt::Key_Right,
                                       Qt::Key_Up,
                                       Qt::Key_Down,
                                       Qt::Key_PageUp,
                                       Qt::Key_Escape,
                                       Qt::Key_A,
                                       Qt::Key_N,
                                       Qt::Key_I,
                                       Qt::Key_Backspace};
        // With no focus widget the key goes to the window itself.
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        const Qt::Key key = keys[uniform(0, static_cast<int>(std::size(keys)) - 1)];
        const Qt::KeyboardModifiers modifiers = uniform(0, 9) == 0 ? Qt::AltModifier : Qt::NoModifier;
        QTest::keyClick(focus, key, modifiers);
    }

    void dragSomething(ui::Window* window)
    {
        QWidget* target = pick(targets(window));
        QPoint at = somewhere(target);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        for (int i = 0; i < 4; ++i) {
            at += QPoint(uniform(-60, 60), uniform(-60, 60));
            // A move has no button of its own but reports the left one as held, which is how a
            // widget tells a drag from a hover. The point may leave the target, by up to 240
            // pixels each way after four moves.
            QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(target, &move);
        }
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }

    void moveASlider(ui::Window* window)
    {
        QList<QAbstractSlider*> sliders;
        for (auto* s : window->findChildren<QAbstractSlider*>())
            if (s->isVisible() && s->isEnabled())
                sliders.append(s);
        if (sliders.isEmpty())
            return;
        QAbstractSlider* slider = pick(sliders);
        // Sets the value directly, both ends of the range included, so the extremes are reached
        // without aiming at the handle.
        slider->setValue(uniform(slider->minimum(), slider->maximum()));
    }

    void minimizeAndBringBack(CoursewareFixture& f, ui::Window* window)
    {
        window->showMinimized();
        QTest::qWait(1);
        // Half the time the window comes back through the registry by its id, otherwise directly,
        // so both ways are exercised.
        if (uniform(0, 1) == 0)
            f.windows().show(window->id());
        else
            window->showNormal();
    }

    std::mt19937 random_;
};

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomLearnerNeverCrashesHangsOrLosesEveryWindow();
};

void TestMonkey::randomLearnerNeverCrashesHangsOrLosesEveryWindow()
{
    const unsigned long seed = envNumber("MONKEY_SEED", 20261222);
    const long events = static_cast<long>(envNumber("MONKEY_EVENTS", 3000));
    // Printed and flushed before the first action, since an abort need not flush stdout and the
    // seed would be lost.
    std::printf("monkey: seed %lu, %ld events\n", seed, events);
    std::fflush(stdout);
    Monkey monkey(seed);
    Watchdog watchdog(std::chrono::seconds(60));

    long starts = 0;
    // Counts across all program starts, so a restart does not begin the stream again.
    long step = 0;
    QSet<QString> visited;
    while (step < events) {
        // A fresh program each time the last one ended (its "E&xit", a close box).
        auto f = std::make_unique<CoursewareFixture>();
        bool ended = false;
        // The signal ends the inner loop, and the outer one then builds a new program. The action
        // that ended it still counts as a step.
        connect(&f->windows(), &ui::WindowRegistry::ending, this, [&ended] { ended = true; });
        f->start();
        ++starts;
        for (; step < events && !ended; ++step) {
            // Reported before the action, so a hang message names the step that is stuck.
            watchdog.alive(step);
            monkey.act(*f);
            CoursewareFixture::settle();
            for (ui::Window* w : Monkey::visibleWindows())
                visited.insert(w->objectName());
            // A program that is ending may rightly have no window left, so only a running one
            // fails here.
            if (!ended && Monkey::visibleWindows().isEmpty())
                QFAIL(qPrintable(QStringLiteral("no window on screen after step %1 (seed %2)").arg(step).arg(seed)));
        }
    }
    QStringList names(visited.begin(), visited.end());
    // A QSet has no fixed order; sorting makes the lists of two runs comparable.
    names.sort();
    std::printf("monkey: %ld events over %ld program starts; windows visited: %s\n",
                step,
                starts,
                qPrintable(names.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
