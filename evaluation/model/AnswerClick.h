// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/answers/AnswerStore.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

namespace evaluation::model {

// How a question page turns clicks on its option labels into answers.
//
// Option o is drawn by the label LabOP(o) and, on pages with more parts, by
// LabOP(o + 5) (an exponent or a denominator) and LabOP(o + 10) (a pi sign). A click on
// any part chooses the option. The page keeps a memory of the last click only to
// suppress the change warning when the same thing is clicked again.
struct AnswerTable {
    struct Key {
        int question;
        int option;
    };

    // What the memory holds: the option number, or the index of the clicked part. A click
    // on the option already chosen never warns; for a change, the memory decides.
    enum class Memory { Option, ClickedPart };

    int firstLabel = 1;  // LabOP(firstLabel) .. LabOP(lastLabel) are cleared on each click
    int lastLabel = 10;
    int parts = 2;  // labels per option: 1, 2 or 3
    Memory memory = Memory::Option;
    std::vector<Key> keys;  // the right option of each question the page can be shown for

    int optionOf(int clicked) const;
    std::vector<int> partsOf(int option) const;
    // 0 when the page has no key for that question.
    int rightOption(int question) const;
};

// Where a click came from: an option label, or one of the pictures that also stand for
// the options (they keep a memory of their own and warn in other words).
enum class ClickSource { Label, Picture };

// The page's memories, zero when the page is loaded.
struct PageMemory {
    int label = 0;
    int picture = 0;
};

struct ClickOutcome {
    std::optional<QString> warning;  // shown in the "Help" box before the mark
    int option = 0;
    std::vector<int> marked;  // labels turned green; every other label of the page turns white
    bool right = false;  // a wrong answer beeps
};

// Records the click on part `clicked` for `question` in the store and the page memory.
ClickOutcome answerClick(const AnswerTable& table, PageMemory& memory, shell::AnswerStore& store, int question,
                         int clicked, ClickSource source = ClickSource::Label);

}  // namespace evaluation::model
