#pragma once
// No window: an off-screen stage of a given size on a virtual clock. Tests
// and the --headless run step frames, move the clock, inject pointer and key
// events (delivered at once) and save frames as PNG.

#include <functional>
#include <memory>

#include "runtime/core/VirtualClock.h"
#include "runtime/platform/Platform.h"

namespace rt {

class HeadlessPlatform : public Platform {
public:
    // Installs its virtual clock as the runtime clock until destroyed.
    HeadlessPlatform(int width, int height);
    ~HeadlessPlatform() override;

    VirtualClock& clock() { return *clock_; }

    // Runs `frames` frames, moving the clock by one frame period (from the
    // stage's frame rate) before each.
    void step(int frames = 1);

    void pointerDown(double x, double y) { stage().pointerDown(x, y); }
    void pointerUp(double x, double y) { stage().pointerUp(x, y); }
    void pointerMove(double x, double y) { stage().pointerMove(x, y); }
    // Down and up at one place.
    void click(double x, double y);
    void keyDown(unsigned keyCode, bool repeat = false) { stage().keyDown(keyCode, 0, repeat); }
    void keyUp(unsigned keyCode) { stage().keyUp(keyCode); }

    // Called with each frame rendered, where a window would show it: a test
    // can look at every frame.
    void onPresent(std::function<void()> look) { onPresent_ = std::move(look); }

protected:
    void present() override {
        if (onPresent_) onPresent_();
    }

private:
    std::function<void()> onPresent_;
    std::shared_ptr<VirtualClock> clock_;
    double exactTime_ = 0; // frame periods are fractional; the clock moves in whole ms
};

} // namespace rt
