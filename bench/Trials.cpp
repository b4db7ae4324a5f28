// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Trials.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <thread>

namespace bench {

// Measures how long a click takes to show on the screen. A driver thread works through the
// scenarios while the window thread runs the event loop, so widget work crosses over by onGui,
// which waits, or postGui, which does not. Each scenario is learnt once, which fixes the probe
// pixels of its final look, and then run in interleaved blocks; the times gather in the scenario
// until they are printed. onGui must not be called on the window thread itself: it would wait for
// itself for ever.
void onGui(const std::function<void()>& f)
{
    QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
}

void postGui(std::function<void()> f)
{
    QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection);
}

QPoint screenCentre(const QWidget* w)
{
    // Qt's coordinates are scaled to the server's pixels: at a ratio of 2, (100, 50) becomes (200,
    // 100).
    const QPointF at = QPointF(w->mapToGlobal(w->rect().center())) * w->devicePixelRatioF();
    return at.toPoint();
}

QRect screenArea(const QWidget* w)
{
    const QRectF area(QPointF(w->mapToGlobal(QPoint(0, 0))) * w->devicePixelRatioF(),
                      QSizeF(w->size()) * w->devicePixelRatioF());
    // Rounds outwards, so partly covered pixels count: at a ratio of 1.25, x from 10 to 21 becomes
    // 12.5 to 26.25 and then 12 to 27.
    return area.toAlignedRect();
}

void Trials::trigger(Scenario& s)
{
    // The click lands wherever prepare() left the pointer, so prepare() has to run first.
    if (s.target) {
        screen_.press();
        screen_.release();
    } else {
        postGui(s.act);
    }
}

namespace {

// BENCH_DEBUG=FOLDER keeps the learnt and the failed looks there as pictures.
QString debugImagePath(const char* kind, const std::string& scenario)
{
    return QDir(QString::fromLocal8Bit(std::getenv("BENCH_DEBUG")))
        .filePath(QString::fromStdString(std::string(kind) + '-' + scenario.substr(0, 18) + ".png"));
}

}  // namespace

void Trials::prepare(Scenario& s)
{
    onGui(s.setUp);
    // The window manager places and maximizes a window after it is shown.
    sleepMs(std::max(0.0, s.readMs - 150));
    // The target is asked for only now, once the window has had time to reach its final place.
    if (s.target) {
        QPoint at;
        onGui([&] { at = s.target(); });
        screen_.moveTo(at);
    }
    // The rest of the reading time: with readMs at 400 the waits are 250 and 150 ms. It also lets
    // a hover effect finish before the click.
    sleepMs(150);
}

bool Trials::learn(Scenario& s)
{
    prepare(s);
    std::vector<QRect> leftOut;
    if (s.changingByThemselves)
        onGui([&] { leftOut = s.changingByThemselves(); });
    sleepMs(300);
    // Taken with the pointer already on the target, so a hover effect does not count as a change
    // made by the click.
    const QImage before = screen_.grab();
    trigger(s);
    sleepMs(800);
    const std::vector<QImage> finals = screen_.steadyGrabs();
    s.probes = XScreen::probesFor(before, finals, 160, leftOut);
    if (std::getenv("BENCH_DEBUG"))
        finals.front().save(debugImagePath("learn", s.name));
    onGui(s.tearDown);
    sleepMs(300);
    // Probes from the coarse grid may look the same before and after, so only those that differ
    // count. With fewer than 10 of them the final look could not be told reliably from the set-up.
    const auto changed = std::count_if(s.probes.begin(), s.probes.end(), [&](const XScreen::Probe& p) {
        return (before.pixel(p.at) & 0xffffff) != (p.colour & 0xffffff);
    });
    if (changed < 10) {
        std::fprintf(stderr, "%s: the screen does not settle, or shows nothing new\n", s.name.c_str());
        return false;
    }
    return true;
}

bool Trials::run(Scenario& s)
{
    prepare(s);
    // Read before the trigger, so the handling of the click itself is in the CPU figure.
    const double cpu0 = threadCpuMs(guiClock_);
    const std::int64_t t0 = monotonicNs();
    trigger(s);
    const std::int64_t t1 = screen_.waitFor(s.probes);
    // What the screen shows when the final look never came, before the tear-down takes
    // the window away.
    const QImage missed = t1 ? QImage() : screen_.grab();
    // The latency is already fixed in t1; this wait only lets work that the window posted after
    // its paint enter the CPU figure.
    sleepMs(300);
    const double cpu1 = threadCpuMs(guiClock_);
    onGui(s.tearDown);
    sleepMs(200);
    if (!t1) {
        int wrong = 0;
        if (std::getenv("BENCH_DEBUG"))
            missed.save(debugImagePath("fail", s.name));
        for (const XScreen::Probe& p : s.probes)
            wrong += (missed.pixel(p.at) & 0xffffff) != (p.colour & 0xffffff);
        std::fprintf(stderr,
                     "%s: the final look never came (%d of %zu pixels differ)\n",
                     s.name.c_str(),
                     wrong,
                     s.probes.size());
        // A lost trial adds no time, so ms and cpuMs stay of equal length and the medians cover
        // completed trials only.
        ++s.lost;
        return false;
    }
    s.ms.push_back(msBetween(t0, t1));
    s.cpuMs.push_back(cpu1 - cpu0);
    return true;
}

bool Trials::runBlocks(std::vector<Scenario>& scenarios, int blocks)
{
    // BENCH_ONLY=words: only the scenarios whose names hold them, and the bare program's
    // scenarios they are held against.
    if (const char* only = std::getenv("BENCH_ONLY")) {
        const auto chosen = [only](const Scenario& s) { return s.name.find(only) != std::string::npos; };
        // The references are collected before anything is erased; otherwise a chosen scenario
        // could lose the one its ratios are worked out from.
        std::set<std::string> references;
        for (const Scenario& s : scenarios)
            if (chosen(s))
                references.insert(s.reference);
        scenarios.erase(std::remove_if(scenarios.begin(),
                                       scenarios.end(),
                                       [&](const Scenario& s) { return !chosen(s) && !references.count(s.name); }),
                        scenarios.end());
    }
    // All scenarios are learnt before the first timed trial, and one failure ends the whole run.
    for (Scenario& s : scenarios)
        if (!learn(s))
            return false;
    // A trial whose final look never comes is reported and left out.
    for (int b = 0; b < blocks; ++b)
        for (Scenario& s : scenarios)
            run(s);
    return true;
}

void Trials::print(const std::vector<Scenario>& scenarios, const char* title)
{
    const QSize size =
        (QSizeF(QGuiApplication::primaryScreen()->size()) * QGuiApplication::primaryScreen()->devicePixelRatio())
            .toSize();
    std::printf("%s, screen %dx%d, %zu runs each, interleaved; ms from the click until the X server shows the "
                "final pixels; CPU of the window thread from the click until 300 ms later; lost: trials whose final "
                "look never came within 3 s (left out)\n",
                title,
                size.width(),
                size.height(),
                scenarios.empty() ? std::size_t{0}
                                  : scenarios.front().ms.size() + static_cast<std::size_t>(scenarios.front().lost));
    std::printf(
        "%-28s %9s %9s %9s %9s %10s %5s\n", "scenario", "median", "lowest", "CPU med", "x bare", "CPU x bare", "lost");
    // The pointers lead into the caller's vector, which does not change while it is printed.
    std::map<std::string, const Scenario*> byName;
    for (const Scenario& s : scenarios)
        byName[s.name] = &s;
    for (const Scenario& s : scenarios) {
        std::printf("%-28s %9.2f %9.2f %9.2f", s.name.c_str(), median(s.ms), lowest(s.ms), median(s.cpuMs));
        // A ratio above 1 means slower than the reference: medians of 30 and 20 ms print 1.50.
        // Without a scenario of that name both columns stay blank.
        const auto ref = byName.find(s.reference);
        if (ref != byName.end())
            std::printf(
                " %9.2f %10.2f", median(s.ms) / median(ref->second->ms), median(s.cpuMs) / median(ref->second->cpuMs));
        else
            std::printf(" %9s %10s", "", "");
        std::printf(" %5d\n", s.lost);
    }
    std::fflush(stdout);
}

int runDriven(QApplication& application, const std::function<int()>& driver)
{
    int result = 1;
    std::thread thread([&] {
        result = driver();
        // Posted rather than called directly: an exit before exec() has started would have no
        // effect, while a posted one waits for the loop.
        postGui([] { QCoreApplication::exit(0); });
    });
    QApplication::exec();
    // The join makes the driver's write to result visible here, so it needs no lock.
    thread.join();
    (void)application;
    return result;
}

int runScenarios(QApplication& application, XScreen& screen, std::vector<Scenario>& scenarios, int blocks,
                 const char* title)
{
    // Taken here, on the window thread; inside the lambda it would be the driver thread's clock.
    const clockid_t gui = currentThreadClock();
    return runDriven(application, [&] {
        Trials trials(screen, gui);
        if (!trials.runBlocks(scenarios, blocks))
            return 1;
        Trials::print(scenarios, title);
        return 0;
    });
}

clockid_t currentThreadClock()
{
    clockid_t clock{};
    pthread_getcpuclockid(pthread_self(), &clock);
    return clock;
}

}  // namespace bench
