/*
 * Computes eased values as pure functions without shared state. Time is first scaled by d, a curve
 * running from 0 to 1 is evaluated, and the result is stretched by c and moved by b. The easeInOut
 * forms join two half-size curves at the middle. All the families divide by d, so callers must not
 * pass 0.
 */
#include "runtime/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace rt::easing {

namespace None {
double easeNone(double t, double b, double c, double d) { return c * t / d + b; }
double easeIn(double t, double b, double c, double d) { return easeNone(t, b, c, d); }
double easeOut(double t, double b, double c, double d) { return easeNone(t, b, c, d); }
double easeInOut(double t, double b, double c, double d) { return easeNone(t, b, c, d); }
} // namespace None

namespace Regular {
double easeIn(double t, double b, double c, double d) {
    t /= d;
    return c * t * t + b;
}
double easeOut(double t, double b, double c, double d) {
    t /= d;
    // Rises fast and flattens out: halfway through the time, 0.75 of the change is done.
    return -c * t * (t - 2) + b;
}
double easeInOut(double t, double b, double c, double d) {
    // Time now runs from 0 to 2, and both branches give c / 2 at 1, so the halves meet without a
    // jump.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    return -c / 2 * ((t - 1) * (t - 3) - 1) + b;
}
} // namespace Regular

namespace Strong {
double easeIn(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t * t + b;
}
double easeOut(double t, double b, double c, double d) {
    // Time runs from -1 to 0; the odd power keeps its sign, so the bracket climbs from 0 to 1.
    // Halfway it is already 0.96875.
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
double easeInOut(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}
} // namespace Strong

namespace Back {
double easeIn(double t, double b, double c, double d, double s) {
    t /= d;
    // Negative until t reaches s / (s + 1), about 0.63 by default, so the motion first backs away
    // from b before heading for the end.
    return c * t * t * ((s + 1) * t - s) + b;
}
double easeOut(double t, double b, double c, double d, double s) {
    t = t / d - 1;
    // The same curve mirrored: it passes b + c and then settles back on it.
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
double easeInOut(double t, double b, double c, double d, double s) {
    // Each half covers only half the change, so s is raised to keep the overshoot near 10 % of the
    // whole.
    s *= 1.525;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}
} // namespace Back

namespace Elastic {
namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

struct Wave {
    double a; // amplitude
    double p; // period
    double s; // phase shift
};

// The wave for a change c over d; p = 0 takes `share` of d as the period.
Wave wave(double c, double d, double a, double p, double share) {
    if (p == 0) p = d * share;
    // An amplitude smaller than the change couldn't reach the end value, so c itself is used, sign
    // included. The shift p / 4 is what the formula below gives for asin(1).
    if (a == 0 || a < std::abs(c)) return {c, p, p / 4};
    // Here c / a lies within -1 and 1, as asin needs. With a twice c, the shift is p / 12.
    return {a, p, p / kTwoPi * std::asin(c / a)};
}

double oscillation(const Wave& w, double t, double d, double decay) {
    // t is a fraction of d, so it is multiplied back to match the period and shift, which are in
    // the caller's time.
    return w.a * std::pow(2, decay * t) * std::sin((t * d - w.s) * kTwoPi / w.p);
}
} // namespace

double easeIn(double t, double b, double c, double d, double a, double p) {
    // The ends are returned exactly, because the decay leaves up to 2^-10 of the amplitude there
    // instead of 0.
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    return -oscillation(wave(c, d, a, p, 0.3), t - 1, d, 10) + b;
}
double easeOut(double t, double b, double c, double d, double a, double p) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    return oscillation(wave(c, d, a, p, 0.3), t, d, -10) + c + b;
}
double easeInOut(double t, double b, double c, double d, double a, double p) {
    if (t == 0) return b;
    t /= d / 2;
    if (t == 2) return b + c;
    const Wave w = wave(c, d, a, p, 0.3 * 1.5);
    // Time now runs from -1 to 1: the wave grows up to the middle and decays after it.
    t -= 1;
    if (t < 0) return -0.5 * oscillation(w, t, d, 10) + b;
    return 0.5 * oscillation(w, t, d, -10) + c + b;
}
} // namespace Elastic

namespace Bounce {
double easeOut(double t, double b, double c, double d) {
    t /= d;
    // 7.5625 is 2.75 squared, so this first parabola reaches exactly c at 1 / 2.75.
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
        // Centres the next parabola on its lowest point, 0.75 of the change; it touches c at both
        // ends. The later bounces dip only to 0.9375 and 0.984375.
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}
// easeOut played backwards in time and taken from the end value.
double easeIn(double t, double b, double c, double d) { return c - easeOut(d - t, 0, c, d) + b; }
double easeInOut(double t, double b, double c, double d) {
    // Each half runs at double speed from 0 and is then halved; at d / 2 the second one starts
    // from c / 2.
    if (t < d / 2) return easeIn(t * 2, 0, c, d) * 0.5 + b;
    return easeOut(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}
} // namespace Bounce

} // namespace rt::easing
