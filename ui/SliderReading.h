// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QAbstractSlider;
class QLabel;

namespace ui {

// What a screen reader says of a slider: the value as the learner reads it (`shown`
// turns a position into it, `unit` follows it), named by its caption's current words
// and labelled by it.
// The slider shows the focus mark while it has the focus.
void readSliderAs(QAbstractSlider& slider, QLabel* caption, std::function<double(int)> shown, const QString& unit = {});

// The value text a screen reader reads for the slider's current position.
QString sliderReading(const QAbstractSlider& slider);

}  // namespace ui
