// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/RecordFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

// Our own codes for "something other than a regular file stands there" and "another
// program holds the file".
constexpr int kNotRegular = -1;
constexpr int kHeldElsewhere = -2;

QString reasonFor(int error, const QString& name)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return RecordFile::tr("ruang penyimpanan sudah penuh.");
    case EACCES:
    case EPERM:
        return RecordFile::tr("tidak ada izin untuk menulis berkas ini.");
    case EROFS:
        return RecordFile::tr("tempat penyimpanan hanya dapat dibaca.");
    case ELOOP:
        return RecordFile::tr("%1 adalah tautan simbolik; catatan tidak ditulis lewat tautan.").arg(name);
    case kNotRegular:
    case ENXIO:
    case EISDIR:
        return RecordFile::tr("%1 bukan berkas biasa.").arg(name);
    case kHeldElsewhere:
        return RecordFile::tr("berkas ini sedang dipakai oleh program lain (jendela lain, atau komputer lain "
                              "yang mencatat di folder yang sama). Tunggu sampai pelajar di sana selesai atau "
                              "keluar, lalu coba lagi.");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// 0 when this open file alone now holds the record, else the error code.
int lockAlone(int fd)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return 0;
    if (errno == EWOULDBLOCK)
        return kHeldElsewhere;
    // A share without locks is still written, as before: each computer keeps its own file there.
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
        return 0;
    return errno;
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
    return {RecordFile::tr("Berkas catatan %1 tidak dapat dibuka atau ditulis: %2").arg(name, reasonFor(error, name))};
}

std::optional<Failure> RecordFile::open()
{
    if (isOpen())
        return std::nullopt;
    const QByteArray path = QFile::encodeName(fileName_);
    // No link is followed and nothing blocks: a pipe in its place must not hang the program.
    // Read as well as written, for the last byte before an append.
    const int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0)
        return failure(errno);
    struct stat info { };
    const int error = (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) ? kNotRegular : lockAlone(fd);
    if (error != 0) {
        ::close(fd);
        return failure(error);
    }
    fd_ = fd;
    return std::nullopt;
}

bool RecordFile::nameLeadsToOpenFile() const
{
    struct stat held { };
    struct stat named { };
    return ::fstat(fd_, &held) == 0 && held.st_nlink > 0
        && ::lstat(QFile::encodeName(fileName_).constData(), &named) == 0 && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino;
}

std::optional<Failure> RecordFile::append(const QStringList& lines)
{
    // A record deleted, moved or replaced since the last line is opened again by its name,
    // with every check of a first opening: nothing goes into a file nobody will find.
    if (isOpen() && !nameLeadsToOpenFile())
        close();
    if (!isOpen())
        if (auto opened = open())
            return opened;
    struct stat before { };
    if (::fstat(fd_, &before) != 0)
        return failure(errno);
    QByteArray bytes;
    if (before.st_size > 0) {
        char last = 0;
        ssize_t read;
        do {
            read = ::pread(fd_, &last, 1, before.st_size - 1);
        } while (read < 0 && errno == EINTR);
        if (read < 0)
            return failure(errno);
        if (last == '\r')
            bytes = "\n";
        else if (last != '\n')
            bytes = "\r\n";
    }
    for (const QString& text : lines)
        bytes += text.toUtf8() + "\r\n";
    ssize_t written;
    do {
        written = ::write(fd_, bytes.constData(), static_cast<size_t>(bytes.size()));
    } while (written < 0 && errno == EINTR);
    int error = 0;
    if (written < 0)
        error = errno;
    else if (written != bytes.size())
        error = ENOSPC;
    else if (::fsync(fd_) != 0)
        error = errno;
    if (error != 0) {
        // Take back whatever part reached the file, so the next try writes whole lines
        // after the last whole one. The lock keeps every other program's lines out of reach.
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
