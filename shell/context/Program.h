#pragma once

#include "evaluation/model/AnswerStore.h"
#include "shell/context/RecordFile.h"
#include "ui/WindowRegistry.h"

#include <QDateTime>

#include <cstdint>

namespace ui {
class Platform;
}

namespace shell {

// What the whole program shares: the platform services, the window registry, the
// record file, the study clock and the case number. main() makes one and hands it to
// every window it creates; each test makes a fresh one.
class Program {
public:
    explicit Program(ui::Platform& platform, QString recordFileName = QStringLiteral("IDENT.DAT"));
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ui::Platform& platform() { return platform_; }
    ui::WindowRegistry& windows() { return windows_; }
    RecordFile& record() { return record_; }
    evaluation::model::AnswerStore& answers() { return answers_; }

    // Opens the record for appending, and appends one line (opening it when it is not
    // open); on failure the learner is told in a message box over `parent` and false is
    // returned.
    bool openRecord(QWidget* parent);
    bool writeRecord(QWidget* parent, const QString& line);

    QDateTime studyStart;
    std::int16_t noKasus = 0;

private:
    void reportRecordFailure(QWidget* parent, const RecordFile::Failure& failure);

    ui::Platform& platform_;
    ui::WindowRegistry windows_;
    RecordFile record_;
    evaluation::model::AnswerStore answers_;
};

}  // namespace shell
