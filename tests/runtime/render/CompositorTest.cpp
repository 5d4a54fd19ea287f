#include "runtime/render/Compositor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "RenderFixtures.h"
#include "runtime/assets/Library.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

using rt::Compositor;

namespace {

struct Scene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(120, 80);
    Compositor compositor;
    Scene() { stage->color(0xFFFFFF); }
    std::shared_ptr<rt::BitmapData> frame() { return renderFrame(compositor, *stage); }
};

} // namespace

TEST(Compositor, SteadyFrameRasterisesNothing) {
    Scene s;
    std::vector<std::shared_ptr<rt::Shape>> shapes;
    for (int i = 0; i < 5; ++i) shapes.push_back(filledRect(0x112233 * (i + 1), 10, 10, i * 12, 0));
    for (auto& sh : shapes) s.stage->addChild(sh);
    auto text = std::make_shared<rt::TextField>();
    text->text("Сир і миша");
    text->y(20);
    s.stage->addChild(text);
    auto glowing = std::make_shared<rt::Sprite>();
    glowing->addChild(filledRect(0xFF0000, 10, 10));
    glowing->filters({std::make_shared<rt::GlowFilter>(0x0000FF, 1, 4, 4, 2, 2)});
    glowing->x(80);
    glowing->y(40);
    s.stage->addChild(glowing);
    s.stage->addChild(std::make_shared<rt::Bitmap>(rt::BitmapData::create(8, 8, true, 0xFF00FF00)));

    s.frame();
    EXPECT_EQ(s.compositor.stats().rasterised, 7u); // five shapes, the text, the glowing square
    EXPECT_EQ(s.compositor.stats().composed, 1u);
    s.compositor.resetStats();
    s.frame();
    EXPECT_EQ(s.compositor.stats().rasterised, 0u);
    EXPECT_EQ(s.compositor.stats().composed, 0u);
    EXPECT_EQ(s.compositor.stats().reused, 6u + 1u); // six rasters and the glowing layer

    // A change redoes only what changed; moving by whole pixels redoes nothing.
    s.compositor.resetStats();
    shapes[2]->graphics().drawRect(0, 0, 12, 12);
    shapes[3]->x(shapes[3]->x() + 3);
    glowing->x(90);
    s.frame();
    EXPECT_EQ(s.compositor.stats().rasterised, 1u);
    EXPECT_EQ(s.compositor.stats().composed, 0u);
    // While the scale changes the raster is stretched; once it holds still
    // for a frame the object is rasterised at its new scale, once.
    struct Step {
        double scale;
        uint64_t rasterised;
    } zoom[] = {{1.5, 0}, {2.0, 0}, {2.0, 1}, {2.0, 0}};
    for (const auto& step : zoom) {
        s.compositor.resetStats();
        shapes[0]->scaleX(step.scale);
        s.frame();
        EXPECT_EQ(s.compositor.stats().rasterised, step.rasterised) << step.scale;
    }
    auto f = s.frame();
    EXPECT_TRUE(near(f->getPixel32(11, 5), 0xFF112233)); // twenty wide at scale 2, under the next one from 12
}

TEST(Compositor, ColourTransformsReachTheSubtree) {
    Scene s;
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(filledRect(0xFF0000, 10, 10));
    auto tinted = filledRect(0xFF0000, 10, 10, 20, 0);
    tinted->colorTransform(rt::ColorTransform(0.5, 1, 1, 1, 0, 0, 200, 0));
    holder->addChild(tinted);
    holder->colorTransform(rt::ColorTransform(1, 1, 1, 1, 0, 100, 0, 0));
    s.stage->addChild(holder);
    auto f = s.frame();
    EXPECT_TRUE(near(f->getPixel32(5, 5), 0xFFFF6400)) << std::hex << f->getPixel32(5, 5);
    // The child's own transform first, then the holder's.
    EXPECT_TRUE(near(f->getPixel32(25, 5), 0xFF7F64C8)) << std::hex << f->getPixel32(25, 5);
}

TEST(Compositor, FiltersGlowAroundTheObject) {
    Scene s;
    auto sq = filledRect(0xFF0000, 20, 20, 40, 30);
    sq->filters({std::make_shared<rt::GlowFilter>(0x0000FF, 1, 8, 8, 2, 1)});
    s.stage->addChild(sq);
    auto f = s.frame();
    EXPECT_TRUE(near(f->getPixel32(50, 40), 0xFFFF0000));
    // Blue over white, fading outwards: 3.5 of 8 taps reach one pixel out, 1.5 three out.
    for (auto [x, red] : {std::pair{39, 32}, {37, 159}}) {
        uint32_t glow = f->getPixel32(x, 40);
        EXPECT_NEAR(static_cast<int>((glow >> 16) & 0xFF), red, 2) << x;
        EXPECT_EQ(glow & 0xFF, 0xFFu);
    }
    EXPECT_TRUE(near(f->getPixel32(30, 40), 0xFFFFFFFF)); // beyond the reach of 4
}

TEST(Compositor, MaskCutsTheObject) {
    Scene s;
    auto sq = filledRect(0xFF0000, 40, 40, 10, 10);
    auto mask = filledRect(0x000000, 10, 10, 20, 20);
    s.stage->addChild(sq);
    s.stage->addChild(mask);
    sq->mask(mask);
    auto f = s.frame();
    EXPECT_TRUE(near(f->getPixel32(25, 25), 0xFFFF0000)); // inside the mask
    EXPECT_TRUE(near(f->getPixel32(12, 12), 0xFFFFFFFF)); // masked away
    EXPECT_TRUE(mask->isMask());
    sq->mask(nullptr);
    EXPECT_FALSE(mask->isMask());
    f = s.frame();
    EXPECT_TRUE(near(f->getPixel32(12, 12), 0xFFFF0000));
    EXPECT_TRUE(near(f->getPixel32(25, 25), 0xFF000000)); // the old mask is drawn again
}

namespace {

// A rectangle mask, drawn as a rectangle or, for the same pixels through a
// composed layer, as a path of four lines.
std::shared_ptr<rt::Shape> rectMask(double x, double y, double w, double h, bool asPath, double alpha = 1) {
    auto m = std::make_shared<rt::Shape>();
    auto& g = m->graphics();
    g.beginFill(0x000000, alpha);
    if (asPath) {
        g.moveTo(x, y);
        g.lineTo(x + w, y);
        g.lineTo(x + w, y + h);
        g.lineTo(x, y + h);
        g.lineTo(x, y);
    } else {
        g.drawRect(x, y, w, h);
    }
    g.endFill();
    return m;
}

// Overlapping opaque and translucent content, a text and a glowing child
// (a layer of its own), with the part of the scene beneath showing through.
std::shared_ptr<rt::Sprite> maskedContent(rt::Stage& stage) {
    stage.addChild(filledRect(0x336699, 120, 80));
    auto content = std::make_shared<rt::Sprite>();
    content->addChild(filledRect(0xFF0000, 50, 50, 5, 5));
    auto veil = std::make_shared<rt::Shape>();
    veil->graphics().beginFill(0x00FF00, 0.5);
    veil->graphics().drawCircle(40, 40, 30);
    content->addChild(veil);
    auto text = std::make_shared<rt::TextField>();
    text->text("Mouse");
    text->x(30);
    text->y(30);
    content->addChild(text);
    auto glowing = std::make_shared<rt::Sprite>();
    glowing->addChild(filledRect(0xFFFF00, 10, 10));
    glowing->filters({std::make_shared<rt::GlowFilter>(0x0000FF, 0.8, 6, 6, 2, 2)});
    glowing->x(60);
    glowing->y(12);
    content->addChild(glowing);
    stage.addChild(content);
    return content;
}

} // namespace

TEST(Compositor, ARectangleMaskCutsItsLayerWithoutBeingDrawn) {
    // Each case is set up twice, once with its masks drawn as paths, which
    // are always drawn and applied. A mask that cuts is never drawn, and the
    // frames match pixel for pixel.
    struct Case {
        const char* name;
        int masksCut;
        std::function<std::shared_ptr<rt::Shape>(bool asPath)> mask;
        double contentAlpha = 1;
        bool nested = false; // a masked sprite inside, with a rectangle mask of its own
    } cases[] = {
        {"plain rectangle", 1, [](bool asPath) { return rectMask(10, 8, 60, 45, asPath); }},
        {"scaled and moved rectangle", 1,
         [](bool asPath) {
             auto m = rectMask(0, 0, 15, 10, asPath);
             m->scaleX(4);
             m->scaleY(3);
             m->x(20);
             m->y(9);
             return m;
         }},
        {"rectangle reaching past the frame", 1,
         [](bool asPath) { return rectMask(-20.5, 10, 140.5, 200.25, asPath); }},
        {"nested rectangles", 2, [](bool asPath) { return rectMask(8, 4, 100, 70, asPath); }, 1, true},
        {"edge between pixels", 0, [](bool asPath) { return rectMask(10.5, 8, 60, 45, asPath); }},
        {"rotated rectangle", 0,
         [](bool asPath) {
             auto m = rectMask(0, 0, 60, 40, asPath);
             m->rotation(20);
             m->x(30);
             return m;
         }},
        {"translucent rectangle", 0, [](bool asPath) { return rectMask(10, 8, 60, 45, asPath, 0.5); }},
        {"masked content at half alpha", 1, [](bool asPath) { return rectMask(10, 8, 60, 45, asPath); }, 0.5},
        {"circle", 0,
         [](bool) {
             auto m = std::make_shared<rt::Shape>();
             m->graphics().beginFill(0x000000);
             m->graphics().drawCircle(40, 40, 25);
             return m;
         }},
    };
    for (const auto& tc : cases) {
        auto setUp = [&tc](rt::Stage& stage, bool asPath) {
            auto content = maskedContent(stage);
            auto mask = tc.mask(asPath);
            stage.addChild(mask);
            content->mask(mask);
            content->alpha(tc.contentAlpha);
            if (!tc.nested) return;
            auto inner = std::make_shared<rt::Sprite>();
            inner->addChild(filledRect(0xFF00FF, 40, 40, 50, 30));
            content->addChild(inner);
            auto innerMask = rectMask(55, 20, 60, 30, asPath);
            content->addChild(innerMask);
            inner->mask(innerMask);
        };
        Scene fast, layered;
        setUp(*fast.stage, false);
        setUp(*layered.stage, true);
        auto a = fast.frame();
        auto b = layered.frame();
        EXPECT_EQ(layered.compositor.stats().rasterised - fast.compositor.stats().rasterised,
                  static_cast<uint64_t>(tc.masksCut))
            << tc.name;
        EXPECT_EQ(fast.compositor.stats().composed, layered.compositor.stats().composed) << tc.name;
        // A rectangle and the same path are not antialiased alike when turned.
        if (tc.masksCut == 0) continue;
        int differ = 0;
        for (int y = 0; y < a->height(); ++y)
            for (int x = 0; x < a->width(); ++x)
                if (a->getPixel32(x, y) != b->getPixel32(x, y) && differ++ == 0)
                    ADD_FAILURE() << tc.name << " first differs at " << x << "," << y << ": " << std::hex
                                  << a->getPixel32(x, y) << " against " << b->getPixel32(x, y);
        EXPECT_EQ(differ, 0) << tc.name;
    }
}

TEST(Compositor, ALayerWhoseContentGrewFromNothingShowsItAtItsFinalScale) {
    // A star growing out of nothing into its slot, the last thing to change
    // inside a masked layer: once it holds still the layer shows it whole,
    // not the stretched stand-in of its flight.
    Scene s;
    auto layer = std::make_shared<rt::Sprite>();
    auto star = filledRect(0xFF0000, 20, 20);
    star->x(40);
    star->y(30);
    layer->addChild(star);
    auto mask = filledRect(0x000000, 120, 80);
    s.stage->addChild(layer);
    s.stage->addChild(mask);
    layer->mask(mask);
    for (int i = 0; i <= 10; ++i) {
        star->scaleX(i / 10.0);
        star->scaleY(i / 10.0);
        s.frame();
    }
    auto f = s.frame();
    EXPECT_TRUE(near(f->getPixel32(42, 32), 0xFFFF0000)) << std::hex << f->getPixel32(42, 32);
    EXPECT_TRUE(near(f->getPixel32(58, 48), 0xFFFF0000)) << std::hex << f->getPixel32(58, 48);
    EXPECT_TRUE(near(f->getPixel32(62, 52), 0xFFFFFFFF));
    s.compositor.resetStats();
    s.frame();
    EXPECT_EQ(s.compositor.stats().composed, 0u); // settled: the layer is kept again
    EXPECT_EQ(s.compositor.stats().rasterised, 0u);
}

TEST(Compositor, EraseCutsIntoItsLayer) {
    Scene s;
    s.stage->addChild(filledRect(0x00FF00, 120, 80));
    auto group = std::make_shared<rt::Sprite>();
    group->blendMode(rt::BlendMode::Layer);
    group->addChild(filledRect(0xFF0000, 40, 40, 10, 10));
    auto eraser = filledRect(0x000000, 10, 10, 20, 20);
    eraser->blendMode(rt::BlendMode::Erase);
    group->addChild(eraser);
    s.stage->addChild(group);
    auto f = s.frame();
    EXPECT_TRUE(near(f->getPixel32(15, 15), 0xFFFF0000));
    EXPECT_TRUE(near(f->getPixel32(25, 25), 0xFF00FF00)); // the hole shows what is beneath the layer
}

TEST(Compositor, UntransformedBitmapsStandOnWholePixels) {
    Scene s;
    auto bmp = std::make_shared<rt::Bitmap>(rt::BitmapData::create(4, 4, true, 0xFF000000));
    bmp->x(10.4);
    bmp->y(5.6);
    s.stage->addChild(bmp);
    auto f = s.frame();
    EXPECT_EQ(f->getPixel32(10, 6), 0xFF000000u);
    EXPECT_EQ(f->getPixel32(13, 9), 0xFF000000u);
    EXPECT_EQ(f->getPixel32(14, 6), 0xFFFFFFFFu);
    EXPECT_EQ(f->getPixel32(10, 5), 0xFFFFFFFFu);
}

TEST(Compositor, ScaledBitmapsFilterBilinearlyWhenSmoothed) {
    auto data = rt::BitmapData::create(2, 1, true, 0xFF000000);
    data->setPixel32(1, 0, 0xFFFFFFFF);
    for (bool smoothing : {false, true}) {
        Scene s;
        auto bmp = std::make_shared<rt::Bitmap>(data, smoothing);
        bmp->scaleX(20);
        bmp->scaleY(20);
        s.stage->addChild(bmp);
        auto f = s.frame();
        uint32_t mid = f->getPixel32(18, 10) & 0xFF; // just left of the boundary at 20
        if (smoothing)
            EXPECT_GT(mid, 0x20u);
        else
            EXPECT_EQ(mid, 0u);
    }
}

TEST(Compositor, ForgetsObjectsThatAreGone) {
    Scene s;
    s.stage->addChild(filledRect(0xFF0000, 10, 10));
    s.frame();
    EXPECT_EQ(s.compositor.cachedEntries(), 1u);
    s.stage->removeChildAt(0);
    s.compositor.sweep();
    EXPECT_EQ(s.compositor.cachedEntries(), 0u);
}

// Straight strokes far from the origin, which the SVG library measures from
// the origin, and a clear box the size of the whole art: the screen shows
// them exactly as they are drawn straight into a bitmap.
TEST(Compositor, LargeArtShowsAsItIsDrawnWhateverItsMeasuredBounds) {
    const auto dir = std::filesystem::temp_directory_path() / ("gnaw-compositor-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "art");
    std::ofstream(dir / "art" / "Floor.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"700\" viewBox=\"0 0 1000 700\">"
           "<rect width=\"1000\" height=\"700\" fill=\"#fff\" fill-opacity=\"0\"/>"
           "<path d=\"M20 650 H980\" stroke=\"#a55a2e\" stroke-width=\"3\" stroke-opacity=\"0.6\"/>"
           "<path d=\"M900 560 v60\" stroke=\"#3b2418\" stroke-width=\"5\" stroke-linecap=\"round\"/>"
           "<path d=\"M10 20 H990 M10 20 V680\" stroke=\"#123456\" stroke-width=\"1.5\"/></svg>";
    rt::Library lib(dir.string());
    for (double scale : {1.0, 0.7, 1.198}) {
        Scene s;
        s.stage = std::make_shared<rt::Stage>(1200, 840);
        s.stage->color(0xFFFFFF);
        auto art = lib.create("art", "Floor");
        ASSERT_TRUE(art);
        art->scaleX(scale);
        art->scaleY(scale);
        s.stage->addChild(art);
        auto shown = s.frame();
        auto drawn = rt::BitmapData::create(1200, 840, true, 0xFFFFFFFF);
        drawn->draw(*art, art->transform());
        int differ = 0;
        for (int y = 0; y < 840; ++y)
            for (int x = 0; x < 1200; ++x)
                differ += !near(shown->getPixel32(x, y) | 0xFF000000u, drawn->getPixel32(x, y) | 0xFF000000u);
        EXPECT_EQ(differ, 0) << scale;
        EXPECT_NE(shown->getPixel32(static_cast<int>(500 * scale), static_cast<int>(650 * scale)), 0xFFFFFFFFu)
            << scale;
    }
    std::filesystem::remove_all(dir);
}

namespace {

// A small scene with one of each thing the damage must follow: plain shapes,
// a text, a bitmap, a glow, a layer cut by a rectangle mask (composed again in
// place), one cut by a round mask, a translucent group and an erasing child.
struct DamageScene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(160, 120);
    std::shared_ptr<rt::Shape> back = filledRect(0x336699, 160, 120);
    std::shared_ptr<rt::Shape> red = filledRect(0xFF0000, 20, 20, 10, 10);
    std::shared_ptr<rt::Shape> green = filledRect(0x00FF00, 20, 20, 20, 20);
    std::shared_ptr<rt::TextField> text = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::BitmapData> pixels = rt::BitmapData::create(12, 12, true, 0xFFFFFF00);
    std::shared_ptr<rt::Bitmap> picture = std::make_shared<rt::Bitmap>(pixels);
    std::shared_ptr<rt::Sprite> glowing = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> window = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> inside = filledRect(0xFFFFFF, 10, 10, 4, 4);
    std::shared_ptr<rt::Shape> windowMask = filledRect(0, 40, 30, 100, 10);
    std::shared_ptr<rt::Sprite> round = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> roundMask = std::make_shared<rt::Shape>();
    std::shared_ptr<rt::Sprite> group = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> eraser = filledRect(0, 6, 6, 2, 2);

    DamageScene() {
        stage->color(0x202020);
        stage->addChild(back);
        stage->addChild(red);
        stage->addChild(green);
        text->text("Käse");
        text->x(60);
        text->y(4);
        stage->addChild(text);
        picture->x(120);
        picture->y(90);
        stage->addChild(picture);
        glowing->addChild(filledRect(0xFFAA00, 10, 10));
        glowing->filters({std::make_shared<rt::GlowFilter>(0x0000FF, 1, 4, 4, 2, 1)});
        glowing->x(20);
        glowing->y(80);
        stage->addChild(glowing);
        window->addChild(filledRect(0x884400, 40, 30));
        window->addChild(inside);
        window->x(100);
        window->y(10);
        stage->addChild(window);
        stage->addChild(windowMask);
        window->mask(windowMask);
        round->addChild(filledRect(0xAA00AA, 30, 30));
        round->x(60);
        round->y(60);
        stage->addChild(round);
        roundMask->graphics().beginFill(0);
        roundMask->graphics().drawCircle(75, 75, 12);
        stage->addChild(roundMask);
        round->mask(roundMask);
        group->addChild(filledRect(0x00FFFF, 16, 16));
        group->addChild(filledRect(0xFFFFFF, 8, 8, 4, 4));
        group->addChild(eraser);
        eraser->blendMode(rt::BlendMode::Erase);
        group->alpha(0.6);
        group->x(120);
        group->y(50);
        stage->addChild(group);
    }
};

std::vector<uint8_t> pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const auto* data = cairo_image_surface_get_data(s);
    return {data, data + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
}

struct DamageCase {
    const char* what;
    std::function<void(DamageScene&)> change;
    bool local; // the change touches only part of the frame
};

} // namespace

// Each change composed by damage over the frame before gives the pixels of a
// whole compose, both of the same blits and of a compositor that never saw
// the frame before; a frame where nothing changed composes nothing.
TEST(Compositor, DamageComposesWhatAWholeComposeGives) {
    const std::vector<DamageCase> cases = {
        {"nothing", [](DamageScene&) {}, true},
        {"moved by whole pixels", [](DamageScene& s) { s.red->x(14); }, true},
        {"moved between pixels", [](DamageScene& s) { s.green->y(21.4); }, true},
        {"retinted", [](DamageScene& s) { s.red->colorTransform(rt::ColorTransform(0.5, 1, 1, 1, 0, 80, 0, 0)); },
         true},
        {"faded", [](DamageScene& s) { s.green->alpha(0.3); }, true},
        {"hidden", [](DamageScene& s) { s.red->visible(false); }, true},
        {"removed", [](DamageScene& s) { s.stage->removeChild(s.green.get()); }, true},
        {"added on top", [](DamageScene& s) { s.stage->addChild(filledRect(0x123456, 9, 9, 15, 15)); }, true},
        {"raised over another", [](DamageScene& s) { s.stage->setChildIndex(s.red.get(), s.stage->numChildren() - 1); },
         true},
        {"text changed", [](DamageScene& s) { s.text->text("Käsekuchen"); }, true},
        {"bitmap pixels changed",
         [](DamageScene& s) {
             s.pixels->fillRect({2, 2, 4, 4}, 0xFF0000FF);
         },
         true},
        {"glow changed",
         [](DamageScene& s) { s.glowing->filters({std::make_shared<rt::GlowFilter>(0xFF00FF, 1, 6, 6, 3, 1)}); }, true},
        {"moved inside a cut layer", [](DamageScene& s) { s.inside->x(20); }, true},
        {"cut mask moved", [](DamageScene& s) { s.windowMask->x(96); }, true},
        {"round mask moved", [](DamageScene& s) { s.roundMask->x(5); }, true},
        {"eraser moved", [](DamageScene& s) { s.eraser->x(8); }, true},
        {"scaled", [](DamageScene& s) { s.red->scaleX(1.5); }, true},
        {"stage colour", [](DamageScene& s) { s.stage->color(0xFFFFFF); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DamageScene s;
        Compositor damaging;
        damaging.keepBlits(true);
        Compositor::LastFrame last;
        cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 120);
        cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 120);
        EXPECT_EQ(damaging.renderChanges(*s.stage, frame, last), (std::vector<rt::PixelRect>{{0, 0, 160, 120}}));
        EXPECT_TRUE(damaging.renderChanges(*s.stage, frame, last).empty()) << "a still frame composed something";
        c.change(s);
        // The change, then the frame after it (where a stretched raster is drawn afresh).
        for (int step = 0; step < 3; ++step) {
            damaging.resetStats();
            const auto damage = damaging.renderChanges(*s.stage, frame, last);
            if (step == 0) {
                EXPECT_EQ(damage.empty(), std::string(c.what) == "nothing");
                if (c.local) {
                    EXPECT_LT(damaging.stats().damagedPixels, 160u * 120u);
                }
            }
            damaging.paintLastWhole(whole, s.stage->color());
            EXPECT_EQ(pixelsOf(frame), pixelsOf(whole)) << "step " << step;
        }
        Compositor fresh;
        fresh.renderStage(*s.stage, whole);
        EXPECT_EQ(pixelsOf(frame), pixelsOf(whole)) << "against a compositor of its own";
        cairo_surface_destroy(frame);
        cairo_surface_destroy(whole);
    }
}
