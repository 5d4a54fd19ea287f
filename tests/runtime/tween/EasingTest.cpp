/*
 * Easing functions are called directly here, without a tween or a clock. One test runs a table of
 * curves through their start, end and midpoint; another checks that the quadratic in-out curve is
 * symmetric. The arguments are elapsed time, begin value, change and duration, in that order.
 */
#include "runtime/tween/Easing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace e = rt::easing;
using Fn = double (*)(double, double, double, double);

struct Curve {
    const char* name;
    Fn fn;
    double atHalf; // value at t = 5 of a motion 0 -> 100 over 10
};

// Back and Elastic take shape parameters; these wrappers use the defaults.
double backIn(double t, double b, double c, double d) { return e::Back::easeIn(t, b, c, d); }
double backOut(double t, double b, double c, double d) { return e::Back::easeOut(t, b, c, d); }
double backInOut(double t, double b, double c, double d) { return e::Back::easeInOut(t, b, c, d); }
double elasticIn(double t, double b, double c, double d) { return e::Elastic::easeIn(t, b, c, d); }
double elasticOut(double t, double b, double c, double d) { return e::Elastic::easeOut(t, b, c, d); }
double elasticInOut(double t, double b, double c, double d) { return e::Elastic::easeInOut(t, b, c, d); }

// The midpoints can be worked out: Regular.easeIn gives 100 * 0.5^2 = 25 and Strong.easeIn 100 *
// 0.5^5 = 3.125. Each easeOut mirrors its easeIn, so the pair adds up to 100, and Back and Elastic
// overshoot the range.
const std::vector<Curve> kCurves = {
    {"None.easeNone", e::None::easeNone, 50},
    {"Regular.easeIn", e::Regular::easeIn, 25},
    {"Regular.easeOut", e::Regular::easeOut, 75},
    {"Regular.easeInOut", e::Regular::easeInOut, 50},
    {"Strong.easeIn", e::Strong::easeIn, 3.125},
    {"Strong.easeOut", e::Strong::easeOut, 96.875},
    {"Strong.easeInOut", e::Strong::easeInOut, 50},
    {"Back.easeIn", backIn, -8.76975},
    {"Back.easeOut", backOut, 108.76975},
    {"Back.easeInOut", backInOut, 50},
    {"Elastic.easeIn", elasticIn, -1.5625},
    {"Elastic.easeOut", elasticOut, 101.5625},
    {"Elastic.easeInOut", elasticInOut, 50},
    {"Bounce.easeIn", e::Bounce::easeIn, 23.4375},
    {"Bounce.easeOut", e::Bounce::easeOut, 76.5625},
    {"Bounce.easeInOut", e::Bounce::easeInOut, 50},
};

TEST(EasingTest, EveryCurveStartsAtBeginEndsAtFinishAndPassesItsMidpoint) {
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.fn(0, 20, 100, 10), 20, 1e-9);
        // The third argument is the change and not the end value, so the motion ends at 20 + 100 =
        // 120.
        EXPECT_NEAR(c.fn(10, 20, 100, 10), 120, 1e-9);
        EXPECT_NEAR(c.fn(5, 0, 100, 10), c.atHalf, 1e-4);
    }
}

TEST(EasingTest, QuadraticInOutIsSymmetricAboutTheMiddle) {
    for (double t : {1.0, 2.5, 4.0}) {
        // At t = 1 the two values are 2 and 98.
        EXPECT_NEAR(e::Regular::easeInOut(t, 0, 100, 10) + e::Regular::easeInOut(10 - t, 0, 100, 10), 100, 1e-9);
    }
}

} // namespace
