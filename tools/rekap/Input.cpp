// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Input.h"

#include "tools/rekap/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rekap {

namespace {

// Turns the names given to readInputs into bytes for a RecordReader. One Gatherer serves the whole
// call, so what it remembers of folders and files holds across all names. Standard input, named
// files and files found in folders all end in take, which tells them apart by device and inode and
// reads them through one shared buffer. A file reached twice, or a binary one found in a folder,
// leaves a remark and the run goes on; an error in opening or reading ends it with a Failure.
constexpr std::size_t kChunk = 1 << 20;

using FileId = std::pair<dev_t, ino_t>;

bool endsWithDat(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    // Folds ASCII letters only, whatever the locale, so "a.Dat" and "a.dat" both pass.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    return tail == ".DAT";
}

std::string reason(int error)
{
    return std::strerror(error);
}

// A name as the report shows it: a folder may hold any bytes in a file's name.
std::string shown(const std::string& path)
{
    return shownText(lineAsUtf8(path));
}

// The error comes in as a value, because building the message could change errno.
[[noreturn]] void failOn(const std::string& path, int error)
{
    throw Failure{shown(path) + ": " + reason(error)};
}

class Gatherer {
public:
    explicit Gatherer(Reading& into) : into_(into), buffer_(kChunk) { }

    void name(const std::string& path)
    {
        if (path == "-") {
            take(STDIN_FILENO, said(Rekap::tr("(masukan standar)")), false);
            return;
        }
        struct stat st { };
        // A path named outright must exist, and it is opened whatever its ending; the .DAT rule
        // holds only for files found in folders.
        if (::stat(path.c_str(), &st) != 0)
            failOn(path, errno);
        if (S_ISDIR(st.st_mode))
            folder(path, st);
        else
            open(path, false);
    }

private:
    void folder(const std::string& path, const struct stat& st)
    {
        // Entered before descending, so a link to a parent folder is already known when it is met
        // and the recursion ends.
        if (!folders_.insert({st.st_dev, st.st_ino}).second)
            return;  // a link back up the tree, or a folder named twice
        DIR* dir = ::opendir(path.c_str());
        if (!dir)
            failOn(path, errno);
        // The names are collected and the folder closed before any descent, so a deep tree does
        // not hold a descriptor open per level.
        std::vector<std::string> entries;
        // readdir returns null both at the end and on an error; only errno, cleared beforehand,
        // tells which.
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string entryName = entry->d_name;
            if (entryName != "." && entryName != "..")
                entries.push_back(entryName);
        }
        // Saved now, since closedir may set errno too.
        const int error = errno;
        ::closedir(dir);
        if (error)
            failOn(path, error);
        // The same order on every machine, so two reports of one folder compare.
        std::sort(entries.begin(), entries.end());
        const std::string prefix = path.ends_with('/') ? path : path + '/';
        for (const std::string& entryName : entries) {
            const std::string child = prefix + entryName;
            struct stat cst { };
            if (::stat(child.c_str(), &cst) != 0)
                continue;  // a dangling link is nobody's record
            // The type is that of a link's target. Only regular files are taken, so a pipe with a
            // matching name cannot stall the run.
            if (S_ISDIR(cst.st_mode))
                folder(child, cst);
            else if (S_ISREG(cst.st_mode) && endsWithDat(entryName))
                open(child, true);
        }
    }

    void open(const std::string& path, bool found)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            failOn(path, errno);
        // take may throw, and the descriptor has to be closed on that way out as well. Standard
        // input does not come through here and stays open.
        try {
            take(fd, path, found);
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::close(fd);
    }

    void take(int fd, const std::string& path, bool found)
    {
        struct stat st { };
        if (::fstat(fd, &st) != 0)
            failOn(path, errno);
        // Reached when standard input is a folder, as "-" is passed on without a check.
        if (S_ISDIR(st.st_mode))
            failOn(path, EISDIR);
        // A pipe has no identity worth comparing; a file (also as standard input) has.
        if (S_ISREG(st.st_mode)) {
            // The map keeps the path seen first; the remark stands under that one and names the
            // later path in its text.
            const auto [at, fresh] = seen_.insert({{st.st_dev, st.st_ino}, path});
            if (!fresh) {
                into_.remarks.push_back({shown(at->second),
                                         0,
                                         said(Rekap::tr("berkas yang sama dicapai lagi sebagai %1; dibaca sekali saja")
                                                  .arg(QString::fromStdString(shown(path))))});
                return;
            }
        } else if (fd == STDIN_FILENO && stdinRead_) {
            into_.remarks.push_back({path, 0, said(Rekap::tr("masukan standar dinamai lagi; dibaca sekali saja"))});
            return;
        }
        if (fd == STDIN_FILENO)
            stdinRead_ = true;

        bool first = true;
        // Created only after the first chunk has passed the test for binary data, because the
        // reader enters the file in the report's list as soon as it is built. An empty file does
        // get one and is counted.
        std::optional<RecordReader> reader;
        for (;;) {
            const ssize_t n = ::read(fd, buffer_.data(), buffer_.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failOn(path, errno);
            const std::string_view bytes(buffer_.data(), static_cast<std::size_t>(n));
            // Only the first chunk is looked at, and only for a file found in a folder; one named
            // outright is read whatever it holds.
            if (first && found && std::memchr(bytes.data(), '\0', bytes.size())) {
                // Found in a folder but holding binary data: some other program's file.
                into_.remarks.push_back(
                    {shown(path), 0, said(Rekap::tr("bukan berkas catatan (berisi data biner); dilewati"))});
                return;
            }
            if (!reader)
                reader.emplace(into_, path);
            first = false;
            if (n == 0)
                break;
            reader->feed(bytes);
        }
        // A last line without a line feed, and a score still waiting for its marks, are dealt with
        // only here.
        reader->finish();
    }

    Reading& into_;
    std::vector<char> buffer_;
    std::set<FileId> folders_;
    std::map<FileId, std::string> seen_;
    bool stdinRead_ = false;
};

}  // namespace

// Names are read in the order given. If one fails, into still holds what came before it.
void readInputs(const std::vector<std::string>& names, Reading& into)
{
    Gatherer gatherer(into);
    for (const std::string& name : names)
        gatherer.name(name);
}

}  // namespace rekap
