#pragma once
// The top of the display tree: its size is the window's (or off-screen
// frame's) size in pixels. The platform feeds it pointer and key input and
// tells it about resizes, activation and deactivation.
//
// Pointer input: the target of a press is the topmost interactive object under
// the pointer, honouring visible, mouseEnabled, mouseChildren and hitArea, or
// the stage itself. An object serving as a mask, and all it holds, is never
// hit; a masked object is hit only inside its mask. Down and up bubble from the target through every ancestor
// to the stage; a click follows an up on the object that took the down; roll
// over and out are sent to each object the pointer enters or leaves.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Sets the size and sends Event::RESIZE when it changed.
    void resize(int width, int height);

    double frameRate() const { return frameRate_; }
    void frameRate(double fps);
    // Background colour, 0xRRGGBB.
    uint32_t color() const { return color_; }
    void color(uint32_t c) { color_ = c & 0xFFFFFF; }
    // Kept for the application shell; this runtime never scales the stage.
    const std::string& scaleMode() const { return scaleMode_; }
    void scaleMode(std::string m) { scaleMode_ = std::move(m); }
    const std::string& align() const { return align_; }
    void align(std::string a) { align_ = std::move(a); }

    // Leaving and returning to the application: sends Event::DEACTIVATE or
    // Event::ACTIVATE once per change of state.
    void activate();
    void deactivate();
    bool active() const { return active_; }

    // Input from the platform, in stage pixels.
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    void keyDown(unsigned keyCode, unsigned charCode = 0, bool repeat = false);
    void keyUp(unsigned keyCode, unsigned charCode = 0);
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    bool pointerPressed() const { return pressed_; }

    // The object a press at (x, y) would go to: the stage when nothing else.
    std::shared_ptr<DisplayObject> hitTarget(double x, double y);

private:
    // Moves the pointer, updates what it is over and returns the hit target.
    std::shared_ptr<DisplayObject> pointerTo(double x, double y, bool pressed);
    void updateOver(const std::shared_ptr<DisplayObject>& target);
    void sendMouse(const std::shared_ptr<DisplayObject>& target, const char* type);

    int width_;
    int height_;
    double frameRate_ = 60;
    uint32_t color_ = 0xFFFFFF;
    std::string scaleMode_ = "noScale";
    std::string align_ = "TL";
    bool active_ = true;
    double pointerX_ = 0, pointerY_ = 0;
    bool pressed_ = false;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> overTarget_;
    // The object under the pointer and its ancestors, innermost first.
    std::vector<std::weak_ptr<DisplayObject>> overChain_;
};

} // namespace rt
