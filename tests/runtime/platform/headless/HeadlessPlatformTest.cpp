/*
 * Drives the runtime without a window: each test builds its own platform, changes the stage or
 * injects input, and calls step to run frames. A step moves the virtual clock, runs the frame
 * listeners and posted completions, and renders the stage into a cairo image that frame exposes.
 * Until the first step there is no picture to read or save.
 */
#include "runtime/platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/FrameLoop.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

namespace {

TEST(HeadlessPlatform, FramesMoveTheVirtualClockByTheFramePeriod) {
    rt::HeadlessPlatform p(64, 48);
    EXPECT_EQ(rt::getTimer(), 0);
    p.step(3);
    EXPECT_EQ(rt::getTimer(), 50); // 3 x 16.67 ms, in whole milliseconds
    p.stage().frameRate(10);
    p.step();
    // At 10 frames a second one step adds 100 ms to the 50 already counted.
    EXPECT_EQ(rt::getTimer(), 150);
    p.clock().advance(1000); // a test may move the clock itself
    p.step();
    // The manual 1000 ms and the step's own 100 ms both add to 150.
    EXPECT_EQ(rt::getTimer(), 1250);
}

TEST(HeadlessPlatform, AFrameRendersTheStageAfterTheFrameListeners) {
    rt::HeadlessPlatform p(20, 10);
    p.stage().color(0x00FF00);
    auto box = std::make_shared<rt::Sprite>();
    p.stage().addChild(box);
    // The frame listener draws; the same frame must show it.
    box->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        box->graphics().clear();
        box->graphics().beginFill(0xFF0000);
        box->graphics().drawRect(0, 0, 10, 10);
    });
    p.step();
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(p.frame()));
    // Cairo gives the stride in bytes and may pad rows, so it is divided by the four bytes of a
    // pixel to index rows of uint32_t.
    const int stride = cairo_image_surface_get_stride(p.frame()) / 4;
    // Column 5 lies inside the 10 pixel wide box and column 15 beyond it, where the stage colour
    // shows.
    EXPECT_EQ(data[5 * stride + 5], 0xFFFF0000u);
    EXPECT_EQ(data[5 * stride + 15], 0xFF00FF00u);
}

TEST(HeadlessPlatform, InjectedPointerMakesAClickAndAsyncCompletionsWaitForTheFrame) {
    rt::HeadlessPlatform p(100, 100);
    auto button = std::make_shared<rt::Sprite>();
    button->graphics().beginFill(0);
    button->graphics().drawRect(0, 0, 50, 50);
    p.stage().addChild(button);
    std::vector<std::string> log;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        log.push_back("click");
        rt::post([&] { log.push_back("completion"); });
    });
    p.click(10, 10);
    // The click listener has already run when click returns, but the completion it posted waits
    // for the next step.
    EXPECT_EQ(log, std::vector<std::string>{"click"});
    p.step();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "completion"}));
}

TEST(HeadlessPlatform, SavesTheFrameAsPng) {
    rt::HeadlessPlatform p(32, 16);
    const auto path = std::filesystem::temp_directory_path() / "gnawbright-headless-test.png";
    // A picture left by an earlier run must not stand in for the one read back below.
    std::filesystem::remove(path);
    EXPECT_FALSE(p.saveFrame(path.string())); // nothing rendered yet
    p.step();
    ASSERT_TRUE(p.saveFrame(path.string()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.string().c_str());
    EXPECT_EQ(cairo_image_surface_get_width(png), 32);
    EXPECT_EQ(cairo_image_surface_get_height(png), 16);
    cairo_surface_destroy(png);
    std::filesystem::remove(path);
    EXPECT_FALSE(p.saveFrame("/nonexistent-dir/x.png"));
}

TEST(HeadlessPlatform, ResizingTheStageResizesTheFrame) {
    rt::HeadlessPlatform p(10, 10);
    p.stage().resize(30, 20);
    p.step();
    EXPECT_EQ(cairo_image_surface_get_width(p.frame()), 30);
    EXPECT_EQ(cairo_image_surface_get_height(p.frame()), 20);
}

} // namespace
