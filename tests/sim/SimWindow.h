// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/CoursewareFixture.h"

#include "app/WindowIds.h"
#include "sim/FrmProg.h"
#include "sim/RunLoop.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <chrono>
#include <memory>

namespace testing {

namespace win = courseware::win;

// The simulation window opened as the contents page opens it, with a clock the test
// moves: each pass() is one pass of the run loop.
struct SimWindow {
    CoursewareFixture f;
    QPointer<sim::FrmProg> w;
    sim::RunLoop* loop = nullptr;
    std::shared_ptr<std::chrono::nanoseconds> now = std::make_shared<std::chrono::nanoseconds>(0);

    explicit SimWindow(int noKasus = 3, QSize client = {552, 372})
    {
        sim::registerSimWindows(f.program());
        f.program().caseNumber().set(std::int16_t(noKasus));
        f.windows().show(win::FrmProg);
        w = qobject_cast<sim::FrmProg*>(f.windows().find(win::FrmProg));
        if (!w)
            return;
        if (w->size() != client) {
            w->resize(client);
            CoursewareFixture::settle();
        }
        CoursewareFixture::settle();
        loop = w->findChild<sim::RunLoop*>(QStringLiteral("Timer1"));
        loop->setClock([clock = now] { return *clock; });
    }

    template <class T = QWidget> T* c(const char* name) const
    {
        T* found = w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no control %s", name);
        return found;
    }
    QScrollBar* slider(const char* name) const { return c<QScrollBar>(name); }
    QString text(const char* label) const { return c<QLabel>(label)->text(); }
    void click(const char* button) { f.click(win::FrmProg, button); }

    void openPanel() { click("ComPanel"); }
    void closePanel() { click("ComClose"); }
    // Runs passes as the timer would, one pass interval of the current delay each.
    void passes(int n)
    {
        for (int i = 0; i < n; ++i) {
            *now += sim::RunLoop::passInterval(c<QScrollBar>("HScrollDel")->value());
            loop->Timer1_Timer();
        }
    }
    const sim::model::RunState& state() const { return w->simulation().state(); }
    QImage picture() const { return w->grab().toImage(); }
    // Tab until the control of that name has the focus, as a learner without a mouse would.
    bool tabTo(const char* name) const
    {
        for (int i = 0; i < 60 && QApplication::focusWidget()->objectName() != QLatin1String(name); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget()->objectName() == QLatin1String(name);
    }
};

}  // namespace testing
