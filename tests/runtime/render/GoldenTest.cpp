// Pictures of a test scene compared with stored ones (GoldenImage.h).

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "GoldenImage.h"
#include "RenderFixtures.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace {

// The default format is set before the text, so the text has it from the start.
std::shared_ptr<rt::TextField> text(const std::string& s, double size, uint32_t color, bool bold = false) {
    auto tf = std::make_shared<rt::TextField>();
    rt::TextFormat f(rt::Fonts::gameFamily, size, color, bold);
    tf->defaultTextFormat(f);
    tf->text(s);
    return tf;
}

// Gradients, a ring, filtered texts in Cyrillic and German capitals.
std::shared_ptr<rt::Sprite> scene() {
    auto root = std::make_shared<rt::Sprite>();
    auto panel = std::make_shared<rt::Shape>();
    auto& g = panel->graphics();
    // The gradient box has the place and size of the rounded rectangle below, and the quarter turn
    // runs the colours from top to bottom.
    g.beginGradientFill(rt::GradientType::Linear, {0xF2A93B, 0x8E3B1F}, {1, 1}, {0, 255},
                        rt::Graphics::gradientBox(220, 70, std::numbers::pi / 2, 10, 10));
    g.lineStyle(3, 0x3B1E0F, 1, rt::CapsStyle::Round, rt::JointStyle::Miter);
    g.drawRoundRect(10, 10, 220, 70, 30, 16);
    // Without arguments this ends the outline, so the circles that follow are filled only.
    g.lineStyle();
    // The 60 by 60 box at (20, 90) has its centre at (50, 120), so it encloses the circle of
    // radius 30 exactly.
    g.beginGradientFill(rt::GradientType::Radial, {0xFFFFFF, 0x4FA3D1, 0x1B4F72}, {1, 1, 1}, {0, 120, 255},
                        rt::Graphics::gradientBox(60, 60, 0, 20, 90), rt::SpreadMethod::Pad, 0.4);
    g.drawCircle(50, 120, 30);
    g.beginFill(0x2E7D32, 0.8);
    // Both circles belong to one fill, which is what lets the inner one cut a hole; a new
    // beginFill between them would paint a disc instead.
    g.drawCircle(130, 120, 26);
    g.drawCircle(130, 120, 14); // the hole of the ring
    g.endFill();
    root->addChild(panel);

    auto hello = text("ПРИВІТ, ЇЖАЧКУ!", 18, 0xFCFC64, true);
    hello->x(20);
    hello->y(24);
    hello->filters({std::make_shared<rt::GlowFilter>(0x4C4C07, 0.7, 0.8, 0.8, 2, 3, true),
                    std::make_shared<rt::GlowFilter>(0x99990F, 0.7, 4, 4, 2, 3),
                    std::make_shared<rt::DropShadowFilter>(3, 90, 0x7E7E32, 0.5, 2, 2, 1, 2)});
    root->addChild(hello);

    auto german = text("GRÖSSE ÜBER STRASSE ẞ", 13, 0xFFFFFF);
    german->x(20);
    german->y(52);
    german->filters({std::make_shared<rt::DropShadowFilter>(2, 45, 0x000000, 0.8, 3, 3, 1, 2)});
    root->addChild(german);

    auto tinted = text("Сир", 28, 0xFF0000);
    tinted->x(168);
    tinted->y(100);
    // Zero multipliers discard the red of the text and the offsets replace it, giving (40, 40,
    // 160), while the alpha multiplier of 1 keeps the shape of the letters.
    tinted->colorTransform(rt::ColorTransform(0, 0, 0, 1, 40, 40, 160, 0));
    root->addChild(tinted);
    return root;
}

} // namespace

TEST(Golden, SceneOnTheStage) {
    auto stage = std::make_shared<rt::Stage>(240, 160);
    stage->color(0xF4EBD9);
    stage->addChild(scene());
    rt::Compositor compositor;
    expectMatchesGolden(*renderFrame(compositor, *stage), "scene");
}

// The 240 by 160 scene at 1.5 fills the 360 by 240 stage exactly. The scale is set before the
// first frame, so no raster from another scale exists to be stretched.
TEST(Golden, SceneScaledOnTheStage) {
    auto stage = std::make_shared<rt::Stage>(360, 240);
    stage->color(0xF4EBD9);
    auto s = scene();
    s->scaleX(1.5);
    s->scaleY(1.5);
    stage->addChild(s);
    // One compositor serves both frames, because the second can be drawn without new rasters only
    // from the caches the first one filled.
    rt::Compositor compositor;
    auto first = renderFrame(compositor, *stage);
    // A skip or fatal failure inside the helper returns only from the helper, so the cache checks
    // below still run.
    expectMatchesGolden(*first, "scene-1.5");
    // From the caches the frame is the same, and nothing is drawn afresh.
    compositor.resetStats();
    auto again = renderFrame(compositor, *stage);
    EXPECT_EQ(compositor.stats().rasterised, 0u);
    EXPECT_EQ(compositor.stats().composed, 0u);
    // This comparison is exact, unlike the one with the stored picture: a single differing pixel
    // fails it.
    int differing = 0;
    for (int y = 0; y < first->height(); ++y)
        for (int x = 0; x < first->width(); ++x) differing += first->getPixel32(x, y) != again->getPixel32(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(Golden, SceneDrawnIntoABitmap) {
    rt::BitmapData picture(240, 160, true, 0);
    // Drawing goes straight into a transparent bitmap, with no stage or compositor, so the alpha
    // of uncovered pixels is compared too. The shift of half a pixel across and a quarter down
    // puts edges that lay on whole pixels between them, where they must be antialiased.
    picture.draw(*scene(), rt::Matrix(1, 0, 0, 1, 0.5, 0.25));
    expectMatchesGolden(picture, "scene-drawn");
}
