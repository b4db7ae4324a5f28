// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SliderReading.h"

#include "ui/FocusMark.h"
#include "ui/TextFormat.h"

#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

#include <cmath>

namespace ui {

namespace {

// Lets a screen reader speak a slider's value as the learner reads it. readSliderAs attaches a
// Reading to the slider as a named child; sliderReading and the accessibility factory find it
// again by that name. SliderAccessible keeps a reference to that Reading and answers from it,
// converting positions to shown values and, when a value is set from outside, back again.
struct Reading : QObject {
    Reading(QObject* slider, QLabel* captionLabel, std::function<double(int)> toShown, QString unitText)
        : QObject(slider),
          caption(captionLabel),
          shown(std::move(toShown)),
          unit(std::move(unitText))
    {
        setObjectName(QStringLiteral("ui_reading"));
    }
    // Turns null if the caption is deleted before the slider; the name then comes from
    // QAccessibleWidget.
    QPointer<QLabel> caption;
    std::function<double(int)> shown;
    QString unit;
};

Reading* readingOf(const QObject& slider)
{
    return slider.findChild<Reading*>(QStringLiteral("ui_reading"), Qt::FindDirectChildrenOnly);
}

class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SliderAccessible(QAbstractSlider* slider, const Reading& reading)
        : QAccessibleWidget(slider, QAccessible::Slider),
          reading_(reading)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the value interface is the second base class, so its address differs
        // from that of `this`, and a void pointer would not be adjusted later.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return sliderReading(*slider());
        // The caption as it reads now ("B" or "Bz", as the panel's arrangement has it).
        if (t == QAccessible::Name && reading_.caption)
            return reading_.caption->text().trimmed();
        return QAccessibleWidget::text(t);
    }

    // The number as the learner reads it, in single precision as the value labels show.
    QVariant currentValue() const override
    {
        // Taken from the spoken text, so number and speech agree: "2.5 mT" gives 2.5.
        return sliderReading(*slider()).section(QLatin1Char(' '), 0, 0).toDouble();
    }
    void setCurrentValue(const QVariant& value) override
    {
        // The shown value grows with the position; find the nearest position.
        const double wanted = value.toDouble();
        int low = slider()->minimum(), high = slider()->maximum();
        // Relies on shown values that do not fall as the position rises. With positions 0 to 10
        // shown as tenths and 0.4 wanted, middle runs 5, 2, 4, 3 and both ends meet at 4. A value
        // beyond the range ends at the minimum or maximum.
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (reading_.shown(middle) < wanted)
                low = middle + 1;
            else
                high = middle;
        }
        slider()->setValue(low);
    }
    QVariant maximumValue() const override { return reading_.shown(slider()->maximum()); }
    QVariant minimumValue() const override { return reading_.shown(slider()->minimum()); }
    QVariant minimumStepSize() const override
    {
        // Measured at the bottom of the range; where the scale is uneven, steps elsewhere differ.
        return std::abs(reading_.shown(slider()->minimum() + slider()->singleStep())
                        - reading_.shown(slider()->minimum()));
    }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
    const Reading& reading_;
};

QAccessibleInterface* sliderAccessible(const QString&, QObject* object)
{
    // Qt asks about objects of other kinds too. Null for those, or for a slider without a Reading,
    // leaves the choice to Qt's other factories.
    auto* slider = qobject_cast<QAbstractSlider*>(object);
    Reading* reading = slider ? readingOf(*slider) : nullptr;
    return reading ? new SliderAccessible(slider, *reading) : nullptr;
}

}  // namespace

void readSliderAs(QAbstractSlider& slider, QLabel* caption, std::function<double(int)> shown, const QString& unit)
{
    // A static is initialised once, so the factory is installed a single time however many sliders
    // are set up.
    static const bool installed = [] {
        QAccessible::installFactory(&sliderAccessible);
        return true;
    }();
    (void)installed;
    new Reading(&slider, caption, std::move(shown), unit);
    if (caption)
        caption->setBuddy(&slider);
    addFocusMark(slider);
    // Qt keeps the interface it first made for an object. One made before the Reading existed
    // would go on answering without it, so it is dropped, and the next query builds a new one.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&slider))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

QString sliderReading(const QAbstractSlider& slider)
{
    const Reading* reading = readingOf(slider);
    if (!reading)
        return QString::number(slider.value());
    const QString number = numberText(static_cast<float>(reading->shown(slider.value()))).trimmed();
    return reading->unit.isEmpty() ? number : number + QLatin1Char(' ') + reading->unit;
}

}  // namespace ui
