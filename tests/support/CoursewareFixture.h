#pragma once

#include "RecordingPlatform.h"
#include "shell/context/Program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace testing {

// A fresh program per test case: recording platform services, every window
// registered, and a temporary working directory that holds its IDENT.DAT.
class CoursewareFixture {
public:
    CoursewareFixture();
    ~CoursewareFixture();

    shell::Program& program() { return *program_; }
    RecordingPlatform& platform() { return platform_; }
    ui::WindowRegistry& windows() { return program_->windows(); }

    // Opens the title window, as the courseware does at start.
    void start();
    // The window's control of that name; fails the test when missing.
    template <class T = QWidget>
    T* control(ui::WinId id, const char* name)
    {
        QWidget* w = windows().find(id);
        return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    // Types the identity and presses " >" on the title window.
    void confirmIdentity(const QString& typed);
    // Clicks a button or link of an open window.
    void click(ui::WinId id, const char* control);
    bool isShown(ui::WinId id) const { return program_->windows().isShown(id); }

    QString recordPath() const { return dir_.filePath(QStringLiteral("IDENT.DAT")); }
    QByteArray recordContent() const;
    // Runs pending deletions and posted events.
    static void settle();

private:
    QTemporaryDir dir_;
    QString previousDir_;
    RecordingPlatform platform_;
    std::unique_ptr<shell::Program> program_;
};

}  // namespace testing
