/*
 * Tests build a tree from filledRect shapes, hand the stage to renderFrame and compare pixels of
 * the returned bitmap with near.
 */
#pragma once
// Renders a stage into a picture whose pixels tests can read.

#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Compositor.h"

inline std::shared_ptr<rt::BitmapData> renderFrame(rt::Compositor& compositor, const rt::Stage& stage) {
    auto frame = rt::BitmapData::create(stage.stageWidth(), stage.stageHeight(), true, 0);
    // The compositor draws straight onto the bitmap's surface, so markChanged has to follow the
    // drawing.
    compositor.renderStage(stage, frame->surface());
    frame->markChanged();
    return frame;
}

inline std::shared_ptr<rt::Shape> filledRect(uint32_t color, double w, double h, double x = 0, double y = 0) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    s->x(x);
    s->y(y);
    return s;
}

// Channels equal within `tolerance`.
inline bool near(uint32_t a, uint32_t b, int tolerance = 2) {
    // Compares byte by byte, alpha included: with the default tolerance 0x80 matches 0x82 but not
    // 0x83.
    for (int shift = 0; shift < 32; shift += 8) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}
