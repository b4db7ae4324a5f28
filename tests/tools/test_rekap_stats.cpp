// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the teacher's report on classes small enough to work out by hand.

#include "tools/rekap/Stats.h"

#include <QTest>

namespace {

// A learner's fifteen marks as "1" and "0"; "" is a block without a score.
rekap::Block learner(const QString& marks)
{
    rekap::Block b;
    if (marks.isEmpty())
        return b;
    std::array<bool, rekap::kQuestionCount> m{};
    int right = 0;
    for (int q = 0; q < rekap::kQuestionCount; ++q)
        right += (m[static_cast<std::size_t>(q)] = marks[q] == QLatin1Char('1')) ? 1 : 0;
    b.marks = m;
    // As the result page computes it, in single precision.
    b.scoreValue = static_cast<float>(right) / 15.0f * 100.0f;
    return b;
}

// An empty QVariant: the report says the figure cannot be computed.
const QVariant kNone;

void compareFigure(const std::optional<double>& got, const QVariant& expected, const char* what)
{
    if (!expected.isValid()) {
        QVERIFY2(!got, what);
        return;
    }
    QVERIFY2(got.has_value(), what);
    QVERIFY2(std::abs(*got - expected.toDouble()) < 1e-5,
             qPrintable(QStringLiteral("%1: %2, not %3").arg(what).arg(*got).arg(expected.toDouble())));
}

QString flagLetters(const std::vector<rekap::Flag>& flags)
{
    QString out;
    for (rekap::Flag f : flags)
        out += f == rekap::Flag::Hard ? u'H' : f == rekap::Flag::Easy ? u'E' : u'L';
    return out;
}

}  // namespace

class TestRekapStats : public QObject {
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
};

void TestRekapStats::figures_data()
{
    QTest::addColumn<QStringList>("learners");
    QTest::addColumn<int>("counted");
    // mean, median, sd, lowest, highest, KR-20, SEM
    QTest::addColumn<QVariantList>("test");
    QTest::addColumn<QList<int>>("grades");  // A to E
    // Per listed question: number, facility, sd, discrimination, efficiency, flags
    // (H too hard, E too easy, L low discrimination).
    QTest::addColumn<QVariantList>("items");

    const auto item = [](int q, QVariant p, QVariant sd, QVariant di, QVariant de, const char* flags) {
        return QVariant(QVariantList{q, p, sd, di, de, QString::fromLatin1(flags)});
    };
    const double third = 100.0 / 3;

    // One learner, five right: no spread, so neither discrimination nor KR-20.
    QTest::newRow("one learner") << QStringList{"111110000000000"} << 1
                                 << QVariantList{third, third, 0.0, third, third, kNone, kNone}
                                 << QList<int>{0, 0, 0, 0, 1}
                                 << QVariantList{item(1, 1.0, 0.0, kNone, kNone, "E"),
                                                 item(6, 0.0, 0.0, kNone, kNone, "H")};
    // Two identical learners: σ² = 0.
    QTest::newRow("two identical learners")
        << QStringList{"111111111100000", "111111111100000"} << 2
        << QVariantList{200.0 / 3, 200.0 / 3, 0.0, 200.0 / 3, 200.0 / 3, kNone, kNone} << QList<int>{0, 0, 2, 0, 0}
        << QVariantList{item(1, 1.0, 0.0, kNone, kNone, "E"), item(11, 0.0, 0.0, kNone, kNone, "H")};
    // Perfect Guttman pattern, 0, 5, 10 and 15 right. σ² of X = (7.5² + 2.5² + 2.5² +
    // 7.5²)/4 = 31.25; Σ p(1-p) = 5·3/16 + 5·1/4 + 5·3/16 = 3.125; KR-20 = 15/14 · 0.9.
    // Score sd = √31.25 · 100/15 = 37.26780; SEM = 37.26780 · √(1 - 0.9642857).
    // Question 1 (right for 5, 10, 15; rest 0, 4, 9, 14): cov = 1.6875, sd 0.4330127 and
    // 5.261891, r = 0.7406301. Question 6 (rest 0, 5, 9, 14): cov 2.25, sd 0.5 and
    // 5.147815, r = 0.8741573. The right answers sit with the highest rest scores: 100 %.
    QTest::newRow("perfect Guttman pattern")
        << QStringList{"000000000000000", "111110000000000", "111111111100000", "111111111111111"} << 4
        << QVariantList{50.0, 50.0, 37.267800, 0.0, 100.0, 0.96428571, 7.0429530} << QList<int>{1, 0, 1, 0, 2}
        << QVariantList{item(1, 0.75, 0.4330127, 0.7406301, 1.0, ""),
                        item(6, 0.5, 0.5, 0.8741573, 1.0, ""),
                        item(11, 0.25, 0.4330127, 0.7406301, 1.0, "")};
    // Question 1 right for all, 2 for none. X = 2, 1, 3: σ² = 2/3; Σ p(1-p) = 2·2/9;
    // KR-20 = 15/14 · (1 - (4/9)/(2/3)) = 0.3571429. Scores 13.33, 6.67, 20: sd =
    // 6.666667 · √(2/3) = 5.443311, SEM = 5.443311 · √(1 - 0.3571429) = 4.364358.
    // Question 3 (1, 0, 1; rest 1, 1, 2): cov 1/9, variances 2/9 and 2/9, r = 0.5.
    QTest::newRow("a question everyone got right, one nobody did")
        << QStringList{"101000000000000", "100000000000000", "101100000000000"} << 3
        << QVariantList{40.0 / 3, 40.0 / 3, 5.4433105, 20.0 / 3, 20.0, 0.35714286, 4.3643578}
        << QList<int>{0, 0, 0, 0, 3}
        << QVariantList{item(1, 1.0, 0.0, kNone, kNone, "E"),
                        item(2, 0.0, 0.0, kNone, kNone, "H"),
                        item(3, 2.0 / 3, 0.4714045, 0.5, 1.0, ""),
                        item(4, 1.0 / 3, 0.4714045, 0.5, 1.0, "")};
    // A block without a score is listed, not counted. X = 15 and 0: KR-20 = 15/14 ·
    // (1 - 15·1/4 / 56.25) = 1, SEM 0.
    QTest::newRow("a learner without a score")
        << QStringList{"111111111111111", "", "000000000000000"} << 2
        << QVariantList{50.0, 50.0, 50.0, 0.0, 100.0, 1.0, 0.0} << QList<int>{1, 0, 0, 0, 1}
        << QVariantList{item(1, 0.5, 0.5, 1.0, 1.0, "")};
    // Question 5 right only for the weaker learner: r = -1, and the best these rest
    // scores (4 and 0) allow is the opposite, so efficiency -100 %. X = 4 and 1: σ² =
    // 2.25, Σ p(1-p) = 5/4, KR-20 = 15/14 · 4/9 = 0.4761905; SEM = 10 · √(1 - 0.4761905).
    QTest::newRow("a question only the weaker learner got right")
        << QStringList{"111100000000000", "000010000000000"} << 2
        << QVariantList{50.0 / 3, 50.0 / 3, 10.0, 20.0 / 3, 80.0 / 3, 0.47619048, 7.2374686}
        << QList<int>{0, 0, 0, 0, 2}
        << QVariantList{item(5, 0.5, 0.5, -1.0, -1.0, "L"), item(1, 0.5, 0.5, 1.0, 1.0, "")};
    QTest::newRow("no learner") << QStringList{""} << 0 << QVariantList{kNone, kNone, kNone, kNone, kNone, kNone, kNone}
                                << QList<int>{0, 0, 0, 0, 0} << QVariantList{item(1, kNone, kNone, kNone, kNone, "")};
}

void TestRekapStats::figures()
{
    QFETCH(QStringList, learners);
    QFETCH(int, counted);
    QFETCH(QVariantList, test);
    QFETCH(QList<int>, grades);
    QFETCH(QVariantList, items);

    std::vector<rekap::Block> blocks;
    for (const QString& marks : learners)
        blocks.push_back(learner(marks));
    const rekap::Analysis a = rekap::analyse(blocks);

    QCOMPARE(a.test.blocks, learners.size());
    QCOMPARE(a.test.learners, counted);
    compareFigure(a.test.mean, test[0], "mean");
    compareFigure(a.test.median, test[1], "median");
    compareFigure(a.test.sd, test[2], "sd");
    compareFigure(a.test.lowest, test[3], "lowest");
    compareFigure(a.test.highest, test[4], "highest");
    compareFigure(a.test.kr20, test[5], "KR-20");
    compareFigure(a.test.sem, test[6], "SEM");
    QCOMPARE(QList<int>(a.test.grades.begin(), a.test.grades.end()), grades);
    for (const QVariant& v : items) {
        const QVariantList e = v.toList();
        const rekap::ItemFigures& got = a.items[static_cast<std::size_t>(e[0].toInt() - 1)];
        QCOMPARE(got.question, e[0].toInt());
        compareFigure(got.facility, e[1], "facility");
        compareFigure(got.sd, e[2], "item sd");
        compareFigure(got.discrimination, e[3], "discrimination");
        compareFigure(got.efficiency, e[4], "efficiency");
        QCOMPARE(flagLetters(got.flags), e[5].toString());
    }
    // The random-guess score: six options on the trajectory page, five elsewhere.
    QCOMPARE(a.items[0].guess, 1.0 / 6);
    QCOMPARE(a.items[14].guess, 0.2);
}

QTEST_MAIN(TestRekapStats)
#include "test_rekap_stats.moc"
