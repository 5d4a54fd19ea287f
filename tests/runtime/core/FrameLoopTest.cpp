/*
 * Checks what one frame does and in which order: posted calls, timers, frame listeners, then the
 * render hook. The loop is a single shared instance, so the fixture clears its queue before and
 * after each test, and it swaps in a virtual clock so that time moves only when a test advances
 * it. An object takes part in frames just by having an ENTER_FRAME listener, and the last tests
 * check that the loop does not keep such an object alive.
 */
#include "runtime/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Timer.h"
#include "runtime/core/VirtualClock.h"

namespace {

using rt::Event;
using rt::FrameLoop;

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setClock(clock);
        FrameLoop::instance().clearPosted();
        FrameLoop::instance().setRenderHook([this] { log.push_back("render"); });
    }
    void TearDown() override {
        // The hook captures the fixture, so it has to be gone before the fixture is.
        FrameLoop::instance().setRenderHook({});
        FrameLoop::instance().clearPosted();
        rt::setClock(nullptr);
    }
    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    std::vector<std::string> log;
};

TEST_F(FrameLoopTest, FrameRunsPostedThenTimersThenFrameListenersThenRender) {
    auto obj = std::make_shared<rt::EventDispatcher>();
    obj->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("frame"); });
    rt::Timer timer(10, 1);
    timer.addEventListener(rt::TimerEvent::TIMER, [&](Event&) { log.push_back("timer"); });
    timer.start();
    // Listener, timer and post are set up in the reverse of the expected order, so the order seen
    // is the loop's own.
    rt::post([&] { log.push_back("posted"); });
    // 16 ms is past the timer's 10 ms, and its count of 1 allows a single call.
    clock->advance(16);
    FrameLoop::instance().runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "timer", "frame", "render"}));
}

TEST_F(FrameLoopTest, PostIsNeverCalledInsideTheCallThatAsked) {
    int calls = 0;
    rt::post([&] {
        ++calls;
        rt::post([&] { ++calls; }); // posted during delivery: next frame
    });
    EXPECT_EQ(calls, 0);
    FrameLoop::instance().runFrame();
    EXPECT_EQ(calls, 1);
    FrameLoop::instance().runFrame();
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameLoopTest, FrameEventReachesEveryListenerInRegistrationOrderAcrossObjects) {
    auto a = std::make_shared<rt::EventDispatcher>();
    auto b = std::make_shared<rt::EventDispatcher>();
    a->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        EXPECT_EQ(e.currentTarget(), a.get());
        log.push_back("a1");
    });
    b->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("b1"); });
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("a2"); });
    FrameLoop::instance().runFrame();
    // The order runs across objects: `b1` comes between the two listeners of `a`, so frame
    // listeners are not grouped by object. The hook adds "render" last.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "render"}));
}

TEST_F(FrameLoopTest, FrameListenerMayFreeAnotherListeningObject) {
    auto a = std::make_shared<rt::EventDispatcher>();
    auto b = std::make_shared<rt::EventDispatcher>();
    // `a` registered first, so `b` is freed before its turn in the very first frame. The loop
    // holds no reference to objects still waiting, and the count stays 0.
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) { b.reset(); });
    int bFrames = 0;
    b->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++bFrames; });
    FrameLoop::instance().runFrame();
    FrameLoop::instance().runFrame();
    EXPECT_EQ(bFrames, 0);
}

TEST_F(FrameLoopTest, FrameListenerMayFreeItsOwnObject) {
    auto a = std::make_shared<rt::EventDispatcher>();
    std::weak_ptr<rt::EventDispatcher> weak = a;
    int frames = 0;
    // `a` is captured by reference: a copy would make the object own itself through its listener,
    // and it would never be freed.
    a->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        ++frames;
        a.reset();
        EXPECT_FALSE(weak.expired()); // held until its dispatch returns
        // Uses the object after its last outside reference went, which works only while the
        // dispatch holds it.
        e.currentTarget()->hasEventListener(Event::ENTER_FRAME);
    });
    FrameLoop::instance().runFrame();
    EXPECT_TRUE(weak.expired());
    // The listener went with its object, so this frame must not call it again.
    FrameLoop::instance().runFrame();
    EXPECT_EQ(frames, 1);
}

} // namespace
