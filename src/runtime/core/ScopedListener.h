#pragma once
// One listener registration that ends with its holder.
//
// An object that listens to another one it does not own (a control
// listening to the stage for keys or for the end of a drag) keeps the
// registration in a ScopedListener: the dispatcher is held weakly with the
// listener's type and key, and the registration is removed when the holder
// is destroyed or reset, if the dispatcher is still there. Either may go
// first: a dispatcher that is gone leaves nothing to remove, and a listener
// that is gone is no longer called.
//
// Movable (the registration moves with it, the source is left empty), not
// copyable. The dispatcher must be held by a std::shared_ptr, as every
// display object is. Two holders must not share one type and key on one
// dispatcher: the dispatcher keeps a single registration for them.

#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"

namespace rt {

class ScopedListener {
public:
    ScopedListener() = default;
    // Registers fn under key on the dispatcher (see EventDispatcher).
    // Throws std::logic_error when no shared_ptr holds the dispatcher.
    ScopedListener(EventDispatcher& dispatcher, std::string type, const ListenerKey& key, Listener fn,
                   std::weak_ptr<const void> owner = {});
    // A member function of obj, as EventDispatcher::addEventListener takes it.
    template <class T, class E>
    ScopedListener(EventDispatcher& dispatcher, std::string type, T* obj, void (T::*method)(E&))
        : ScopedListener(hold(dispatcher), std::move(type), ListenerKey::of(obj, method)) {
        dispatcher.addEventListener(type_, obj, method);
    }

    ~ScopedListener() { reset(); }
    ScopedListener(ScopedListener&& other) noexcept;
    ScopedListener& operator=(ScopedListener&& other) noexcept;
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

    // Removes the registration now; nothing when empty or the dispatcher is gone.
    void reset();
    // True while registered on a dispatcher that still exists.
    bool active() const { return !dispatcher_.expired(); }
    // The dispatcher listened to, or null when empty or gone.
    std::shared_ptr<EventDispatcher> dispatcher() const { return dispatcher_.lock(); }

private:
    ScopedListener(std::weak_ptr<EventDispatcher> dispatcher, std::string type, const ListenerKey& key)
        : dispatcher_(std::move(dispatcher)), type_(std::move(type)), key_(key) {}
    static std::weak_ptr<EventDispatcher> hold(EventDispatcher& dispatcher);

    std::weak_ptr<EventDispatcher> dispatcher_;
    std::string type_;
    ListenerKey key_;
};

} // namespace rt
