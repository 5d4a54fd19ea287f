/*
 * Drives the platform by hand on a virtual clock, which step advances before each frame so that
 * timers see the new time.
 */
#include "runtime/platform/headless/HeadlessPlatform.h"

#include <cmath>

namespace rt {

HeadlessPlatform::HeadlessPlatform(int width, int height)
    : Platform(width, height), clock_(std::make_shared<VirtualClock>()) {
    setClock(clock_);
}

HeadlessPlatform::~HeadlessPlatform() {
    if (currentClock() == clock_) setClock(nullptr);
}

void HeadlessPlatform::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (exactTime_ < clock_->now()) exactTime_ = clock_->now(); // a test moved the clock itself
        exactTime_ += 1000.0 / stage().frameRate();
        // At 60 frames a second the clock reads 16, then 33; adding whole milliseconds would drift
        // to 32.
        clock_->set(static_cast<int>(std::floor(exactTime_)));
        runFrame();
    }
}

void HeadlessPlatform::click(double x, double y) {
    pointerDown(x, y);
    pointerUp(x, y);
}

} // namespace rt
