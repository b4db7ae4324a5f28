// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace ui {

// Numbers as the learner reads them in labels, messages and the record file: decimal,
// one leading blank in the sign position for values that are not negative.
QString numberText(float value);  // up to 7 significant digits
QString numberText(double value);  // up to 15 significant digits
QString numberText(long long value);
inline QString numberText(int value)
{
    return numberText(static_cast<long long>(value));
}

// A number as the record file writes it: numberText plus one trailing blank.
QString recordNumberText(long long value);

// Elapsed whole seconds as "hh:mm:ss". Hours keep counting past 24 ("25:00:05") and
// take more digits past 99; negative input (a clock set back) counts as 0.
QString clockText(std::int64_t seconds);

}  // namespace ui
