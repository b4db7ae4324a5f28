// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/context/Program.h"
#include "tests/support/RecordingPlatform.h"
#include "ui/Window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

namespace testing {

// The four paragraphs of the introduction page, as its form names them.
inline constexpr const char* kPendParagraphs[] = {"Text1", "Text5", "Text6", "Text7"};

// A fresh program per test case: recording platform services, every window
// registered, and a temporary working directory that holds its IDENT.DAT (or the
// record file given, as main() would choose it).
class CoursewareFixture {
public:
    explicit CoursewareFixture(const QString& recordFile = QStringLiteral("IDENT.DAT"));
    ~CoursewareFixture();

    shell::Program& program() { return *program_; }
    RecordingPlatform& platform() { return platform_; }
    ui::WindowRegistry& windows() { return program_->windows(); }

    // Opens the title window, as the courseware does at start.
    void start();
    // The window's control of that name; fails the test when missing.
    template <class T = QWidget> T* control(ui::WinId id, const char* name)
    {
        QWidget* w = windows().find(id);
        T* found = w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found)
            QTest::qFail(
                qPrintable(QStringLiteral("no control %1 on %2").arg(QLatin1String(name), windows().nameOf(id))),
                __FILE__,
                __LINE__);
        return found;
    }
    // Types the identity and presses " >" on the title window.
    void confirmIdentity(const QString& typed);
    // Clicks a button or link of an open window.
    void click(ui::WinId id, const char* control);
    // A learner's double-click: press, release, then the second press that the desktop
    // reports as a double-click, and its release.
    static void doubleClick(QWidget* target);
    bool isShown(ui::WinId id) const { return program_->windows().isShown(id); }

    QString recordPath() const { return recordPath_; }
    QByteArray recordContent() const;
    // Runs pending deletions and posted events.
    static void settle();

private:
    QTemporaryDir dir_;
    QString previousDir_;
    QString recordPath_;
    RecordingPlatform platform_;
    std::unique_ptr<shell::Program> program_;
};

}  // namespace testing
