#pragma once
// Easing functions with the classic signature ease(t, b, c, d): the value at
// time t of a motion that starts at b, changes by c and lasts d (frames or
// seconds, whatever the caller counts in). Each family has easeIn, easeOut and
// easeInOut; None also has easeNone. Back and Elastic take optional shape
// parameters but fit the plain signature with their defaults.
//
//   rt::easing::Regular::easeInOut   quadratic
//   rt::easing::Strong::easeIn       quintic

#include <functional>

namespace rt::easing {

using Function = std::function<double(double t, double b, double c, double d)>;

namespace None {
double easeNone(double t, double b, double c, double d);
double easeIn(double t, double b, double c, double d);
double easeOut(double t, double b, double c, double d);
double easeInOut(double t, double b, double c, double d);
} // namespace None

namespace Regular {
double easeIn(double t, double b, double c, double d);
double easeOut(double t, double b, double c, double d);
double easeInOut(double t, double b, double c, double d);
} // namespace Regular

namespace Strong {
double easeIn(double t, double b, double c, double d);
double easeOut(double t, double b, double c, double d);
double easeInOut(double t, double b, double c, double d);
} // namespace Strong

namespace Back {
// s is the overshoot; the default gives about 10 %.
constexpr double kOvershoot = 1.70158;
double easeIn(double t, double b, double c, double d, double s = kOvershoot);
double easeOut(double t, double b, double c, double d, double s = kOvershoot);
double easeInOut(double t, double b, double c, double d, double s = kOvershoot);
} // namespace Back

namespace Elastic {
// a is the amplitude (0: |c|), p the period (0: 0.3 d, 0.45 d for easeInOut).
double easeIn(double t, double b, double c, double d, double a = 0, double p = 0);
double easeOut(double t, double b, double c, double d, double a = 0, double p = 0);
double easeInOut(double t, double b, double c, double d, double a = 0, double p = 0);
} // namespace Elastic

namespace Bounce {
double easeIn(double t, double b, double c, double d);
double easeOut(double t, double b, double c, double d);
double easeInOut(double t, double b, double c, double d);
} // namespace Bounce

} // namespace rt::easing
