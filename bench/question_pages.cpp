// SPDX-License-Identifier: GPL-3.0-or-later
// Question-page benchmark: how long the learner waits for a question page the first
// time its label is clicked (the page is built from its form, and the path pictures are
// run through the simulation model then), and how long a page takes when it is shown
// again. It prints figures and never fails on them.
//
// Run:
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench_question_pages [--runs N]

#include "evaluation/EvaluationWindows.h"

#include "app/WindowIds.h"
#include "shell/context/Program.h"
#include "ui/Fonts.h"
#include "ui/QtPlatform.h"
#include "ui/Window.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// clang-format off
const std::pair<const char*, ui::WinId> kPages[] = {
    {"FrmIsi51a", courseware::win::FrmIsi51a},
    {"FrmIsi51c", courseware::win::FrmIsi51c},
    {"FrmIsi51d", courseware::win::FrmIsi51d},
    {"FrmIsi51e", courseware::win::FrmIsi51e},
    {"FrmIsi51f", courseware::win::FrmIsi51f},
    {"FrmIsi51g", courseware::win::FrmIsi51g},
    {"FrmIsi51h", courseware::win::FrmIsi51h},
    {"FrmIsi51j", courseware::win::FrmIsi51j},
    {"FrmIsi51k", courseware::win::FrmIsi51k},
    {"FrmIsi51l", courseware::win::FrmIsi51l},
    {"FrmIsi51p", courseware::win::FrmIsi51p},
    {"FrmIsi51q", courseware::win::FrmIsi51q},
};
// clang-format on

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::installFontSubstitutions();
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, QByteArray(argv[i + 1]).toInt());

    QTemporaryDir dir;  // no record can land anywhere that matters
    QDir::setCurrent(dir.path());
    ui::QtPlatform platform;
    shell::Program program(platform);
    evaluation::registerEvaluationWindows(program);
    ui::WindowRegistry& windows = program.windows();

    std::printf("%-10s %16s %16s\n", "page", "first show (ms)", "show again (ms)");
    for (const auto& [name, id] : kPages) {
        std::vector<double> first, again;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            windows.show(id);
            QCoreApplication::processEvents();
            first.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            windows.hide(id);
            timer.restart();
            windows.show(id);
            QCoreApplication::processEvents();
            again.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            windows.close(id);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::printf("%-10s %16.2f %16.2f\n", name, median(first), median(again));
    }
    std::printf("(median of %d runs each)\n", runs);
    return 0;
}
