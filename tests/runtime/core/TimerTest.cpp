/*
 * Checks that timers follow a clock moved by hand, so that no test waits for real time. The
 * fixture installs a virtual clock starting at 1000 ms, and a timer gets its chance to tick when a
 * test advances that clock and then runs a frame. Advancing alone dispatches nothing, so the order
 * is always advance, then runFrame. Listeners report through counters or the shared log, which the
 * tests compare afterwards.
 */
#include "runtime/core/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/core/VirtualClock.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so the clock is back at 1000 here whatever
    // the previous test did to it.
    void SetUp() override { rt::setClock(clock); }
    // The clock is global state: left installed, it would go on supplying the time to tests
    // outside this fixture.
    void TearDown() override { rt::setClock(nullptr); }
    // Frames of 16 ms up to `until`, recording the time of each event.
    void runUntil(int until) {
        // The limit is an absolute clock time, hence the 1000 + in the callers. The clock stops at
        // the last whole step: from 1000 with a limit of 1150 it ends at 1144.
        while (clock->now() + 16 <= until) {
            clock->advance(16);
            rt::FrameLoop::instance().runFrame();
        }
    }
    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>(1000);
    std::vector<std::string> log;
};

TEST_F(TimerTest, VirtualClockDrivesGetTimer) {
    EXPECT_EQ(rt::getTimer(), 1000);
    clock->advance(25);
    EXPECT_EQ(rt::getTimer(), 1025);
    // Without an installed clock getTimer must still give a plausible time, here from zero to
    // under one hour in milliseconds.
    rt::setClock(nullptr);
    EXPECT_GE(rt::getTimer(), 0);
    EXPECT_LT(rt::getTimer(), 1000 * 3600);
}

TEST_F(TimerTest, TicksOnScheduleThenCompletes) {
    rt::Timer t(100, 3);
    t.addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) {
        log.push_back("tick " + std::to_string(rt::getTimer() - 1000) + " #" + std::to_string(t.currentCount()));
    });
    t.addEventListener(rt::TimerEvent::TIMER_COMPLETE,
                       [&](rt::Event&) { log.push_back("complete running=" + std::to_string(t.running())); });
    t.start();
    runUntil(1000 + 500);
    // Frames fall at 16 ms steps: the first frame at or after each due time
    // ticks, and lateness does not push the following ticks back.
    EXPECT_EQ(log, (std::vector<std::string>{"tick 112 #1", "tick 208 #2", "tick 304 #3", "complete running=0"}));
}

TEST_F(TimerTest, StallDropsMissedTicks) {
    rt::Timer t(50);
    int ticks = 0;
    t.addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { ++ticks; });
    t.start();
    // Twenty periods of 50 ms pass before a single frame, and they must give one tick, not a burst
    // of twenty.
    clock->advance(1000);
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(ticks, 1);
    // The schedule keeps its 50 ms grid after the stall: 2049 is still too early and 2050 is due.
    clock->advance(49);
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(ticks, 1);
    clock->advance(1);
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, StopResetAndRestart) {
    rt::Timer t(100, 0);
    int ticks = 0;
    t.addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { ++ticks; });
    t.start();
    runUntil(1000 + 150);
    t.stop();
    runUntil(1000 + 400);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(t.currentCount(), 1);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    t.start(); // counts from now, not from the first start
    // The restart happens at 1400, so the tick is due at 1500. This run ends at 1480, and the next
    // one reaches 1512, where the tick falls.
    runUntil(clock->now() + 90);
    EXPECT_EQ(ticks, 1);
    runUntil(clock->now() + 32);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, HandlerMayDestroyAnotherDueTimer) {
    auto a = std::make_unique<rt::Timer>(10, 1);
    auto b = std::make_unique<rt::Timer>(10, 1);
    int bTicks = 0;
    // This resets the unique_ptr and so destroys the timer; it is not Timer::reset. Both timers
    // are due in the same frame, and b stays silent only because a, started first, is served
    // first.
    a->addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { b.reset(); });
    b->addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { ++bTicks; });
    a->start();
    b->start();
    clock->advance(20);
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(bTicks, 0);
}

TEST_F(TimerTest, HandlerMayDestroyItsOwnTimer) {
    auto t = std::make_shared<rt::Timer>(10, 1);
    bool completed = false;
    // Drops the only owning reference while the timer is still dispatching its tick.
    t->addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { t.reset(); });
    t->addEventListener(rt::TimerEvent::TIMER_COMPLETE, [&](rt::Event&) { completed = true; });
    t->start();
    clock->advance(20);
    rt::FrameLoop::instance().runFrame();
    // The shared timer lived to the end of its tick, so its completion came too.
    EXPECT_TRUE(completed);
    EXPECT_EQ(t, nullptr);
}

} // namespace
