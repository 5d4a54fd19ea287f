/*
 * Plays a sprite's frames by swapping lists of children in and out. Changes of frame end in
 * show(), which takes out the old frame's children and puts in the new one's. While playing, the
 * clip listens to its own ENTER_FRAME; play() and stop() keep that listener in step with playing_,
 * so it is added only once.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>

namespace rt {

MovieClip::MovieClip(std::vector<Frame> frames) { this->frames(std::move(frames)); }

MovieClip::~MovieClip() { stop(); }

void MovieClip::frames(std::vector<Frame> frames) {
    for (const auto& child : frameChildren(current_)) removeChild(child.get());
    frames_ = std::move(frames);
    // No frame is numbered 0, so show(1) cannot take its early return and adds the new children.
    current_ = 0;
    show(1);
}

const MovieClip::Frame& MovieClip::frameChildren(int frame) const {
    static const Frame none;
    if (frame < 1 || frame > static_cast<int>(frames_.size())) return none;
    return frames_[frame - 1];
}

Rectangle MovieClip::frameBounds(int frame) const {
    Rectangle r;
    bool any = false;
    for (const auto& child : frameChildren(frame)) {
        // The child's box in its own space is carried into the clip's space by the child's
        // transform.
        Rectangle b = child->transform().transformRect(child->getBounds(child.get()));
        if (!any) {
            r = b;
            any = true;
        } else {
            r = r.unionWith(b);
        }
    }
    return r;
}

void MovieClip::show(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == current_) return;
    // Code may have moved a child elsewhere meanwhile, so only those still here are removed.
    for (const auto& child : frameChildren(current_))
        if (child->parent() == this) removeChild(child.get());
    current_ = frame;
    int index = 0;
    for (const auto& child : frameChildren(current_)) addChildAt(child, index++);
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    show(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    show(frame);
    play();
}

void MovieClip::play() {
    if (playing_) return;
    playing_ = true;
    addEventListener(Event::ENTER_FRAME, this, &MovieClip::onEnterFrame);
}

void MovieClip::stop() {
    if (!playing_) return;
    playing_ = false;
    removeEventListener(Event::ENTER_FRAME, this, &MovieClip::onEnterFrame);
}

void MovieClip::nextFrame() { gotoAndStop(current_ + 1); }

void MovieClip::prevFrame() { gotoAndStop(current_ - 1); }

void MovieClip::onEnterFrame(Event&) {
    if (totalFrames() > 1) show(current_ == totalFrames() ? 1 : current_ + 1);
}

} // namespace rt
