#pragma once

#include <QString>

#include <optional>

namespace shell {

// The learner record IDENT.DAT: opened for appending, written line by line, never read.
// Each line goes to the disk in one write and is synced before the call returns, so a
// crash, a killed process or a power cut keeps every line already written. Lines are
// UTF-8 with CR LF.
class RecordFile {
public:
    struct Failure {
        QString reason;  // the system's words for it
    };

    explicit RecordFile(QString fileName);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    const QString& fileName() const { return fileName_; }
    bool isOpen() const { return fd_ >= 0; }

    // Creates the file when missing; existing content is kept. Opening an open file is
    // a no-op.
    std::optional<Failure> open();
    std::optional<Failure> appendLine(const QString& text);
    void close();

private:
    QString fileName_;
    int fd_ = -1;
};

}  // namespace shell
