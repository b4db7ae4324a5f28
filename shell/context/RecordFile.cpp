// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/RecordFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

// Our own code for "something other than a regular file stands there".
constexpr int kNotRegular = -1;

QString reasonFor(int error, const QString& name)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QCoreApplication::translate("shell::RecordFile", "ruang penyimpanan sudah penuh.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("shell::RecordFile", "tidak ada izin untuk menulis berkas ini.");
    case EROFS:
        return QCoreApplication::translate("shell::RecordFile", "tempat penyimpanan hanya dapat dibaca.");
    case ELOOP:
        return QCoreApplication::translate("shell::RecordFile",
                                           "%1 adalah tautan simbolik; catatan tidak ditulis lewat tautan.")
            .arg(name);
    case kNotRegular:
    case ENXIO:
    case EISDIR:
        return QCoreApplication::translate("shell::RecordFile", "%1 bukan berkas biasa.").arg(name);
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace

RecordFile::RecordFile(QString fileName) : fileName_(std::move(fileName)) { }

RecordFile::~RecordFile()
{
    close();
}

Failure RecordFile::failure(int error) const
{
    const QString name = QFileInfo(fileName_).fileName();
    return {QCoreApplication::translate("shell::RecordFile", "Berkas catatan %1 tidak dapat dibuka atau ditulis: %2")
                .arg(name, reasonFor(error, name))};
}

std::optional<Failure> RecordFile::open()
{
    if (isOpen())
        return std::nullopt;
    const QByteArray path = QFile::encodeName(fileName_);
    // No link is followed and nothing blocks: a pipe in its place must not hang the program.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0)
        return failure(errno);
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(kNotRegular);
    }
    fd_ = fd;
    return std::nullopt;
}

std::optional<Failure> RecordFile::appendLine(const QString& text)
{
    if (!isOpen())
        if (auto opened = open())
            return opened;
    struct stat before { };
    if (::fstat(fd_, &before) != 0)
        return failure(errno);
    const QByteArray line = text.toUtf8() + "\r\n";
    ssize_t written;
    do {
        written = ::write(fd_, line.constData(), static_cast<size_t>(line.size()));
    } while (written < 0 && errno == EINTR);
    int error = 0;
    if (written < 0)
        error = errno;
    else if (written != line.size())
        error = ENOSPC;
    else if (::fsync(fd_) != 0)
        error = errno;
    if (error != 0) {
        // Take back whatever part of the line reached the file, so the next try writes
        // one whole line after the last whole one.
        if (::ftruncate(fd_, before.st_size) != 0)
            error = errno;
        return failure(error);
    }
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
