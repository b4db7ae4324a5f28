// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/model/Quantities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "sim/model/Simulation.h"

namespace sim::model {

namespace {

// Computes the formula values for a set of sliders, reads the live values of a running simulation,
// and formats numbers for display. The formula values come from a scratch simulation that is
// prepared but never advanced, so the caller's simulation stays untouched. PercentOff and the two
// formatters pass a missing value on as an empty optional or a dash.
double Magnitude(double x, double y, double z = 0)
{
    return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

Quantities QuantitiesFor(const Sliders& sliders, int chargeIndex)
{
    // A run prepared from these sliders gives charge, mass, fields and velocities, so
    // the numbers here are the ones a run starts from (single-precision fields
    // included). The area only limits the start point, which nothing here uses.
    Simulation scratch(AreaSize{537, 305});
    scratch.setSliders(sliders);
    scratch.setChargeIndex(chargeIndex);
    scratch.prepare();
    const RunState& s = scratch.state();

    Quantities r;
    const double q = s.Charge;
    const double m = s.Mass;
    const double b = s.FieldBz;
    const double ex = s.FieldEx, ey = s.FieldEy, ez = s.FieldEz;
    r.charge = q;
    r.mass = m;
    r.speed = Magnitude(s.VelX, s.VelY, s.VelZ);
    r.energy = m * r.speed * r.speed / 2;

    // Without Bz there is no circle or drift, and the formulas below would divide by zero, so only
    // the acceleration is added.
    if (b == 0) {
        r.accX = q / m * ex;
        r.accY = q / m * ey;
        r.accZ = q / m * ez;
        r.accSize = Magnitude(*r.accX, *r.accY, *r.accZ);
        return r;
    }

    r.speedAcross = Magnitude(s.VelX, s.VelY);
    r.speedAlong = std::abs(s.VelZ);

    // E x B / B^2 with B = (0, 0, b).
    const double dx = ey / b, dy = -ex / b;
    r.driftX = dx;
    r.driftY = dy;
    r.driftSize = Magnitude(dx, dy);
    // A zero drift has no direction, though atan2(0, 0) would return an angle of 0.
    if (*r.driftSize > 0)
        r.driftAngle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    r.driftFrame = *r.driftSize > 0;

    // The radius depends on the velocity relative to the drift: with VelX 3, dx 2 and no y parts,
    // only 1 goes into the circle.
    const double across = Magnitude(s.VelX - dx, s.VelY - dy);
    r.radius = m * across / (std::abs(q) * std::abs(b));
    const double period = 2 * std::numbers::pi * m / (std::abs(q) * std::abs(b));
    r.period = period;
    r.periodPasses = period / 0.2;
    if (across > 0)
        r.turning = q * b > 0 ? Turning::Clockwise : Turning::Anticlockwise;
    // The absolute value is taken after the sum, so an Ez acceleration against VelZ shortens the
    // pitch.
    r.pitch = std::abs(s.VelZ * period + q / m * ez * period * period / 2);
    r.pitchGrows = ez != 0;
    return r;
}

Quantities QuantitiesFor(const Simulation& sim)
{
    return QuantitiesFor(sim.sliders(), sim.chargeIndex());
}

LiveValues LiveFor(const Simulation& sim)
{
    const RunState& s = sim.state();
    LiveValues v;
    // The size of the step is used, so a count of 10 at a step of -0.2 still reads as time 2.
    v.time = static_cast<double>(s.StepCount) * std::abs(s.TimeStep);
    v.x = s.PosX;
    v.y = s.PosY;
    v.z = s.PosZ;
    v.speed = Magnitude(s.VelX, s.VelY, s.VelZ);
    v.energy = s.Mass * v.speed * v.speed / 2;
    return v;
}

std::optional<double> PercentOff(double measured, double formula)
{
    if (formula == 0 || !std::isfinite(measured))
        return std::nullopt;
    // Dividing by the formula's size keeps the sign meaningful: -1.9 measured against -2 gives +5,
    // as it lies above.
    return (measured - formula) / std::abs(formula) * 100;
}

std::string Figure(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return "\u2014";
    const double v = *value;
    const int magnitude = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(v))));
    // Aims at four significant digits within 0 to 6 decimals: 0.05234 has magnitude -2 and gets
    // five.
    const int decimals = std::clamp(3 - magnitude, 0, 6);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string text = buf;
    // Without this check the zeros of a whole number would go too, turning 1200 into 12.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // Catches tiny negative values, which have been trimmed to "-0" by now.
    if (text.find_first_not_of("-0") == std::string::npos)
        return "0";
    return text;
}

std::string PercentFigure(std::optional<double> percent)
{
    if (!percent || !std::isfinite(*percent))
        return "\u2014";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%+.2f %%", *percent + 0.0);
    std::string text = buf;
    // A difference that rounds to nothing has no sign.
    if (text == "-0.00 %" || text == "+0.00 %")
        return "0.00 %";
    return text;
}

}  // namespace sim::model
