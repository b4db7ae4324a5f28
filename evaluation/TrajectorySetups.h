// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/QuestionPages.h"

#include <QtGlobal>

#include <array>

namespace evaluation {

// How the test page sets up the trajectory page for questions 1 to 4: which arrows
// and which charge symbol the figure shows, the legend, and the captions of options 4
// and 1 (which decide what the right option means).
struct TrajectorySetup {
    std::array<FrmIsi51a::Arrow, 3> arrows;
    int arrowCount;
    int charge;  // PicMuatan(charge)
    const char* legend;
    const char* option4;
    const char* option1;
};

inline constexpr TrajectorySetup kTrajectorySetups[] = {
    {{FrmIsi51a::Arrow::vy, FrmIsi51a::Arrow::vz, FrmIsi51a::Arrow::Bz},
     3,
     1,
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "( vy , vz = kec. partikel , Bz = medan magnet )"),
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "garis lurus"),
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "heliks")},
    {{FrmIsi51a::Arrow::Ey, FrmIsi51a::Arrow::Bz},
     2,
     0,
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "( Ey = medan listrik, Bz = medan magnet )"),
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "titik/diam"),
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "heliks")},
    {{FrmIsi51a::Arrow::vy, FrmIsi51a::Arrow::Ex},
     2,
     0,
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "( vy = kec. partikel, Ex = medan listrik )"),
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "garis lurus"),
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "heliks")},
    {{FrmIsi51a::Arrow::Bz},
     1,
     0,
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "( Bz = medan magnet )"),
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "garis lurus"),
     QT_TRANSLATE_NOOP("evaluation::FrmIsi51a", "titik/diam")},
};

}  // namespace evaluation
