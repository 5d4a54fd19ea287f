#include "runtime/render/Blur.h"

#include <cmath>

namespace rt {

namespace {

// Pixels on each side that one pass touches: the kernel covers [-w/2, w/2].
int support(double width) {
    if (!(width > 1.0)) return 0;
    return static_cast<int>(std::ceil(width / 2.0 - 0.5 - 1e-9));
}

// One pass over `count` values spaced `step` apart, starting at `first`.
void blurLine(float* first, int count, int step, double width, float outside,
              std::vector<double>& prefix) {
    int n = support(width);
    if (n == 0 || count == 0) return;
    double half = width / 2.0;
    double edge = half - (n - 0.5);  // weight of the two outermost taps, in (0, 1]
    // prefix[i] = sum of padded values before index i; padded index p maps to value p - n.
    int padded = count + 2 * n;
    prefix.assign(padded + 1, 0.0);
    auto at = [&](int p) -> double {
        int i = p - n;
        return (i < 0 || i >= count) ? outside : first[static_cast<long>(i) * step];
    };
    for (int p = 0; p < padded; ++p) prefix[p + 1] = prefix[p] + at(p);
    std::vector<double> out(count);
    for (int i = 0; i < count; ++i) {
        int c = i + n;  // padded index of the centre
        double inner = prefix[c + n] - prefix[c - n + 1];  // taps -(n-1) .. n-1
        out[i] = (inner + edge * (at(c - n) + at(c + n))) / width;
    }
    for (int i = 0; i < count; ++i) first[static_cast<long>(i) * step] = static_cast<float>(out[i]);
}

}  // namespace

int blurReach(double width, int passes) { return passes > 0 ? support(width) * passes : 0; }

void boxBlur(std::vector<float>& plane, int width, int height, double blurX, double blurY,
             int passes, float outside) {
    std::vector<double> prefix;
    for (int pass = 0; pass < passes; ++pass) {
        if (support(blurX) > 0)
            for (int y = 0; y < height; ++y)
                blurLine(plane.data() + static_cast<long>(y) * width, width, 1, blurX, outside, prefix);
        if (support(blurY) > 0)
            for (int x = 0; x < width; ++x)
                blurLine(plane.data() + x, height, width, blurY, outside, prefix);
    }
}

}  // namespace rt
