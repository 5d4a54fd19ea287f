#pragma once
// Compares a picture with a stored one (tests/data/golden/<name>.png) within a
// tolerance for anti-aliasing. GNAW_UPDATE_GOLDEN=1 rewrites the stored picture.

#include <gtest/gtest.h>
#include "gnaw/SourcePaths.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "runtime/display/BitmapData.h"

inline std::string goldenPath(const std::string& name) {
    return std::string(GNAW_TEST_DATA "/golden/") + name + ".png";
}

inline void expectMatchesGolden(const rt::BitmapData& picture, const std::string& name) {
    const std::string path = goldenPath(name);
    if (const char* update = std::getenv("GNAW_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        cairo_surface_write_to_png(picture.surface(), path.c_str());
        GTEST_SKIP() << "wrote " << path;
    }
    cairo_surface_t* stored = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(stored), CAIRO_STATUS_SUCCESS) << "missing " << path;
    rt::BitmapData golden(stored);
    ASSERT_EQ(golden.width(), picture.width());
    ASSERT_EQ(golden.height(), picture.height());
    // Anti-aliased edges may move by a shade; shapes, colours and places may not.
    int off = 0;
    double total = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            uint32_t a = picture.getPixel32(x, y), b = golden.getPixel32(x, y);
            int worst = 0;
            for (int s = 0; s < 32; s += 8) {
                int d = std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF));
                worst = std::max(worst, d);
                total += d;
            }
            off += worst > 24 ? 1 : 0;
        }
    const int pixels = picture.width() * picture.height();
    const bool far = off > pixels / 200, mean = total / (4.0 * pixels) > 1.0;
    // The picture that did not match, to set beside the stored one.
    const std::string actual = testing::TempDir() + name + "_actual.png";
    if (far || mean) cairo_surface_write_to_png(picture.surface(), actual.c_str());
    EXPECT_LE(off, pixels / 200) << name << ": pixels far off; this run's picture is " << actual;
    EXPECT_LE(total / (4.0 * pixels), 1.0) << name << ": mean difference; this run's picture is " << actual;
}

// The same for a rendered frame (an ARGB32 image surface, left as it is).
inline void expectFrameMatchesGolden(cairo_surface_t* frame, const std::string& name) {
    ASSERT_TRUE(frame) << name << ": no frame was rendered";
    cairo_surface_flush(frame);
    const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
    rt::BitmapData copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* cr = cairo_create(copy.surface());
    cairo_set_source_surface(cr, frame, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy.surface());
    expectMatchesGolden(copy, name);
}
