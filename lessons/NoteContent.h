// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessons/Diagram.h"
#include "lessons/TrajectoryPicture.h"
#include "ui/WindowIds.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace lessons {

// What a click on one element of a note does.
struct Click {
    enum Kind {
        None,  // nothing
        Background,  // as a click on the note's background
        Hide,  // hides `notes`, in this order
        Show,  // shows notes.front() (or brings it to the front)
        Demonstration,  // sets NoKasus and shows the simulation, freshly made or as it is
    } kind = None;
    std::vector<ui::WinId> notes = {};
    std::int16_t arrangement = 0;
    bool freshSimulation = true;
};

struct NoteElement {
    const char* name;  // the control's name in the note's form
    Click click;
};

// One note: its window, its form, what each of its elements does on a click, and what
// its diagram and trajectory boxes show. Every control of the form is listed (also
// those a click leaves alone), so a click is never taken for one on the background.
struct NoteContent {
    ui::WinId id;
    QRect geometry;  // on the 640 x 480 screen
    // Sets the form up on the note; what it returns sets the form's texts again, in the
    // program's language of the moment.
    std::function<void(QWidget& note)> (*setUpForm)(QWidget& note);
    std::vector<ui::WinId> background;  // hidden by a click on the background
    std::vector<NoteElement> elements;
    std::vector<std::pair<const char*, const DiagramDrawing& (*)()>> diagrams = {};
    std::vector<std::pair<const char*, Trajectory>> pictures = {};
};

// The eleven notes.
const std::vector<NoteContent>& noteContents();
const NoteContent* noteContent(ui::WinId id);

// A link word of a page and the note it opens.
struct LinkWord {
    const char* name;
    ui::WinId note;
};

}  // namespace lessons
