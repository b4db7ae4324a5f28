// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/QuestionPages.h"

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
     "( vy , vz = kec. partikel , Bz = medan magnet )",
     "garis lurus",
     "heliks"},
    {{FrmIsi51a::Arrow::Ey, FrmIsi51a::Arrow::Bz},
     2,
     0,
     "( Ey = medan listrik, Bz = medan magnet )",
     "titik/diam",
     "heliks"},
    {{FrmIsi51a::Arrow::vy, FrmIsi51a::Arrow::Ex},
     2,
     0,
     "( vy = kec. partikel, Ex = medan listrik )",
     "garis lurus",
     "heliks"},
    {{FrmIsi51a::Arrow::Bz}, 1, 0, "( Bz = medan magnet )", "garis lurus", "titik/diam"},
};

}  // namespace evaluation
