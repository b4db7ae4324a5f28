// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/context/Failure.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

// The learner record IDENT.DAT: opened for appending and written a few lines at a time.
// Each append goes to the disk in one write and is synced before the call returns, so a
// crash, a killed process or a power cut keeps every line already written and none in
// part; an append that cannot be written whole leaves the file exactly as it was. Lines
// are UTF-8 with CR LF, and a file left without a final line end (by an editor) gets one
// first, so no line is ever glued to another.
// Only a regular file reached without a symbolic link is written: whatever else stands
// in its place (a link planted in a shared folder, a pipe, a device) is refused.
// While open, the file is locked for this program alone: a second program on the same
// file is refused rather than mixing two learners' lines. Before each append the name is
// checked to still lead to the open file; a record deleted or replaced meanwhile is
// opened again by its name.
class RecordFile {
    Q_DECLARE_TR_FUNCTIONS(shell::RecordFile)
public:
    explicit RecordFile(QString fileName);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    const QString& fileName() const { return fileName_; }
    bool isOpen() const { return fd_ >= 0; }

    // Creates the file when missing; existing content is kept. Opening an open file is
    // a no-op. Failures carry the reason in the learner's words.
    std::optional<Failure> open();
    // Appends the lines all together or not at all, opening the file first when closed.
    std::optional<Failure> append(const QStringList& lines);
    std::optional<Failure> appendLine(const QString& text) { return append({text}); }
    // Closing lets another program have the file.
    void close();

private:
    Failure failure(int error) const;
    bool nameLeadsToOpenFile() const;

    QString fileName_;
    int fd_ = -1;
};

}  // namespace shell
