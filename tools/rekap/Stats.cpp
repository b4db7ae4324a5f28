// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/rekap/Stats.h"

#include "evaluation/model/Scoring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace rekap {

namespace {

// Computes the figures of the test and of each question from the blocks that have both a score and
// marks; other blocks are only counted. analyse first collects number right, score and grade per
// learner, then lets describe fill the score figures, then walks the questions, and last derives
// kr20 and sem from the sums gathered on the way. Spreads are kept as integers scaled by n², so a
// test for zero is exact and the factor cancels in the ratios.
constexpr double kHard = 0.20;
constexpr double kEasy = 0.90;
constexpr double kLowDiscrimination = 0.20;

// Population figures of a list of scores.
void describe(std::vector<double> scores, TestFigures& t)
{
    if (scores.empty())
        return;
    std::sort(scores.begin(), scores.end());
    const std::size_t n = scores.size();
    double sum = 0;
    for (double s : scores)
        sum += s;
    const double mean = sum / static_cast<double>(n);
    double squares = 0;
    for (double s : scores)
        squares += (s - mean) * (s - mean);
    t.mean = mean;
    // An even count takes the middle pair: 60, 70, 80, 90 gives (70 + 80) / 2 = 75. This needs the
    // sort above.
    t.median = n % 2 ? scores[n / 2] : (scores[n / 2 - 1] + scores[n / 2]) / 2;
    t.sd = std::sqrt(squares / static_cast<double>(n));
    t.lowest = scores.front();
    t.highest = scores.back();
}

}  // namespace

int optionCount(int question)
{
    return question <= 4 ? 6 : 5;
}

char gradeOf(const Block& block)
{
    return block.scoreValue ? evaluation::model::gradeLetter(static_cast<float>(*block.scoreValue)) : 0;
}

Analysis analyse(const std::vector<Block>& blocks)
{
    Analysis a;
    a.test.blocks = static_cast<int>(blocks.size());

    // Number right per learner and the marks, as integers, so "no spread" is exact.
    std::vector<std::int64_t> total;
    std::vector<const Block*> scored;
    std::vector<double> scores;
    for (const Block& b : blocks) {
        if (!b.scored())
            continue;
        scored.push_back(&b);
        total.push_back(b.rightCount());
        scores.push_back(*b.scoreValue);
        const char grade = gradeOf(b);
        // The letter's position in kGrades is the index, so 'C' counts in grades[2]. This relies
        // on gradeOf giving one of the five letters.
        ++a.test.grades[static_cast<std::size_t>(std::find(kGrades.begin(), kGrades.end(), grade) - kGrades.begin())];
    }
    const auto n = static_cast<std::int64_t>(scored.size());
    a.test.learners = static_cast<int>(n);
    describe(scores, a.test);

    std::int64_t sumTotal = 0, sumTotalSquares = 0;
    for (std::int64_t x : total)
        sumTotal += x, sumTotalSquares += x * x;
    // n² times the population variance of the number right.
    const std::int64_t totalSpread = n * sumTotalSquares - sumTotal * sumTotal;
    std::int64_t itemSpread = 0;  // n² times the sum of p(1 - p)

    std::vector<std::int64_t> rest(scored.size());
    for (int q = 0; q < kQuestionCount; ++q) {
        ItemFigures& item = a.items[static_cast<std::size_t>(q)];
        item.question = q + 1;
        item.options = optionCount(q + 1);
        item.guess = 1.0 / item.options;
        std::int64_t right = 0, sumRest = 0, sumRestSquares = 0, sumMarkRest = 0;
        for (std::size_t i = 0; i < scored.size(); ++i) {
            const bool mark = (*scored[i]->marks)[static_cast<std::size_t>(q)];
            // The question's own mark is taken out of the total; left in, it would correlate with
            // itself and raise the discrimination.
            rest[i] = total[i] - (mark ? 1 : 0);
            right += mark ? 1 : 0;
            sumRest += rest[i];
            sumRestSquares += rest[i] * rest[i];
            sumMarkRest += mark ? rest[i] : 0;
        }
        item.right = static_cast<int>(right);
        itemSpread += right * (n - right);
        if (n == 0)
            continue;
        const double p = static_cast<double>(right) / static_cast<double>(n);
        item.facility = p;
        item.sd = std::sqrt(p * (1 - p));
        // Both limits are exclusive: 1 right of 5 is exactly 20 % and is not flagged.
        if (p < kHard)
            item.flags.push_back(Flag::Hard);
        if (p > kEasy)
            item.flags.push_back(Flag::Easy);

        // n² times the covariance and the variances.
        const std::int64_t markSpread = n * right - right * right;
        const std::int64_t restSpread = n * sumRestSquares - sumRest * sumRest;
        // With marks 1, 1, 0 and rest scores 9, 7, 5 this is 3 * 16 - 2 * 21 = 6. The spreads are
        // 2 and 24, so r = 6 / sqrt(48), about 0.87.
        const std::int64_t covariance = n * sumMarkRest - right * sumRest;
        // A question all got right or all got wrong, or equal rest scores, would divide by zero
        // below. Discrimination and efficiency then stay empty and no low-discrimination flag is
        // set.
        if (n < 2 || markSpread <= 0 || restSpread <= 0)
            continue;
        const double r = static_cast<double>(covariance)
            / std::sqrt(static_cast<double>(markSpread) * static_cast<double>(restSpread));
        item.discrimination = r;
        if (r < kLowDiscrimination)
            item.flags.push_back(Flag::LowDiscrimination);
        // The largest covariance these rest scores allow: the right answers with the
        // learners of the highest rest scores.
        std::vector<std::int64_t> sorted = rest;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        std::int64_t topRest = 0;
        for (std::int64_t i = 0; i < right; ++i)
            topRest += sorted[static_cast<std::size_t>(i)];
        const std::int64_t largest = n * topRest - right * sumRest;
        // The spreads are the same in both cases and cancel, so the ratio of covariances equals
        // the ratio of correlations.
        if (largest > 0)
            item.efficiency = static_cast<double>(covariance) / static_cast<double>(largest);
    }

    if (n >= 2 && totalSpread > 0) {
        const double k = kQuestionCount;
        // An itemSpread of 12 and a totalSpread of 24 give 15 / 14 * 0.5, about 0.54. The result
        // is negative when the ratio exceeds 1.
        const double kr20 = k / (k - 1) * (1 - static_cast<double>(itemSpread) / static_cast<double>(totalSpread));
        a.test.kr20 = kr20;
        // describe has set sd by now, as n is at least 2. The max keeps a kr20 rounded just above
        // 1 from giving the root of a negative number.
        a.test.sem = *a.test.sd * std::sqrt(std::max(0.0, 1 - kr20));
    }
    return a;
}

}  // namespace rekap
