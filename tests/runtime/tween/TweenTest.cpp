/*
 * Tweens are driven frame by frame through the shared FrameLoop under a virtual clock. The
 * fixture's make ties a tween to the value field, counts its writes and records its events, and
 * frames moves everything on, so a test reads the outcome from those fields. Later tests bind
 * tweens to an owner or a sprite to see what happens when it is freed.
 */
#include "runtime/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/core/VirtualClock.h"
#include "runtime/display/Sprite.h"

namespace {

using rt::Tween;
using rt::TweenEvent;
namespace e = rt::easing;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setClock(clock);
        // The frame loop is shared by the whole process, so leftovers of an earlier test are
        // dropped first.
        rt::FrameLoop::instance().clearPosted();
    }
    void TearDown() override { rt::setClock(nullptr); }

    // The listeners are added after construction, so events sent by the constructor are not
    // recorded. The callbacks use the fixture, and the caller must keep the returned pointer,
    // since a dropped tween stops.
    std::shared_ptr<Tween> make(e::Function f, double begin, double finish, double duration, bool useSeconds = false) {
        auto t = std::make_shared<Tween>(rt::TweenProperty::of([this] { return value; },
                                                               [this](double v) {
                                                                   value = v;
                                                                   ++writes;
                                                               }),
                                         f, begin, finish, duration, useSeconds);
        for (const char* type :
             {TweenEvent::MOTION_STOP, TweenEvent::MOTION_FINISH, TweenEvent::MOTION_RESUME, TweenEvent::MOTION_LOOP})
            t->addEventListener(type, [this](rt::Event& ev) { events.push_back(ev.type()); });
        return t;
    }
    // A tween counted in frames moves one step per runFrame; the 16 ms matter only to those
    // counted in seconds.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->advance(16);
            rt::FrameLoop::instance().runFrame();
        }
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    // Outside the 0 to 100 range of the motions, so a begin value of 0 can be seen to have been
    // written.
    double value = -1;
    int writes = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTest, ValuesAtChosenFramesFollowTheEasing) {
    struct Case {
        const char* name;
        e::Function f;
        double duration;
        // Frames must be in ascending order, because the loop runs only the difference from the
        // one before.
        std::vector<std::pair<int, double>> expect; // frame -> value
    };
    // Quadratic in-out at frame 1 of 10 gives 100 * 2 * 0.1^2 = 2. At frame 7 of 7.5 it gives 100
    // * (1 - 2 * (0.5 / 7.5)^2) = 99.1111, and frame 8 leaves that in place.
    const std::vector<Case> cases = {
        {"linear", e::None::easeNone, 10, {{1, 10}, {4, 40}, {10, 100}}},
        {"quadratic in-out", e::Regular::easeInOut, 10, {{1, 2}, {5, 50}, {8, 92}, {10, 100}}},
        // A fractional duration ends after its whole part, short of the finish.
        {"quadratic in-out, 7.5 frames", e::Regular::easeInOut, 7.5, {{7, 99.1111}, {8, 99.1111}}},
        {"bounce out", e::Bounce::easeOut, 10, {{5, 76.5625}, {10, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = -1;
        auto t = make(c.f, 0, 100, c.duration);
        EXPECT_EQ(value, 0) << "creating a tween writes the begin value";
        int frame = 0;
        for (const auto& [at, v] : c.expect) {
            frames(at - frame);
            frame = at;
            EXPECT_NEAR(value, v, 1e-3) << "frame " << at;
        }
    }
}

TEST_F(TweenTest, FinishesOnceOnTheFrameAfterReachingTheDurationWithoutWriting) {
    auto t = make(e::None::easeNone, 0, 100, 4);
    frames(4);
    EXPECT_EQ(value, 100);
    // Frame 4 writes the finish value but the tween still counts as playing; the fifth frame ends
    // it and sends the events.
    EXPECT_TRUE(t->isPlaying());
    EXPECT_TRUE(events.empty());
    const int writesBefore = writes;
    frames(1);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"motionStop", "motionFinish"}));
    frames(5);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, StopHoldsTheValueAndResumeGoesOnFromThere) {
    auto t = make(e::None::easeNone, 0, 100, 10);
    frames(3);
    t->stop();
    frames(5);
    EXPECT_EQ(value, 30);
    EXPECT_EQ(events, (std::vector<std::string>{"motionStop"}));
    t->resume();
    frames(1);
    // The five frames spent stopped do not count, so this is frame 4 of 10.
    EXPECT_EQ(value, 40);
    EXPECT_EQ(events.back(), "motionResume");
}

TEST_F(TweenTest, StartRestartsWithChangedBeginFinishAndDuration) {
    auto t = make(e::None::easeNone, 0, 100, 10);
    frames(3);
    t->begin(200);
    t->finish(300);
    t->duration(4);
    t->start();
    EXPECT_EQ(value, 200);
    // Two of the four new frames cover half the way from 200 to 300.
    frames(2);
    EXPECT_EQ(value, 250);
}

TEST_F(TweenTest, InfiniteDurationHoldsTheBeginValueAndNeverFinishes) {
    // Zero, negative, infinite and NaN durations are all taken as endless.
    for (double d : {0.0, -3.0, 5.0 / 0.0, std::nan("")}) {
        SCOPED_TRACE(d);
        // The event list belongs to the fixture and would carry over from the previous duration.
        events.clear();
        auto t = make(e::Regular::easeInOut, 7, 100, d);
        frames(100);
        EXPECT_EQ(value, 7);
        EXPECT_TRUE(t->isPlaying());
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(TweenTest, YoyoGoesBackToTheBeginOverTheTimeSpent) {
    auto t = make(e::None::easeNone, 0, 100, 10);
    frames(10);
    t->yoyo();
    EXPECT_EQ(value, 100);
    frames(5);
    EXPECT_EQ(value, 50);
    frames(5);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, ContinueToStartsFromTheCurrentPosition) {
    auto t = make(e::None::easeNone, 0, 100, 10);
    frames(5);
    // From 50 down to 0 in 5 frames is a step of 10, so the next frame shows 40.
    t->continueTo(0, 5);
    frames(1);
    EXPECT_EQ(value, 40);
}

TEST_F(TweenTest, LoopingStartsOverAndSendsLoop) {
    auto t = make(e::None::easeNone, 0, 100, 4);
    t->looping(true);
    // Four frames reach 100; the fifth starts over and already counts as the first of the new
    // round, hence 25. No stop or finish is sent.
    frames(5);
    EXPECT_EQ(value, 25);
    EXPECT_EQ(events, (std::vector<std::string>{"motionLoop"}));
}

TEST_F(TweenTest, SecondsFollowTheClockAndEndOnTheFinishValue) {
    auto t = make(e::None::easeNone, 0, 1, 0.7, true);
    // 350 ms of 700 is half way.
    clock->advance(350);
    rt::FrameLoop::instance().runFrame();
    EXPECT_NEAR(value, 0.5, 1e-9);
    // A tween in seconds that overshoots writes the exact finish value and ends in the same frame,
    // unlike one counted in frames, which needs one more.
    clock->advance(1000);
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"motionStop", "motionFinish"}));
}

TEST_F(TweenTest, AFinishListenerMayRestartTheTween) {
    auto t = make(e::None::easeNone, 0, 100, 2);
    int finishes = 0;
    t->addEventListener(TweenEvent::MOTION_FINISH, [&](rt::Event&) {
        // Only the first finish restarts the tween; without the count it would go on for ever.
        if (++finishes == 1) t->continueTo(0, 2);
    });
    // Two frames reach 100 and the third sends the finish. The restart inside it does not move the
    // value until the next frame.
    frames(3);
    EXPECT_EQ(value, 100);
    frames(2);
    EXPECT_EQ(value, 0);
    frames(1);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenTest, ADroppedTweenStopsWriting) {
    auto t = make(e::None::easeNone, 0, 100, 10);
    frames(2);
    // This was the last reference, so the tween is destroyed in mid-motion.
    t.reset();
    frames(3);
    EXPECT_EQ(value, 20);
}

TEST_F(TweenTest, AGoneOwnerStopsTheTween) {
    auto owner = std::make_shared<double>(0);
    // The callbacks hold a plain pointer: a shared one would keep the owner alive and the reset
    // below would free nothing.
    Tween t(rt::TweenProperty::of(
                owner, [p = owner.get()] { return *p; }, [p = owner.get()](double v) { *p = v; }),
            e::None::easeNone, 0, 100, 10);
    frames(1);
    EXPECT_EQ(*owner, 10);
    owner.reset();
    frames(1);
    EXPECT_FALSE(t.isPlaying());
}

TEST_F(TweenTest, DisplayPropertiesAreTweenedByName) {
    auto sprite = std::make_shared<rt::Sprite>();
    const struct {
        const char* name;
        // The const signature picks the getter from the overloads that share its name with the
        // setter.
        double (rt::DisplayObject::*get)() const;
    } cases[] = {
        {"x", &rt::DisplayObject::x},           {"y", &rt::DisplayObject::y},
        {"alpha", &rt::DisplayObject::alpha},   {"scaleX", &rt::DisplayObject::scaleX},
        {"scaleY", &rt::DisplayObject::scaleY}, {"rotation", &rt::DisplayObject::rotation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One frame of two goes half way from 0.2 to 0.6. The tween ends with each pass, before
        // the next property is tried.
        Tween t(rt::TweenProperty::of(sprite, c.name), e::None::easeNone, 0.2, 0.6, 2);
        frames(1);
        EXPECT_NEAR(((*sprite).*c.get)(), 0.4, 1e-9);
    }
    EXPECT_THROW(rt::TweenProperty::of(sprite, "colour"), std::invalid_argument);
}

TEST_F(TweenTest, ATweenOfAFreedDisplayObjectStops) {
    auto sprite = std::make_shared<rt::Sprite>();
    Tween t(rt::TweenProperty::of(sprite, "x"), e::None::easeNone, 0, 100, 10);
    frames(1);
    // The property does not keep the sprite alive, so this frees it.
    sprite.reset();
    frames(1);
    EXPECT_FALSE(t.isPlaying());
}

} // namespace
