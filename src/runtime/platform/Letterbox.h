#pragma once
// Where a frame of fixed size goes in an output of another size: scaled as
// large as it fits whole, centred (`Fit`), or as small as it still covers the
// whole output, centred and cut at the sides (`Cover`).
#include <algorithm>

namespace rt {

struct OutputRect {
    double x = 0, y = 0, width = 0, height = 0;
    double scale = 1;
};

inline OutputRect Letterbox(double frameW, double frameH, double outW, double outH, bool cover = false) {
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0) return {0, 0, outW, outH, 1};
    const double kx = outW / frameW, ky = outH / frameH;
    const double k = cover ? std::max(kx, ky) : std::min(kx, ky);
    const double w = frameW * k, h = frameH * k;
    return {(outW - w) / 2, (outH - h) / 2, w, h, k};
}

} // namespace rt
