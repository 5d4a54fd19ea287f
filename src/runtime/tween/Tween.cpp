/*
 * Steps a property through an easing function, one frame or clock reading at a time. Time changes
 * end in update(), which computes the position, writes it and sends MOTION_CHANGE. In seconds mode
 * startTime_ must agree with time_, so fixTime() follows each jump or resume.
 */
#include "runtime/tween/Tween.h"

#include <cmath>
#include <limits>

#include "runtime/core/Clock.h"

namespace rt {

Tween::Tween(TweenProperty property, easing::Function func, double begin, double finish, double duration,
             bool useSeconds)
    : property_(std::move(property)),
      func_(func ? std::move(func) : easing::Function(easing::None::easeNone)),
      begin_(begin),
      finish_(finish),
      useSeconds_(useSeconds) {
    this->duration(duration);
    // Sends its first events before a caller can have added listeners.
    start();
}

Tween::~Tween() { stopFrames(); }

void Tween::duration(double d) { duration_ = (std::isnan(d) || d <= 0) ? std::numeric_limits<double>::infinity() : d; }

void Tween::time(double t) {
    // Strictly greater, so the duration itself is still played: with 10 frames, frame 10 writes
    // the finish value and frame 11 ends the motion.
    if (t > duration_) {
        if (looping_) {
            // The excess carries over: 2.3 seconds into a 2-second loop continues at 0.3.
            rewind(t - duration_);
            send(TweenEvent::MOTION_LOOP);
        } else {
            if (useSeconds_) {
                time_ = duration_;
                update();
            }
            stop();
            send(TweenEvent::MOTION_FINISH);
        }
    } else if (t < 0) {
        rewind();
    } else {
        time_ = t;
        update();
    }
}

void Tween::start() {
    rewind();
    startFrames();
    send(TweenEvent::MOTION_START);
}

void Tween::stop() {
    stopFrames();
    send(TweenEvent::MOTION_STOP);
}

void Tween::resume() {
    fixTime();
    startFrames();
    send(TweenEvent::MOTION_RESUME);
}

void Tween::rewind(double t) {
    time_ = t;
    fixTime();
    update();
}

void Tween::fforward() {
    time_ = duration_;
    fixTime();
    update();
}

void Tween::nextFrame() {
    if (useSeconds_)
        time((getTimer() - startTime_) / 1000.0);
    else
        time(time_ + 1);
}

void Tween::prevFrame() {
    // In seconds mode the clock sets the time, so there is no frame to step back.
    if (!useSeconds_) time(time_ - 1);
}

void Tween::continueTo(double finish, double duration) {
    // Taken before start() rewinds and overwrites position_.
    begin_ = position_;
    finish_ = finish;
    // NaN has to be caught here, since duration() would turn it into an endless motion.
    if (!std::isnan(duration)) this->duration(duration);
    start();
}

void Tween::continueTo(double finish) { continueTo(finish, std::numeric_limits<double>::quiet_NaN()); }

// Both arguments are passed by value, so the old begin value survives continueTo() overwriting
// begin_.
void Tween::yoyo() { continueTo(begin_, time_); }

void Tween::onFrame(Event&) {
    if (!property_.alive()) {
        // The target is gone, so playing ends without any event.
        stopFrames();
        return;
    }
    nextFrame();
}

void Tween::startFrames() {
    playing_ = true;
    addEventListener(Event::ENTER_FRAME, ListenerKey::of(this, &Tween::onFrame), [this](Event& e) { onFrame(e); });
}

void Tween::stopFrames() {
    playing_ = false;
    removeEventListener(Event::ENTER_FRAME, ListenerKey::of(this, &Tween::onFrame));
}

void Tween::fixTime() {
    // At clock 5000 with time_ 1.5 the start becomes 3500, so nextFrame() carries on from 1.5.
    if (useSeconds_) startTime_ = getTimer() - static_cast<int>(std::lround(time_ * 1000));
}

void Tween::update() {
    // An infinite motion holds its begin value; the formulas would give NaN for some families.
    position_ = std::isinf(duration_) ? begin_ : func_(time_, begin_, finish_ - begin_, duration_);
    if (property_.alive() && property_.set) property_.set(position_);
    send(TweenEvent::MOTION_CHANGE);
}

void Tween::send(const char* type) {
    TweenEvent e(type, time_, position_);
    dispatchEvent(e);
}

} // namespace rt
