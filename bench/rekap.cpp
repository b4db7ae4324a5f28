// SPDX-License-Identifier: GPL-3.0-or-later
// bench_rekap: the teacher's report over a district's records. Prints, per stage, the
// wall time and the peak memory of a process that does only that stage: 100 000
// learner blocks in 200 files (one identity of 10 MB among them) read and analysed,
// then each report written; and a 1 GB sparse file read.

#include "tools/rekap/Html.h"
#include "tools/rekap/Input.h"
#include "tools/rekap/Report.h"
#include "tools/rekap/Stats.h"
#include "tools/rekap/Xlsx.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kBlocks = 100'000;
constexpr int kFiles = 200;

void writeDistrict(const std::string& folder)
{
    std::mt19937 random(21);
    int learner = 0;
    for (int f = 0; f < kFiles; ++f) {
        const std::string path = folder + "/pc" + std::to_string(f) + ".DAT";
        FILE* out = std::fopen(path.c_str(), "wb");
        for (int b = 0; b < kBlocks / kFiles; ++b, ++learner) {
            if (learner == 1)
                std::fputs((std::string(10'000'000, 'x') + "\r\n").c_str(), out);
            else
                std::fprintf(out, "Peserta %d\r\n", learner);
            std::fprintf(out, "waktu belajar : 00:%02d:%02d\r\n", learner % 60, learner % 59);
            // Stronger learners get more right, so the figures are not all noise.
            const double ability = std::uniform_real_distribution<>(0, 1)(random);
            std::string marks;
            int right = 0;
            for (int q = 0; q < 15; ++q) {
                const bool r = std::uniform_real_distribution<>(0, 1)(random) < 0.25 + 0.6 * ability;
                marks += r ? " 1 " : " 0 ";
                right += r ? 1 : 0;
            }
            const float score = static_cast<float>(right) / 15.0f * 100.0f;
            std::fprintf(
                out, "nilai :  %.7g\r\nT/F   : %s\r\nwaktu test : 00:07:%02d\r\n", score, marks.c_str(), learner % 60);
        }
        std::fclose(out);
    }
}

// Runs `stage` in a child and prints its wall time and the child's peak memory.
void measure(const char* name, const std::function<void()>& stage)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const auto start = std::chrono::steady_clock::now();
        stage();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%-44s %9.1f ms  peak %7.1f MB\n", name, ms, static_cast<double>(usage.ru_maxrss) / 1024);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

rekap::Reading readDistrict(const std::string& folder)
{
    rekap::Reading reading;
    rekap::readInputs({folder}, reading);
    return reading;
}

void sink(const std::string& text)
{
    const int fd = open("/dev/null", O_WRONLY);
    if (write(fd, text.data(), text.size()) < 0)
        std::perror("write");
    close(fd);
}

}  // namespace

int main()
{
    char folderTemplate[] = "/tmp/bench_rekap_XXXXXX";
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp ? std::string(tmp) + "/bench_rekap_XXXXXX" : folderTemplate;
    if (!mkdtemp(base.data()))
        return std::perror("mkdtemp"), 1;
    const std::string folder = base;
    writeDistrict(folder);
    std::printf("%d learner blocks in %d files, one identity of 10 MB\n", kBlocks, kFiles);

    measure("read and analyse", [&] {
        const rekap::Reading reading = readDistrict(folder);
        const rekap::Analysis analysis = rekap::analyse(reading.blocks);
        if (analysis.test.learners != kBlocks)
            std::printf("only %d learners counted\n", analysis.test.learners);
    });
    measure("read, analyse, text report", [&] {
        const rekap::Reading reading = readDistrict(folder);
        sink(rekap::textReport(reading, rekap::analyse(reading.blocks)));
    });
    measure("read, analyse, CSV", [&] { sink(rekap::csvReport(readDistrict(folder))); });
    measure("read, analyse, HTML", [&] {
        const rekap::Reading reading = readDistrict(folder);
        sink(rekap::htmlReport(reading, rekap::analyse(reading.blocks)));
    });
    measure("read, analyse, XLSX", [&] {
        const rekap::Reading reading = readDistrict(folder);
        if (const auto error = rekap::writeXlsx(folder + "/kelas.xlsx", reading, rekap::analyse(reading.blocks)))
            std::printf("xlsx: %s\n", error->c_str());
    });

    // A file of 1 GB that holds nothing: one line of zero bytes, cut to its first part.
    const std::string sparse = folder + "/sparse.DAT";
    const int fd = open(sparse.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, 1L << 30) != 0)
        return std::perror("sparse file"), 1;
    close(fd);
    measure("a 1 GB sparse file, read", [&] {
        rekap::Reading reading;
        rekap::readInputs({sparse}, reading);
    });

    std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
