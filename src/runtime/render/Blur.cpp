#include "runtime/render/Blur.h"

#include <cmath>

namespace rt {

namespace {

// Pixels on each side that one pass touches: the kernel covers [-w/2, w/2].
int support(double width) {
    if (!(width > 1.0)) return 0;
    return static_cast<int>(std::ceil(width / 2.0 - 0.5 - 1e-9));
}

// One pass along every row, with a running sum of the 2n - 1 inner taps; the
// two outermost taps weigh `edge` each. `line` holds one row with n values of
// `outside` on either end.
void blurRows(float* plane, int width, int height, double w, float outside, std::vector<double>& line) {
    const int n = support(w);
    const double edge = w / 2.0 - (n - 0.5); // in (0, 1]
    const double scale = 1.0 / w;
    line.assign(static_cast<size_t>(width) + 2 * n, outside);
    for (int y = 0; y < height; ++y) {
        float* row = plane + static_cast<long>(y) * width;
        for (int x = 0; x < width; ++x) line[x + n] = row[x];
        // line[p] is padded index p; the centre of value i is at i + n.
        double inner = 0;
        for (int p = 1; p <= 2 * n - 1; ++p) inner += line[p];
        for (int i = 0; i < width; ++i) {
            row[i] = static_cast<float>((inner + edge * (line[i] + line[i + 2 * n])) * scale);
            inner += line[i + 2 * n] - line[i + 1];
        }
    }
}

// The same pass down the columns, done a row at a time so that it reads the
// plane in order: `sum` holds each column's inner taps around the row.
void blurColumns(std::vector<float>& plane, int width, int height, double w, float outside, std::vector<float>& out,
                 std::vector<double>& sum) {
    const int n = support(w);
    const double edge = w / 2.0 - (n - 0.5);
    const double scale = 1.0 / w;
    auto row = [&](int r) -> const float* {
        return r < 0 || r >= height ? nullptr : plane.data() + static_cast<long>(r) * width;
    };
    out.resize(plane.size());
    sum.assign(width, 0.0);
    for (int r = -(n - 1); r <= n - 1; ++r) {
        const float* src = row(r);
        for (int x = 0; x < width; ++x) sum[x] += src ? src[x] : outside;
    }
    for (int i = 0; i < height; ++i) {
        const float* above = row(i - n);
        const float* below = row(i + n);
        const float* leaving = row(i - (n - 1));
        float* dst = out.data() + static_cast<long>(i) * width;
        for (int x = 0; x < width; ++x) {
            const double a = above ? above[x] : outside, b = below ? below[x] : outside;
            dst[x] = static_cast<float>((sum[x] + edge * (a + b)) * scale);
            sum[x] += b - (leaving ? leaving[x] : outside);
        }
    }
    plane.swap(out);
}

} // namespace

int blurReach(double width, int passes) { return passes > 0 ? support(width) * passes : 0; }

void boxBlur(std::vector<float>& plane, int width, int height, double blurX, double blurY, int passes, float outside) {
    if (width <= 0 || height <= 0) return;
    std::vector<double> line;
    std::vector<float> out;
    for (int pass = 0; pass < passes; ++pass) {
        if (support(blurX) > 0) blurRows(plane.data(), width, height, blurX, outside, line);
        if (support(blurY) > 0) blurColumns(plane, width, height, blurY, outside, out, line);
    }
}

} // namespace rt
