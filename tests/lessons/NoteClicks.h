// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>

namespace testing {

// A point of `window` where a click lands on `element` itself, not on a word or a
// picture laid over it; nullopt when every point of it is covered.
std::optional<QPoint> pointOn(QWidget& window, QWidget& element);
// A point of `window` where a click lands on no control at all.
std::optional<QPoint> backgroundPoint(QWidget& window);
// A left click of the learner at `at` in `window`.
void clickAt(QWidget& window, QPoint at);

}  // namespace testing
