// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/answers/AnswerStore.h"

namespace shell {

// Each setter writes its own array and silently ignores a question outside 0 to 25, so setting a
// choice does not mark the question answered.
void AnswerStore::setAnswered(int question)
{
    if (inRange(question))
        answered_[question] = true;
}

void AnswerStore::setRight(int question, bool right)
{
    if (inRange(question))
        right_[question] = right;
}

void AnswerStore::setChoice(int question, int option)
{
    if (inRange(question))
        choice_[question] = option;
}

void AnswerStore::clear()
{
    // Empty braces reset every slot to false or 0.
    answered_ = {};
    right_ = {};
    choice_ = {};
}

}  // namespace shell
