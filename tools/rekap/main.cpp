// SPDX-License-Identifier: GPL-3.0-or-later
// rekap: the teacher's report over one or more IDENT.DAT files.

#include "tools/rekap/Record.h"
#include "tools/rekap/Report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// %s: the name the program was started by (rekap, or voltara-rekap as installed).
constexpr const char* kUsage = "pemakaian: %s [--csv] BERKAS...\n"
                               "Merekap satu atau lebih berkas IDENT.DAT yang ditulis program.\n"
                               "\n"
                               "Per blok peserta: identitas, waktu belajar, nilai, huruf, tanda betul (1) atau\n"
                               "salah (0) kelima belas soal dan waktu tes; lalu per soal bagian peserta bernilai\n"
                               "yang menjawabnya betul.\n"
                               "\n"
                               "  --csv    tulis rekap yang sama sebagai CSV: satu baris per blok, satu kolom per\n"
                               "           soal, baris terakhir bagian betul per soal (persen)\n"
                               "  --help   teks ini\n"
                               "\n"
                               "Baris yang tidak dapat ditempatkan dilaporkan ke stderr sebagai BERKAS:BARIS dan\n"
                               "dilewati. Blok yang dinilai dua kali memakai nilai yang terakhir. Berkas yang\n"
                               "tidak dapat dibaca: satu baris pesan, status keluar 2.\n";

struct Failure {
    std::string message;
};

// The whole file, or the system's reason why not.
std::string readAll(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Failure{path + ": " + std::strerror(errno)};
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw Failure{path + ": " + std::strerror(error)};
        }
        if (n == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
    const char* self = argc > 0 ? (slash ? slash + 1 : argv[0]) : "rekap";
    bool csv = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf(kUsage, self);
            return 0;
        }
        if (arg == "--csv")
            csv = true;
        else if (arg == "--")
            files.insert(files.end(), argv + i + 1, argv + argc), i = argc;
        else if (arg.starts_with("-") && arg != "-")
            return std::fprintf(stderr, "%s: pilihan tidak dikenal: %s (lihat %s --help)\n", self, arg.c_str(), self),
                   2;
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::fprintf(stderr, "%s: sebutkan satu atau lebih berkas IDENT.DAT (lihat %s --help)\n", self, self);
        return 2;
    }

    // Every file is read before anything is printed: a report that silently lacks a
    // class is worse than none.
    std::vector<std::string> contents;
    try {
        for (const std::string& file : files)
            contents.push_back(readAll(file));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s: berkas tidak dapat dibaca: %s\n", self, failure.message.c_str());
        return 2;
    }

    rekap::Reading reading;
    for (std::size_t i = 0; i < files.size(); ++i)
        rekap::readRecord(files[i], contents[i], reading);
    for (const rekap::Remark& r : reading.remarks)
        std::fprintf(stderr, "%s:%d: %s\n", r.file.c_str(), r.line, r.text.c_str());
    const std::string report =
        csv ? rekap::csvReport(reading) : rekap::textReport(reading, static_cast<int>(files.size()));
    std::fwrite(report.data(), 1, report.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
