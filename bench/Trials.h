// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/XScreen.h"

#include <QPoint>
#include <QRect>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class QApplication;
class QWidget;

namespace bench {

// Runs `f` on the window thread and waits for it; posts `f` there without waiting.
void onGui(const std::function<void()>& f);
void postGui(std::function<void()> f);
// Where the centre of `w` is on the X server's screen, in its pixels; the area it covers there.
QPoint screenCentre(const QWidget* w);
QRect screenArea(const QWidget* w);

// One thing a learner does and waits for: the state before it, then a click at
// `target` (or, without one, `act` posted to the window thread), measured until the
// screen shows what it shows once everything has settled.
struct Scenario {
    Scenario(std::string name_, std::string reference_, std::function<void()> setUp_, std::function<QPoint()> target_,
             std::function<void()> act_, std::function<void()> tearDown_)
        : name(std::move(name_)),
          reference(std::move(reference_)),
          setUp(std::move(setUp_)),
          target(std::move(target_)),
          act(std::move(act_)),
          tearDown(std::move(tearDown_))
    {
    }
    std::string name;
    std::string reference;  // the scenario of the bare program it is held against
    std::function<void()> setUp;  // window thread
    std::function<QPoint()> target;  // window thread; empty: `act` instead of a click
    std::function<void()> act;  // window thread
    std::function<void()> tearDown;  // window thread
    // Window thread, after the set-up: the screen areas that change by themselves, more
    // slowly than the look is learnt (a clock), so they are no part of the final look.
    std::function<std::vector<QRect>()> changingByThemselves;
    // How long the learner looks at the set-up before the click (at least 150 ms).
    double readMs = 400;
    XScreen::Probes probes;
    std::vector<double> ms, cpuMs;
    int lost = 0;  // trials whose final look never came
};

// Learns each scenario's final look, then runs them interleaved, block after block.
// CPU is the window thread's, from the click until 300 ms later (the work a window
// posts for after its paint included).
class Trials {
public:
    Trials(XScreen& screen, clockid_t guiClock) : screen_(screen), guiClock_(guiClock) { }
    bool learn(Scenario& s);
    bool run(Scenario& s);
    bool runBlocks(std::vector<Scenario>& scenarios, int blocks);
    static void print(const std::vector<Scenario>& scenarios, const char* title);

private:
    void prepare(Scenario& s);
    void trigger(Scenario& s);
    XScreen& screen_;
    clockid_t guiClock_;
};

// Runs `driver` on a thread of its own while the window thread runs the event loop;
// the driver's result is the program's.
int runDriven(QApplication& application, const std::function<int()>& driver);
// Runs the scenarios in `blocks` interleaved blocks from a driver thread and prints them
// under `title`; 1 when a scenario could not be learnt. Called on the window thread.
int runScenarios(QApplication& application, XScreen& screen, std::vector<Scenario>& scenarios, int blocks,
                 const char* title);
clockid_t currentThreadClock();

}  // namespace bench
