#include "shell/context/RecordFile.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace shell {

namespace {
RecordFile::Failure systemFailure(int error)
{
    return {QString::fromLocal8Bit(std::strerror(error))};
}
}  // namespace

RecordFile::RecordFile(QString fileName) : fileName_(std::move(fileName)) {}

RecordFile::~RecordFile()
{
    close();
}

std::optional<RecordFile::Failure> RecordFile::open()
{
    if (isOpen())
        return std::nullopt;
    const QByteArray path = QFile::encodeName(fileName_);
    fd_ = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return systemFailure(errno);
    return std::nullopt;
}

std::optional<RecordFile::Failure> RecordFile::appendLine(const QString& text)
{
    if (!isOpen())
        return Failure{QStringLiteral("berkas belum dibuka")};
    const QByteArray line = text.toUtf8() + "\r\n";
    // O_APPEND puts the whole line at the end in one write; a short write (full disk)
    // is reported, never silently continued in a second piece.
    ssize_t written;
    do {
        written = ::write(fd_, line.constData(), static_cast<size_t>(line.size()));
    } while (written < 0 && errno == EINTR);
    if (written < 0)
        return systemFailure(errno);
    if (written != line.size())
        return systemFailure(ENOSPC);
    if (::fsync(fd_) != 0)
        return systemFailure(errno);
    return std::nullopt;
}

void RecordFile::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace shell
