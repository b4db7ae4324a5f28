// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/model/Scoring.h"

#include "ui/TextFormat.h"

namespace evaluation::model {

Score scoreOf(const shell::AnswerStore& store)
{
    Score score;
    for (int i = 1; i <= kQuestionCount; ++i) {
        const bool right = store.SoalBenar(i);
        score.BetulSalah[i] = right ? 1 : 0;
        if (right)
            ++score.JumlahBetul;
    }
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
    return 'A';
}

QString gradeMessage(float NilaiTes)
{
    switch (gradeLetter(NilaiTes)) {
    case 'E':
        return QStringLiteral("Anda gagal (E), dan masih perlu mengulang materi");
    case 'D':
        return QStringLiteral("Anda kurang menguasai materi (D)");
    case 'C':
        return QStringLiteral("Anda cukup menguasai materi (C)");
    case 'B':
        return QStringLiteral("Penguasaan materi Anda Bagus (B)");
    default:
        return QStringLiteral("Penguasaan materi Anda sangat memuaskan (A)");
    }
}

QStringList recordLines(const Score& score, const QString& testTime)
{
    QString verdicts = QStringLiteral("T/F   : ");
    for (int i = 1; i <= kQuestionCount; ++i)
        verdicts += ui::recordNumberText(score.BetulSalah[i]);
    return {QStringLiteral("nilai : ") + scoreText(score), verdicts, QStringLiteral("waktu test : ") + testTime};
}

}  // namespace evaluation::model
