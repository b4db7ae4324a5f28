// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace shell {

// What the learner has answered: per question, whether it was answered, whether the
// answer last given is right, and which option it was. Slots 0 to 25; the test uses 1
// to 15. A slot never written reads as false and 0, and so does any slot outside the
// range.
class AnswerStore {
public:
    static constexpr int kSlots = 26;

    bool SoalDijawab(int question) const { return inRange(question) && answered_[question]; }
    bool SoalBenar(int question) const { return inRange(question) && right_[question]; }
    int PilihanSoal(int question) const { return inRange(question) ? choice_[question] : 0; }

    void setAnswered(int question);
    void setRight(int question, bool right);
    void setChoice(int question, int option);

    // Back to the empty store of a new learner.
    void clear();

private:
    static bool inRange(int question) { return question >= 0 && question < kSlots; }

    std::array<bool, kSlots> answered_{};
    std::array<bool, kSlots> right_{};
    std::array<int, kSlots> choice_{};
};

}  // namespace shell
