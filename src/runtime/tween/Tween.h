#pragma once
// A frame tween of one numeric property.
//
// Creating a tween starts it: the property takes the begin value at once.
// While it plays, each displayed frame advances its time by one frame (or,
// with useSeconds, sets it to the seconds since the start on the runtime
// clock) and writes ease(time, begin, finish - begin, duration), sending
// motionChange. On the first frame whose time passes the duration it stops
// without writing and sends motionStop, then motionFinish; with useSeconds it
// first writes the finish value. A looping tween starts over instead and sends
// motionLoop. Frames are never caught up: a slow frame is one step.
//
// A duration of 0 or less, or not a number, is infinite: the tween holds the
// begin value and never finishes.
//
// A tween lives as long as someone holds it: dropping the last reference
// ends it silently, so the object that starts a tween keeps it (and stops it
// in its Free()).

#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEvent.h"
#include "runtime/tween/TweenProperty.h"

namespace rt {

class Tween : public EventDispatcher {
public:
    Tween(TweenProperty property, easing::Function func, double begin, double finish, double duration,
          bool useSeconds = false);
    ~Tween() override;

    double begin() const { return begin_; }
    void begin(double b) { begin_ = b; }
    double finish() const { return finish_; }
    void finish(double f) { finish_ = f; }
    double duration() const { return duration_; }
    void duration(double d);
    bool useSeconds() const { return useSeconds_; }
    bool looping() const { return looping_; }
    void looping(bool on) { looping_ = on; }
    const easing::Function& func() const { return func_; }
    void func(easing::Function f) { func_ = std::move(f); }
    bool isPlaying() const { return playing_; }

    // The time of the motion, in frames or seconds.
    double time() const { return time_; }
    // Moves to time t like a played frame would (passing the duration finishes or loops).
    void time(double t);
    // The last value written.
    double position() const { return position_; }

    // Plays from time 0, writing the begin value.
    void start();
    // Stops where it is; sends motionStop only.
    void stop();
    // Plays on from the current time.
    void resume();
    // Moves to time t (default 0) and writes the value there; does not change playing.
    void rewind(double t = 0);
    // Jumps to the end and writes the finish value, without events of finishing.
    void fforward();
    void nextFrame();
    void prevFrame();
    // From where it is now to `finish`, over `duration` (NaN: the same duration), from time 0.
    void continueTo(double finish, double duration);
    void continueTo(double finish);
    // Back to the begin value, over the time spent so far.
    void yoyo();

private:
    void onFrame(Event&);
    void startFrames();
    void stopFrames();
    void fixTime();
    void update();
    void send(const char* type);

    TweenProperty property_;
    easing::Function func_;
    double begin_;
    double finish_;
    double duration_ = 0;
    bool useSeconds_;
    bool looping_ = false;
    bool playing_ = false;
    double time_ = 0;
    double position_ = 0;
    int startTime_ = 0; // runtime clock at time 0, with useSeconds
};

} // namespace rt
