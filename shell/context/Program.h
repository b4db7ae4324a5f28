// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/answers/AnswerStore.h"
#include "shell/context/Failure.h"
#include "shell/context/Language.h"
#include "shell/context/RecordFile.h"
#include "ui/WindowRegistry.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdint>
#include <vector>

class QWidget;

namespace ui {
class Platform;
}

namespace shell {

class Program;

// IDENT.DAT as the windows use it: the lines of one step are appended all together or
// not at all, and a failure is told to the learner, who may try the step again. The file
// stays open (and so held for this program) from the learner's name to "&Ulang", "E&xit"
// or the end of the program.
class RecordBook {
public:
    RecordBook(Program& program, QString fileName) : program_(program), file_(std::move(fileName)) { }

    // Opens the record for appending; false (and the learner told) when it cannot be.
    bool open(QWidget* over);
    // Appends the lines, opening the record first when it is closed.
    bool write(QWidget* over, const QStringList& lines);
    bool write(QWidget* over, const QString& line) { return write(over, QStringList{line}); }
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }
    // The folder the record is written in; the printouts go there too.
    QString folder() const;

private:
    bool failed(QWidget* over, const Failure& failure);

    Program& program_;
    RecordFile file_;
};

// When this learner's study began: the contents page starts it, and the study time is
// read from it when the learner goes to the test.
class StudyClock {
public:
    explicit StudyClock(ui::Platform& platform) : platform_(platform) { }
    void start();
    QDateTime started() const { return start_; }
    qint64 elapsedSeconds() const;

private:
    ui::Platform& platform_;
    QDateTime start_;
};

// NoKasus: the field arrangement a demonstration asks for (1 magnetic, 2 electric,
// 3 both), or the question the test prepares (1 to 15).
class CaseNumber {
public:
    std::int16_t value() const { return value_; }
    void set(std::int16_t value) { value_ = value; }

private:
    std::int16_t value_ = 0;
};

// What the whole program shares, as small services. main() makes one and hands it to
// every window it creates; each test makes a fresh one.
class Program {
    Q_DECLARE_TR_FUNCTIONS(shell::Program)
public:
    // `recordFileName` relative to the working folder, or absolute (app/ chooses it).
    explicit Program(ui::Platform& platform, QString recordFileName = QStringLiteral("IDENT.DAT"));
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ui::Platform& platform() { return platform_; }
    Language& language() { return language_; }
    ui::WindowRegistry& windows() { return windows_; }
    RecordBook& record() { return record_; }
    StudyClock& studyClock() { return studyClock_; }
    CaseNumber& caseNumber() { return caseNumber_; }
    AnswerStore& answers() { return answers_; }
    // Whose test this is: the identity as the record holds it, once written there.
    const QString& learner() const { return learner_; }
    void setLearner(const QString& identity) { learner_ = identity; }

    // The one place a failure reaches the learner: the "Error" message box over `over`.
    void report(QWidget* over, const Failure& failure);

    // Prints the window as one page, with the windows `over` it that are open (as the
    // learner sees them); without a printer it saves the page as a PDF file beside the
    // record and tells the learner where. False (and the learner told) when the printer
    // fails or the file cannot be written.
    bool print(QWidget* window, const std::vector<QWidget*>& over = {});

private:
    ui::Platform& platform_;
    Language language_;  // outlives the windows
    ui::WindowRegistry windows_;
    RecordBook record_;
    StudyClock studyClock_;
    CaseNumber caseNumber_;
    AnswerStore answers_;
    QString learner_;
};

}  // namespace shell
