// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/CoursewareFixture.h"

#include "app/Courseware.h"
#include "app/WindowIds.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace testing {

// Gives each test its own program in a temporary working directory, and drives its windows as a
// learner would. The constructor notes the old directory before it changes to the new one, and
// only then creates the program, so a relative record file name lands in the temporary directory.
// Actions end in settle(), so a test sees the state after posted events have run.
CoursewareFixture::CoursewareFixture(const QString& recordFile)
    : previousDir_(QDir::currentPath()),
      recordPath_(QDir(dir_.path()).filePath(recordFile))
{
    QDir::setCurrent(dir_.path());
    program_ = std::make_unique<shell::Program>(platform_, recordFile);
}

CoursewareFixture::~CoursewareFixture()
{
    // The program goes first, while platform_ and the directory still exist. settle() then runs
    // the deletions it left, and the old directory is restored before dir_ removes the temporary
    // one.
    program_.reset();
    settle();
    QDir::setCurrent(previousDir_);
}

void CoursewareFixture::start()
{
    app::startCourseware(*program_);
    settle();
    if (QWidget* title = program_->windows().find(courseware::win::FrmJudul))
        QVERIFY(QTest::qWaitForWindowActive(title));
}

void CoursewareFixture::confirmIdentity(const QString& typed)
{
    auto* entry = control<QLineEdit>(courseware::win::FrmJudul, "Text5");
    // A failed QVERIFY returns from this function only; the calling test goes on, already marked
    // as failed.
    QVERIFY(entry);
    entry->setText(typed);
    click(courseware::win::FrmJudul, "ComPgUp");
}

void CoursewareFixture::click(ui::WinId id, const char* name)
{
    QWidget* target = control(id, name);
    QVERIFY2(target, name);
    QVERIFY2(target->isVisible(), name);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    settle();
}

void CoursewareFixture::doubleClick(QWidget* target)
{
    const QPoint at = target->rect().center();
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    settle();
}

QByteArray CoursewareFixture::recordContent() const
{
    QFile file(recordPath());
    // A missing file and an empty one both give an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void CoursewareFixture::settle()
{
    // Handlers post further events (Tab keys, deletions): run until they have all gone.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // processEvents() leaves deleteLater() requests alone, so they are sent by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace testing
