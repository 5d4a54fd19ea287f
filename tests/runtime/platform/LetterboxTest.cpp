// A frame laid out for one window size, shown in a window resized to
// another: whole and centred, or covering the window for the bars behind it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "runtime/platform/Letterbox.h"

namespace {

// The expected values are listed as x, y, width, height and scale.
struct Case {
    const char* what;
    double outW, outH;
    bool cover;
    rt::OutputRect expected;
};

class Letterbox : public ::testing::TestWithParam<Case> {};

TEST_P(Letterbox, PlacesAnOpeningSizedFrameInTheResizedWindow) {
    const Case& c = GetParam();
    // Fitting uses the smaller of the two size ratios and covering the larger. For 1200 by 700
    // these are 7/6 and 1.5: fitted, the frame is 2800/3 wide with equal bars beside it; covering,
    // it is 900 high and starts at (700 - 900) / 2 = -100.
    const rt::OutputRect r = rt::Letterbox(800, 600, c.outW, c.outH, c.cover);
    EXPECT_DOUBLE_EQ(r.x, c.expected.x) << c.what;
    EXPECT_DOUBLE_EQ(r.y, c.expected.y) << c.what;
    EXPECT_DOUBLE_EQ(r.width, c.expected.width) << c.what;
    EXPECT_DOUBLE_EQ(r.height, c.expected.height) << c.what;
    EXPECT_DOUBLE_EQ(r.scale, c.expected.scale) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Letterbox,
    ::testing::Values(
        Case{"same size", 800, 600, false, {0, 0, 800, 600, 1}},
        Case{"wider: bars left and right", 1200, 700, false, {600 - 1400.0 / 3, 0, 2800.0 / 3, 700, 7.0 / 6}},
        Case{"smaller, same shape", 640, 480, false, {0, 0, 640, 480, 0.8}},
        Case{"taller: bars above and below", 800, 1000, false, {0, 200, 800, 600, 1}},
        Case{"cover of a wider window is cut above and below", 1200, 700, true, {0, -100, 1200, 900, 1.5}},
        Case{"an empty window takes the frame unscaled", 0, 0, false, {0, 0, 0, 0, 1}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so other
        // characters are replaced. Descriptions must still differ after that, since names have to
        // be unique.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

} // namespace
