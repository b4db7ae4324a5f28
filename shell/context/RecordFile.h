// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/context/Failure.h"

#include <QString>

#include <optional>

namespace shell {

// The learner record IDENT.DAT: opened for appending, written line by line, never read.
// Each line goes to the disk in one write and is synced before the call returns, so a
// crash, a killed process or a power cut keeps every line already written; a line that
// cannot be written whole leaves the file exactly as it was. Lines are UTF-8 with CR LF.
// Only a regular file reached without a symbolic link is written: whatever else stands
// in its place (a link planted in a shared folder, a pipe, a device) is refused.
class RecordFile {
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
    std::optional<Failure> appendLine(const QString& text);
    void close();

private:
    Failure failure(int error) const;

    QString fileName_;
    int fd_ = -1;
};

}  // namespace shell
