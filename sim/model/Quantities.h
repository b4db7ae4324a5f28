// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the lessons' formulas say about a run, for the sliders as they stand, in the
// program's own units (lengths in world units, time in the run's time units, one pass
// being 0.2 of them). A value that does not apply to the field arrangement is empty,
// never NaN or infinity: without B there is no circle, no period and no drift; a
// direction needs a vector that is not zero.

#include <optional>
#include <string>

#include "sim/model/Run.h"

namespace sim::model {

class Simulation;

// The sense of the circling as seen from +z looking down onto the xy plane (the way
// the drawing shows it): a positive charge in a positive Bz goes clockwise.
enum class Turning { Clockwise, Anticlockwise };

struct Quantities {
    double charge = 0;  // signed
    double mass = 0;
    double speed = 0;  // |v| of the start velocity
    double energy = 0;  // kinetic energy at the start, m v^2 / 2

    // Across and along B (B lies along z).
    std::optional<double> speedAcross, speedAlong;

    // The circle of the motion across B. With an electric field across B the circle is
    // the one seen by an observer drifting with the E x B drift, so its radius takes the
    // speed across B relative to the drift; driftFrame says so.
    std::optional<double> radius;  // m |v_across - v_drift| / (|q| |B|)
    bool driftFrame = false;
    std::optional<double> period;  // 2 pi m / (|q| |B|)
    std::optional<double> periodPasses;  // period / 0.2
    std::optional<Turning> turning;  // empty when there is nothing to turn (radius 0)

    // How far the particle moves along B in its first turn: v_along T, plus
    // (q/m) Ez T^2 / 2 when an electric field along B speeds it up.
    std::optional<double> pitch;
    bool pitchGrows = false;  // Ez != 0: every turn is longer than the one before

    // E x B / B^2, the same for either charge.
    std::optional<double> driftX, driftY, driftSize;
    std::optional<double> driftAngle;  // degrees from +x towards +y, (-180, 180]

    // q E / m, for an electric field alone (B = 0).
    std::optional<double> accX, accY, accZ, accSize;
};

// For the sliders and the charge option (0 positive, 1 negative).
Quantities QuantitiesFor(const Sliders& sliders, int chargeIndex);
// For the simulation's sliders and charge option as they stand.
Quantities QuantitiesFor(const Simulation& sim);

// The particle now, while a run goes on or where the last one ended.
struct LiveValues {
    double time = 0;  // passes counted from the start of the run, times 0.2
    double x = 0, y = 0, z = 0;
    double speed = 0;
    double energy = 0;  // m v^2 / 2
};
LiveValues LiveFor(const Simulation& sim);

// The difference of a measured value from the formula's, in per cent of the formula's;
// empty when the formula's value is 0 (there is nothing to compare with).
std::optional<double> PercentOff(double measured, double formula);

// A value as the quantities view shows it: four significant digits, never an exponent
// (at most six decimals), trailing zeros dropped, no "-0"; an empty or non-finite value
// is "—" (the em dash).
std::string Figure(std::optional<double> value);
// A difference in per cent: its sign, two decimals and " %" ("+0.01 %"); empty is "—".
std::string PercentFigure(std::optional<double> percent);

}  // namespace sim::model
