/*
 * Drives a property from the runtime clock: the constructor writes the start value and subscribes
 * to frames, and onFrame() then writes eased values until the duration has passed.
 */
#include "runtime/tween/TimeTween.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Clock.h"

namespace rt {

TimeTween::TimeTween(TweenProperty property, double from, double to, double seconds, easing::Function ease)
    : property_(std::move(property)),
      from_(from),
      to_(to),
      durationMs_(std::max(0, static_cast<int>(std::lround(seconds * 1000)))),
      ease_(ease ? std::move(ease) : easing::Function(easing::None::easeNone)),
      startMs_(getTimer()) {
    write(from_);
    addEventListener(Event::ENTER_FRAME, ListenerKey::of(this, &TimeTween::onFrame), [this](Event& e) { onFrame(e); });
}

std::shared_ptr<TimeTween> TimeTween::to(TweenProperty property, double to, double seconds, easing::Function ease) {
    // Read before the property is moved from; without a getter the motion starts at 0.
    const double from = property.get ? property.get() : 0;
    return std::make_shared<TimeTween>(std::move(property), from, to, seconds, std::move(ease));
}

// The frame listener holds a bare this, so it has to go before the object does.
TimeTween::~TimeTween() { kill(); }

void TimeTween::kill() {
    active_ = false;
    removeEventListener(Event::ENTER_FRAME, ListenerKey::of(this, &TimeTween::onFrame));
}

void TimeTween::onFrame(Event&) {
    if (!property_.alive()) {
        kill();
        return;
    }
    const int elapsed = getTimer() - startMs_;
    // A duration of 0 ends here on the first frame, so the easing never divides by it.
    if (elapsed >= durationMs_) {
        write(to_);
        // Stopped before COMPLETE is sent, so listeners already find active() false.
        kill();
        dispatchEvent(Event(Event::COMPLETE));
        return;
    }
    write(ease_(elapsed, from_, to_ - from_, durationMs_));
}

void TimeTween::write(double value) {
    if (property_.alive() && property_.set) property_.set(value);
}

} // namespace rt
