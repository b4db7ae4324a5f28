// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/model/Simulation.h"

#include "sim/model/RunSteps.h"

#include <algorithm>

namespace sim::model {

Simulation::Simulation(AreaSize area) : area_(area), bounds_(SetBounds(area))
{
    // The constructor prepares once itself, so preparation() is already 1 for a new object.
    prepare();
    startFromSliders();
}

// Stores the position as given, without a range check. Callers keep to the ranges noted in
// Sliders; x, y and z are limited later, in InitRun.
void Simulation::setSlider(Slider which, int position)
{
    Sliders& s = sliders_;
    switch (which) {
    case Slider::Bz:
        // The inner assignment stores the whole-number position, and its value is then converted:
        // -250 is kept in the slider and -2.5 goes to the field.
        state_.FieldBz = fieldFromSlider(s.bz = position);
        break;
    case Slider::Ex:
        state_.FieldEx = fieldFromSlider(s.ex = position);
        break;
    case Slider::Ey:
        state_.FieldEy = fieldFromSlider(s.ey = position);
        break;
    case Slider::Ez:
        state_.FieldEz = fieldFromSlider(s.ez = position);
        break;
    case Slider::Vx:
        state_.VelX = velocityFromSlider(s.vx = position);
        break;
    case Slider::Vy:
        state_.VelY = velocityFromSlider(s.vy = position);
        break;
    case Slider::Vz:
        state_.VelZ = velocityFromSlider(s.vz = position);
        break;
    case Slider::X:
        state_.StartX = s.x = position;
        state_.PosZ = s.z;
        break;
    case Slider::Y:
        s.y = position;
        state_.StartY = static_cast<float>(position);
        state_.PosZ = s.z;
        break;
    case Slider::Z:
        state_.PosZ = s.z = position;
        break;
    }
}

void Simulation::setSliders(const Sliders& next)
{
    const Sliders& cur = sliders_;
    // Fields go first, then velocities, then positions. If x, y or z differs, PosZ ends at the z
    // slider; if none does, PosZ is untouched, so new field values leave a moving particle where
    // it is.
    const struct {
        Slider which;
        int Sliders::*field;
    } order[] = {{Slider::Bz, &Sliders::bz},
                 {Slider::Ex, &Sliders::ex},
                 {Slider::Ey, &Sliders::ey},
                 {Slider::Ez, &Sliders::ez},
                 {Slider::Vx, &Sliders::vx},
                 {Slider::Vy, &Sliders::vy},
                 {Slider::Vz, &Sliders::vz},
                 {Slider::X, &Sliders::x},
                 {Slider::Y, &Sliders::y},
                 {Slider::Z, &Sliders::z}};
    for (const auto& o : order) {
        if (next.*o.field != cur.*o.field)
            setSlider(o.which, next.*o.field);
    }
}

void Simulation::setArea(AreaSize area)
{
    // Sliders and start point stay as they are, even outside the new ranges, until prepare() or a
    // fresh start() limits the sliders.
    area_ = area;
    bounds_ = SetBounds(area);
}

void Simulation::placeStart(double x, double y)
{
    const PositionRanges r = ranges();
    const auto limit = [](double v, SliderRange range) {
        return std::clamp(v, double(std::min(range.min, range.max)), double(std::max(range.min, range.max)));
    };
    // The sliders are not changed here, so a drag to x = 12.4 leaves StartX at 12.4 beside a
    // whole-number slider.
    state_.StartX = limit(x, r.x);
    state_.StartY = static_cast<float>(limit(y, r.y));
    state_.PosZ = sliders_.z;
}

void Simulation::startFromSliders()
{
    state_.StartX = sliders_.x;
    state_.StartY = static_cast<float>(sliders_.y);
    state_.PosZ = sliders_.z;
}

PositionRanges Simulation::prepare()
{
    ++preparation_;
    return InitRun(state_, sliders_, chargeIndex_, area_);
}

StartKind Simulation::start()
{
    const StartKind kind = startRun(state_, sliders_, chargeIndex_, pathMode_, area_);
    // startRun calls InitRun directly rather than prepare(), so a new preparation is counted here.
    // A replay leaves the count alone.
    if (kind == StartKind::Prepared)
        ++preparation_;
    running_ = true;
    return kind;
}

void Simulation::stop()
{
    // Without this check a second stop after the sliders have moved would overwrite the end record
    // with offsets from the new positions.
    if (!running_)
        return;
    running_ = false;
    endRun(state_, sliders_);
}

void Simulation::advance()
{
    advanceStep(state_);
    projectPass(state_, bounds_);
}

StopReason Simulation::finishPass()
{
    // Counting comes before the tests so that a replay of 300 passes sees 0 on its 300th; the
    // other way round it would make one pass more. It also puts this pass into the record that
    // stop() writes.
    countStep(state_);
    const StopReason r = stopTests(state_, bounds_, pathMode_);
    if (r != StopReason::None)
        stop();
    return r;
}

StopReason Simulation::step()
{
    // None can mean that the run goes on or that nothing is running; running() tells the two
    // apart.
    if (!running_)
        return StopReason::None;
    advance();
    return finishPass();
}

}  // namespace sim::model
