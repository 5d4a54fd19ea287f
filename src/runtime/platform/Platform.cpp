/*
 * Ties a stage to the frame loop. Constructing a platform installs a render hook, so runFrame only
 * polls input and starts the loop, which calls back to render and present. The frame surface is
 * kept between frames and repainted only where the compositor finds a change, so its memory of the
 * last frame has to be dropped whenever the surface is new or was painted whole.
 */
#include "runtime/platform/Platform.h"

#include <cairo.h>

#include <algorithm>

#include "runtime/core/FrameLoop.h"
#include "runtime/render/Compositor.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {
Platform* currentPlatform = nullptr;
}

struct Platform::Shown {
    Compositor::LastFrame last;
};

bool Platform::frameSizeFits(int width, int height, std::string* why) {
    std::string reason;
    // Both sides are tested before the area: 8192x8192 passes the side limit, but its 67,108,864
    // pixels exceed the 33,177,600 allowed.
    if (width <= 0 || height <= 0)
        reason = "the frame needs a positive width and height";
    else if (width > kMaxFrameSide || height > kMaxFrameSide)
        reason = "at most " + std::to_string(kMaxFrameSide) + " pixels a side";
    else if (static_cast<long long>(width) * height > kMaxFramePixels)
        reason = "at most " + std::to_string(kMaxFramePixels) + " pixels in all (7680x4320)";
    if (reason.empty()) return true;
    if (why) *why = reason;
    return false;
}

Platform::Platform(int width, int height)
    : stage_(std::make_shared<Stage>(width, height)), shown_(std::make_unique<Shown>()) {
    currentPlatform = this;
    FrameLoop::instance().setRenderHook([this] {
        renderFrame();
        present();
    });
}

Platform::~Platform() {
    // The hook holds this object's pointer, so it is removed before the surface it paints is
    // destroyed.
    FrameLoop::instance().setRenderHook({});
    FrameLoop::instance().clearPosted();
    if (frame_) cairo_surface_destroy(frame_);
    // A platform constructed later has already taken this place and keeps it.
    if (currentPlatform == this) currentPlatform = nullptr;
}

Platform* Platform::current() { return currentPlatform; }

void Platform::runFrame() {
    // The frame in which the quit arrives still runs to its end.
    if (!pollInput()) quit_ = true;
    FrameLoop::instance().runFrame();
}

void Platform::renderFrame() {
    const int w = std::max(1, stage_->stageWidth()), h = std::max(1, stage_->stageHeight());
    // A frame kept from one frame to the next is made anew if a paint ever
    // left it in error, rather than shown so for good.
    if (!frame_ || cairo_image_surface_get_width(frame_) != w || cairo_image_surface_get_height(frame_) != h ||
        cairo_surface_status(frame_) != CAIRO_STATUS_SUCCESS) {
        if (frame_) cairo_surface_destroy(frame_);
        frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        shown_->last.forget();
    }
    if (fullRedraw_) {
        Renderer::renderStage(*stage_, frame_);
        damage_.assign(1, PixelRect{0, 0, w, h});
        shown_->last.forget();
        return;
    }
    damage_ = Compositor::shared().renderChanges(*stage_, frame_, shown_->last);
}

bool Platform::saveFrame(const std::string& path) const {
    return frame_ && cairo_surface_write_to_png(frame_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace rt
