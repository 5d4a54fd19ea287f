/*
 * Each table case builds a small display tree on a fresh stage, renders it through
 * Renderer::renderStage into a cairo image and compares one ARGB pixel with the expected colour.
 * pixelAfter makes and frees everything for one case, so cases share no state and can be added or
 * reordered freely.
 */
#include "runtime/render/Renderer.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

// Renders a 40 x 40 white stage holding `build`'s tree and returns one pixel.
uint32_t pixelAfter(const std::function<void(rt::Stage&)>& build, int x, int y) {
    auto stage = std::make_shared<rt::Stage>(40, 40);
    build(*stage);
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    rt::Renderer::renderStage(*stage, frame);
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(frame));
    // The stride is in bytes and a pixel takes four, so stride / 4 is the row length in pixels.
    // With a stride of 160, pixel (38, 5) is at index 5 * 160 / 4 + 38 = 238. The value is copied
    // out before the surface that owns the memory is destroyed.
    const uint32_t px = data[y * cairo_image_surface_get_stride(frame) / 4 + x];
    cairo_surface_destroy(frame);
    return px;
}

std::shared_ptr<rt::Shape> square(uint32_t color, double size = 10) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, size, size);
    return s;
}

TEST(Renderer, DrawsTransformsVisibilityAndAlpha) {
    struct Case {
        const char* what;
        std::function<void(rt::Stage&)> build;
        int x, y;
        uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"background", [](rt::Stage&) {}, 5, 5, 0xFFFFFFFF},
        {"square at origin", [](rt::Stage& s) { s.addChild(square(0x0000FF)); }, 5, 5, 0xFF0000FF},
        {"moved and scaled inside a container",
         [](rt::Stage& s) {
             auto c = std::make_shared<rt::Sprite>();
             c->x(20);
             // The square spans x 20..40 only when both the offset and the scale reach the child;
             // unscaled it would end at 30 and leave x = 38 white.
             c->scaleX(2);
             c->addChild(square(0xFF0000));
             s.addChild(c);
         },
         38, 5, 0xFFFF0000},
        {"rotated a quarter turn",
         [](rt::Stage& s) {
             auto sq = square(0xFF0000);
             sq->x(20);
             sq->rotation(90); // covers x 10..20
             s.addChild(sq);
         },
         15, 5, 0xFFFF0000},
        {"hidden container hides its children",
         [](rt::Stage& s) {
             auto c = std::make_shared<rt::Sprite>();
             // A black child would show at once against the white that is expected.
             c->addChild(square(0));
             c->visible(false);
             s.addChild(c);
         },
         5, 5, 0xFFFFFFFF},
        {"half alpha over white",
         [](rt::Stage& s) {
             auto sq = square(0x000000);
             sq->alpha(0.5);
             s.addChild(sq);
         },
         5, 5, 0xFF808080},
        {"group alpha blends overlapping children once",
         [](rt::Stage& s) {
             auto c = std::make_shared<rt::Sprite>();
             c->addChild(square(0x000000));
             c->addChild(square(0x000000));
             // Fading each child separately would let only a quarter of the white through, about
             // 0x40; fading the group as one picture gives 0x80.
             c->alpha(0.5);
             s.addChild(c);
         },
         5, 5, 0xFF808080},
        {"fill alpha",
         [](rt::Stage& s) {
             auto sh = std::make_shared<rt::Shape>();
             sh->graphics().beginFill(0x000000, 0.5);
             // The pixel read is the circle's centre, well away from its smoothed edge.
             sh->graphics().drawCircle(10, 10, 8);
             s.addChild(sh);
         },
         10, 10, 0xFF808080},
    };
    for (const auto& c : cases) {
        const uint32_t px = pixelAfter(c.build, c.x, c.y);
        // Allow one step of rounding per channel.
        for (int shift = 0; shift < 32; shift += 8) {
            const int got = (px >> shift) & 255, want = (c.expected >> shift) & 255;
            EXPECT_NEAR(got, want, 1) << c.what;
        }
    }
}

} // namespace
