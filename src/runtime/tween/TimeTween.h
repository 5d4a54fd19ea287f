#pragma once
// A tween over real time, for fades measured in seconds (a story page fading
// into the next). Each displayed frame it writes the value for the time passed
// on the runtime clock; once the duration has passed it writes the end value
// exactly, stops and sends Event::COMPLETE. Slow frames skip ahead rather than
// slowing the fade down.
//
// Like Tween, it runs while someone holds it; kill() ends it where it is,
// without COMPLETE.

#include "runtime/core/EventDispatcher.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenProperty.h"

namespace rt {

class TimeTween : public EventDispatcher {
public:
    // From `from` to `to` over `seconds`, written at once at `from`.
    TimeTween(TweenProperty property, double from, double to, double seconds,
              easing::Function ease = easing::None::easeNone);
    // From the property's current value.
    static std::shared_ptr<TimeTween> to(TweenProperty property, double to, double seconds,
                                         easing::Function ease = easing::None::easeNone);
    ~TimeTween() override;

    bool active() const { return active_; }
    void kill();

private:
    void onFrame(Event&);
    void write(double value);

    TweenProperty property_;
    double from_;
    double to_;
    int durationMs_;
    easing::Function ease_;
    int startMs_;
    bool active_ = true;
};

} // namespace rt
