/*
 * Pins down the order and lifetime rules of event dispatch: who is called, in what order, and what
 * happens when a listener changes the list or frees an object while a dispatch is under way.
 * Listeners are either lambdas, removed by the key they were given, or an object with one of its
 * methods, removed by naming the same pair. The tests write to counters and logs that live outside
 * the dispatched objects, so results can be read after those objects are gone.
 */
#include "runtime/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rt::Event;
using rt::EventDispatcher;

// Its two methods log different words, which tells two listeners of one object apart. `log` must
// be set before the first dispatch.
struct Recorder : EventDispatcher {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onPing(Event&) { log->push_back(name); }
    void onPingAgain(Event&) { log->push_back(name + "2"); }
};

TEST(EventDispatcher, CallsListenersInRegistrationOrderOnce) {
    std::vector<std::string> log;
    auto d = std::make_shared<Recorder>();
    d->log = &log;
    d->name = 'm';
    d->addEventListener("ping", [&](Event&) { log.push_back("a"); });
    d->addEventListener("ping", d.get(), &Recorder::onPing);
    d->addEventListener("ping", d.get(), &Recorder::onPing); // same key: kept once
    // The key takes in the method as well as the object, so this is a second listener and not a
    // repeat.
    d->addEventListener("ping", d.get(), &Recorder::onPingAgain);
    d->addEventListener("pong", [&](Event&) { log.push_back("other type"); });
    d->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "m", "m2"}));

    log.clear();
    d->removeEventListener("ping", d.get(), &Recorder::onPing);
    d->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "m2"}));
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsNotCalled) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference; it is filled in below,
    // before anything is dispatched.
    rt::ListenerKey second;
    d.addEventListener("x", [&](Event&) {
        log.push_back("first");
        d.removeEventListener("x", second);
    });
    second = d.addEventListener("x", [&](Event&) { log.push_back("second"); });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(EventDispatcher, ListenerAddedDuringDispatchWaitsForTheNextOne) {
    EventDispatcher d;
    int late = 0;
    bool added = false;
    d.addEventListener("x", [&](Event&) {
        // The new listener joins the list but not the dispatch under way: `late` is 0 after the
        // first dispatch and 1 after the second.
        if (!added) d.addEventListener("x", [&](Event&) { ++late; });
        added = true;
    });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(late, 0);
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(late, 1);
}

TEST(EventDispatcher, ListenerMayRemoveItselfAndFreeItsObject) {
    struct Owned : EventDispatcher {
        std::shared_ptr<Owned>* holder = nullptr;
        bool* alive = nullptr;
        // The flag lies outside the object, so it can still be read once the object is destroyed.
        ~Owned() override { *alive = false; }
        void onClose(Event&) {
            removeEventListener("close", this, &Owned::onClose);
            holder->reset(); // the last reference outside the dispatch
            // The dispatch still holds this object: its members are usable.
            EXPECT_TRUE(*alive);
        }
    };
    bool alive = true;
    auto obj = std::make_shared<Owned>();
    obj->holder = &obj;
    obj->alive = &alive;
    obj->addEventListener("close", obj.get(), &Owned::onClose);
    int after = 0;
    obj->addEventListener("close", [&](Event&) { ++after; });
    // `obj` becomes null during this call, yet the second listener must still run. That works only
    // because the dispatch keeps its own hold on the object.
    obj->dispatchEvent(Event("close"));
    EXPECT_FALSE(alive); // freed once the dispatch returned
    EXPECT_EQ(after, 1); // the other listener still ran
}

TEST(EventDispatcher, ListenerOfAFreedOwnerIsSkipped) {
    // A listener on one dispatcher belonging to another object: once that
    // object is gone the listener is not called, even in a dispatch under way.
    struct Watcher : std::enable_shared_from_this<Watcher> {
        // Points to a counter of the test, which outlives the watcher.
        int* calls;
        void onX(Event&) { ++*calls; }
    };
    EventDispatcher d;
    int calls = 0;
    auto w = std::make_shared<Watcher>();
    w->calls = &calls;
    // Registered first, so the owner's last outside reference goes just before its own listener's
    // turn.
    d.addEventListener("x", [&](Event&) { w.reset(); });
    d.addEventListener("x", w.get(), &Watcher::onX);
    d.dispatchEvent(Event("x"));
    // The owner was locked when the dispatch began, so it survives this one call.
    EXPECT_EQ(calls, 1);
    // The hold ended with the first dispatch, so the owner is now gone and the count stays at 1.
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, StopImmediatePropagationSkipsTheRest) {
    EventDispatcher d;
    int later = 0;
    d.addEventListener("x", [&](Event& e) { e.stopImmediatePropagation(); });
    d.addEventListener("x", [&](Event&) { ++later; });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, TargetsAreSetDuringDispatchAndPreventDefaultIsReported) {
    EventDispatcher d;
    d.addEventListener("x", [&](Event& e) {
        EXPECT_EQ(e.target(), &d);
        EXPECT_EQ(e.currentTarget(), &d);
        e.preventDefault();
    });
    // The two events differ in their last argument. The listener calls preventDefault() on both,
    // but only the event created with true makes dispatchEvent return false.
    EXPECT_FALSE(d.dispatchEvent(Event("x", false, true)));
    EXPECT_TRUE(d.dispatchEvent(Event("x", false, false)));
}

} // namespace
