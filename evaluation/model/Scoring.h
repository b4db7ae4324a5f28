// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/answers/AnswerStore.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace evaluation::model {

inline constexpr int kQuestionCount = 15;

// One attempt's result, from the verdicts in the answer store.
struct Score {
    std::int16_t JumlahBetul = 0;
    // JumlahBetul / 15 * 100, each operation rounded to single precision: this is the
    // number the learner and the record see (8 right read 53.33334).
    float NilaiTes = 0.0f;
    std::array<std::int16_t, kQuestionCount + 1> BetulSalah{};  // 1 right, 0 wrong; slots 1..15
};

Score scoreOf(const shell::AnswerStore& store);

// The score as shown on the result page and written to the record: a blank, then up
// to seven significant digits.
QString scoreText(const Score& score);

// The grade for a score, 'A' to 'E', bands tested from the lowest; the teacher's report
// grades the scores it reads from the record with it.
char gradeLetter(float NilaiTes);

// The grade message for a score.
QString gradeMessage(float NilaiTes);

// The three lines one scoring appends to the record, without line ends.
QStringList recordLines(const Score& score, const QString& testTime);

}  // namespace evaluation::model
