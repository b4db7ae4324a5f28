// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring as the learner and the teacher read it: score text, grade message and the
// three record lines, from the verdicts in the answer store.
#include "evaluation/model/AnswerClick.h"
#include "evaluation/model/Scoring.h"

#include <QTest>

using namespace evaluation::model;

// Runs the model alone, without windows: each test fills or clicks into a fresh AnswerStore and
// reads the results back, so no row depends on another.
class TestEvaluationModel : public QObject {
    Q_OBJECT
private slots:
    void scoringReadsAsRecorded_data();
    void scoringReadsAsRecorded();
    void gradeBandsAreClosedAndTestedInOrder_data();
    void gradeBandsAreClosedAndTestedInOrder();
    void slotsOutsideTheStoreReadEmptyAndTakeNothing();
};

// Each of the fifteen questions is worth 100 / 15, about 6.67 points. The rows sit on both sides
// of grade changes: 8 right is still D and 9 right, exactly 60, is C; 12 right is B and 13 is A.
void TestEvaluationModel::scoringReadsAsRecorded_data()
{
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("verdicts");

    QTest::newRow("none") << QList<int>{} << " 0"
                          << "Anda gagal (E), dan masih perlu mengulang materi"
                          << "T/F   :  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ";
    // The last digit is part of the expected text: 800 / 15 is 53.33333 when rounded, yet the
    // score must read 53.33334, just as 13 right must read 86.66666. The leading space and the
    // verdict line's trailing space count too.
    QTest::newRow("8") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << " 53.33334"
                       << "Anda kurang menguasai materi (D)"
                       << "T/F   :  1  1  1  1  1  1  1  1  0  0  0  0  0  0  0 ";
    // Question 1 is marked last on purpose: the verdicts must follow the question numbers, not the
    // order of answering.
    QTest::newRow("9") << QList<int>{2, 4, 6, 8, 10, 12, 14, 15, 1} << " 60"
                       << "Anda cukup menguasai materi (C)"
                       << "T/F   :  1  1  0  1  0  1  0  1  0  1  0  1  0  1  1 ";
    QTest::newRow("12") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << " 80"
                        << "Penguasaan materi Anda Bagus (B)"
                        << "T/F   :  1  1  1  1  1  1  1  1  1  1  1  1  0  0  0 ";
    QTest::newRow("13") << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << " 86.66666"
                        << "Penguasaan materi Anda sangat memuaskan (A)"
                        << "T/F   :  0  0  1  1  1  1  1  1  1  1  1  1  1  1  1 ";
    QTest::newRow("15") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << " 100"
                        << "Penguasaan materi Anda sangat memuaskan (A)"
                        << "T/F   :  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1 ";
}

void TestEvaluationModel::scoringReadsAsRecorded()
{
    QFETCH(QList<int>, right);
    QFETCH(QString, score);
    QFETCH(QString, grade);
    QFETCH(QString, verdicts);

    shell::AnswerStore store;
    for (int q : right) {
        store.setAnswered(q);
        store.setRight(q, true);
    }
    // Slots beyond the fifteen questions never count.
    store.setRight(0, true);
    // 0 and 16 lie just outside 1 to 15. If both counted, the row with nothing right would score
    // about 13.3 instead of 0.
    store.setRight(16, true);

    const Score result = scoreOf(store);
    QCOMPARE(scoreText(result), score);
    QCOMPARE(gradeMessage(result.NilaiTes), grade);
    // The score text brings its own leading space, so the first line has two spaces after the
    // colon, as in "nilai :  60". The time is passed in as finished text and must come out
    // unchanged.
    QCOMPARE(recordLines(result, QStringLiteral("00:07:42")),
             QStringList({QStringLiteral("nilai : ") + score, verdicts, QStringLiteral("waktu test : 00:07:42")}));
}

// Bands include both their ends, which are whole numbers, so 59 is D and 60 is C. A score between
// two bands, such as 59.5, matches none and gets the last message, A. Fifteen equal questions
// never produce such a score: near the gaps they give 53.33, 60, 66.67, 73.33, 80 and 86.67.
void TestEvaluationModel::gradeBandsAreClosedAndTestedInOrder_data()
{
    QTest::addColumn<float>("score");
    QTest::addColumn<QString>("grade");
    // The failing grade has no gap above it: it reaches right up to 50.
    QTest::newRow("49.99") << 49.99f << "Anda gagal (E), dan masih perlu mengulang materi";
    QTest::newRow("50") << 50.0f << "Anda kurang menguasai materi (D)";
    QTest::newRow("59") << 59.0f << "Anda kurang menguasai materi (D)";
    QTest::newRow("59.5 falls through") << 59.5f << "Penguasaan materi Anda sangat memuaskan (A)";
    QTest::newRow("60") << 60.0f << "Anda cukup menguasai materi (C)";
    QTest::newRow("69.5 falls through") << 69.5f << "Penguasaan materi Anda sangat memuaskan (A)";
    QTest::newRow("84") << 84.0f << "Penguasaan materi Anda Bagus (B)";
    QTest::newRow("84.5") << 84.5f << "Penguasaan materi Anda sangat memuaskan (A)";
}

void TestEvaluationModel::gradeBandsAreClosedAndTestedInOrder()
{
    QFETCH(float, score);
    QFETCH(QString, grade);
    QCOMPARE(gradeMessage(score), grade);
}

void TestEvaluationModel::slotsOutsideTheStoreReadEmptyAndTakeNothing()
{
    // A page shown for a question number the store has no slot for must not write
    // past the store.
    shell::AnswerStore store;
    // The pair in the table is the same 26 and 1 that the click passes, so the click concerns a
    // question the table does list.
    const AnswerTable table{1, 10, 2, AnswerTable::Memory::Option, {{26, 1}}};
    PageMemory memory;
    const ClickOutcome outcome = answerClick(table, memory, store, 26, 1);
    QVERIFY(!outcome.warning);
    QVERIFY(!store.SoalDijawab(26));
    // Reading below the first slot must be as harmless as reading past the last: it gives false.
    QVERIFY(!store.SoalBenar(-1));
    // 0 stands for no option chosen, as options are numbered from 1.
    QCOMPARE(store.PilihanSoal(26), 0);
    // The count is a 16-bit integer, and the explicit type gives QCOMPARE the same type on both
    // sides.
    QCOMPARE(scoreOf(store).JumlahBetul, std::int16_t(0));
}

// The model needs no application object, so main creates none.
QTEST_APPLESS_MAIN(TestEvaluationModel)
#include "test_evaluation_model.moc"
