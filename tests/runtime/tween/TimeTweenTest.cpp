/*
 * Tweens timed in seconds run here on a virtual clock: frameAfter moves the time on and runs one
 * frame, so the values depend on the milliseconds passed and not on the number of frames.
 */
#include "runtime/tween/TimeTween.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Clock.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/core/VirtualClock.h"

namespace {

class TimeTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setClock(clock);
        // Work posted by an earlier test would otherwise run in this test's first frame.
        rt::FrameLoop::instance().clearPosted();
    }
    void TearDown() override { rt::setClock(nullptr); }
    void frameAfter(int ms) {
        clock->advance(ms);
        rt::FrameLoop::instance().runFrame();
    }
    // The property refers to the caller's variable, which must outlive the tween.
    rt::TweenProperty prop(double& v) {
        return rt::TweenProperty::of([&v] { return v; }, [&v](double x) { v = x; });
    }
    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>(1000);
};

TEST_F(TimeTweenTest, CrossFadeFollowsRealTimeAndCompletesOnceOnTheEndValue) {
    double out = 1, in = 0;
    auto fadeOut = rt::TimeTween::to(prop(out), 0, 1.0);
    auto fadeIn = std::make_shared<rt::TimeTween>(prop(in), 0, 1, 1.0);
    int completes = 0;
    fadeIn->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });
    frameAfter(250);
    EXPECT_DOUBLE_EQ(out, 0.75);
    EXPECT_DOUBLE_EQ(in, 0.25);
    frameAfter(2000); // a long stall jumps to the end
    EXPECT_EQ(out, 0);
    EXPECT_EQ(in, 1);
    // One more frame after the end shows that COMPLETE is not sent again.
    frameAfter(16);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(fadeIn->active());
}

TEST_F(TimeTweenTest, KillStopsWhereItIsWithoutCompleting) {
    double v = 0;
    auto t = std::make_shared<rt::TimeTween>(prop(v), 0, 1, 1.0);
    bool completed = false;
    t->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { completed = true; });
    frameAfter(500);
    t->kill();
    // A full second more would have finished the fade had it still been running.
    frameAfter(1000);
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_FALSE(completed);
}

} // namespace
