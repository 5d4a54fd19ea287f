#pragma once
// A sprite with frames: each frame is a list of children, and the clip shows
// the children of its current frame beneath any added by code. Frames count
// from 1. A playing clip advances one frame per displayed frame and wraps
// from the last to the first.

#include <memory>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/display/Sprite.h"

namespace rt {

class MovieClip : public Sprite {
public:
    using Frame = std::vector<std::shared_ptr<DisplayObject>>;

    MovieClip() = default;
    explicit MovieClip(std::vector<Frame> frames);
    ~MovieClip() override;

    // Replaces the frames and shows the first; playing or not stays as it was.
    void frames(std::vector<Frame> frames);
    // An empty clip still has one (empty) frame.
    int totalFrames() const { return frames_.empty() ? 1 : static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    bool isPlaying() const { return playing_; }

    // Frame numbers beyond the ends are taken to the nearest end.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();

    // The children of a frame (empty for a frame that does not exist).
    const Frame& frameChildren(int frame) const;
    // Bounds of a frame's children in the clip's coordinates.
    Rectangle frameBounds(int frame) const;

private:
    void show(int frame);
    void onEnterFrame(Event& e);

    std::vector<Frame> frames_;
    int current_ = 1;
    bool playing_ = false;
};

} // namespace rt
