#include "runtime/core/ScopedListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using rt::Event;
using rt::EventDispatcher;
using rt::ScopedListener;

struct Counter {
    int calls = 0;
    void onPing(Event&) { ++calls; }
};

void pings(EventDispatcher& d) { d.dispatchEvent(Event("ping")); }

// The usual end: the holder goes first and takes its registration with it,
// while the dispatcher's other listeners stay.
TEST(ScopedListener, DestroyedFirstItRemovesItsListener) {
    auto d = std::make_shared<EventDispatcher>();
    Counter c;
    int others = 0;
    d->addEventListener("ping", [&](Event&) { ++others; });
    {
        ScopedListener l(*d, "ping", &c, &Counter::onPing);
        EXPECT_TRUE(l.active());
        EXPECT_EQ(l.dispatcher(), d);
        pings(*d);
        EXPECT_EQ(c.calls, 1);
    }
    pings(*d);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(others, 2);
    EXPECT_TRUE(d->hasEventListener("ping"));
}

// The end at exit: the dispatcher (the stage) goes first; the holder then
// has nothing to remove and touches nothing that is gone.
TEST(ScopedListener, OutlivingItsDispatcherItRemovesNothing) {
    auto d = std::make_shared<EventDispatcher>();
    Counter c;
    auto l = std::make_unique<ScopedListener>(*d, "ping", rt::ListenerKey::of(&c, &Counter::onPing),
                                              [&](Event& e) { c.onPing(e); });
    d.reset();
    EXPECT_FALSE(l->active());
    EXPECT_EQ(l->dispatcher(), nullptr);
    l->reset();
    l.reset();
    EXPECT_EQ(c.calls, 0);
}

TEST(ScopedListener, MovingTakesTheRegistrationAlong) {
    auto d = std::make_shared<EventDispatcher>();
    Counter first, second;
    ScopedListener a(*d, "ping", &first, &Counter::onPing);
    ScopedListener b(std::move(a));
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(b.active());
    a.reset(); // the empty source removes nothing
    pings(*d);
    EXPECT_EQ(first.calls, 1);

    // Assigning over a live registration ends that one first.
    b = ScopedListener(*d, "ping", &second, &Counter::onPing);
    pings(*d);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);

    b = ScopedListener();
    pings(*d);
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(d->hasEventListener("ping"));
}

TEST(ScopedListener, RefusesADispatcherNoSharedPointerHolds) {
    EventDispatcher onTheStack;
    Counter c;
    EXPECT_THROW(ScopedListener(onTheStack, "ping", &c, &Counter::onPing), std::logic_error);
    EXPECT_FALSE(onTheStack.hasEventListener("ping"));
}

} // namespace
