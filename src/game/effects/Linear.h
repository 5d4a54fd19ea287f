#pragma once
// Even motion: the value a share step/steps of the way from `from` to `to`.
class Linear {
 public:
  static double easeNone(double from, double to, double step, double steps) {
    return from + (to - from) * step / steps;
  }
};
