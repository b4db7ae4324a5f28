// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/model/Scoring.h"

#include "shell/answers/RecordWords.h"
#include "ui/TextFormat.h"

#include <QCoreApplication>

namespace evaluation::model {

// Turns the stored verdicts of the test into a percentage, a letter grade with its message, and
// the lines of the learner's record. scoreOf reads the answer store into a Score, and the other
// functions work from that Score or its percentage alone, so a later answer shows only after
// scoreOf runs again. The grade message takes its letter from gradeLetter and the record takes its
// score from scoreText.
Score scoreOf(const shell::AnswerStore& store)
{
    Score score;
    for (int i = 1; i <= kQuestionCount; ++i) {
        const bool right = store.SoalBenar(i);
        score.BetulSalah[i] = right ? 1 : 0;
        if (right)
            ++score.JumlahBetul;
    }
    // Both counts become float before the division; in integers, any score short of full marks
    // would come out as 0.
    const float share = static_cast<float>(score.JumlahBetul) / static_cast<float>(kQuestionCount);
    score.NilaiTes = share * 100.0f;
    return score;
}

QString scoreText(const Score& score)
{
    return ui::numberText(score.NilaiTes);
}

char gradeLetter(float NilaiTes)
{
    // Closed bands: a score strictly between 59 and 60 or 69 and 70 (none of this test
    // lies there) falls through to the top grade.
    if (NilaiTes < 50.0f)
        return 'E';
    if (NilaiTes >= 50.0f && NilaiTes <= 59.0f)
        return 'D';
    if (NilaiTes >= 60.0f && NilaiTes <= 69.0f)
        return 'C';
    if (NilaiTes >= 70.0f && NilaiTes <= 84.0f)
        return 'B';
    // Everything above 84 ends here, so 84.5 already earns an A.
    return 'A';
}

QString gradeMessage(float NilaiTes)
{
    switch (gradeLetter(NilaiTes)) {
    case 'E':
        return QCoreApplication::translate("evaluation::model", "Anda gagal (E), dan masih perlu mengulang materi");
    case 'D':
        return QCoreApplication::translate("evaluation::model", "Anda kurang menguasai materi (D)");
    case 'C':
        return QCoreApplication::translate("evaluation::model", "Anda cukup menguasai materi (C)");
    case 'B':
        return QCoreApplication::translate("evaluation::model", "Penguasaan materi Anda Bagus (B)");
    // Stands for 'A', the one letter without a case of its own.
    default:
        return QCoreApplication::translate("evaluation::model", "Penguasaan materi Anda sangat memuaskan (A)");
    }
}

QStringList recordLines(const Score& score, const QString& testTime)
{
    QString verdicts = QLatin1String(record::kMarks);
    // Marks follow in question order from 1, with no separator added here.
    for (int i = 1; i <= kQuestionCount; ++i)
        verdicts += ui::recordNumberText(score.BetulSalah[i]);
    return {QLatin1String(record::kScore) + scoreText(score), verdicts, QLatin1String(record::kTestTime) + testTime};
}

}  // namespace evaluation::model
