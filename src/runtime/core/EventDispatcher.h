#pragma once
// Listeners per event type, called in the order they were registered.
//
// A listener is identified by a key: an object with one of its member
// functions, or the key returned for a plain callable. Registering the same key
// twice for one type keeps the first registration. Removing a listener while an
// event is being dispatched takes effect at once: a removed listener is not
// called any more, even by the dispatch under way. A listener that has an
// owner (a member function of an object held by std::shared_ptr) keeps that
// owner alive until the dispatch returns, so a listener may free its own object.
//
// Frame listeners (Event::ENTER_FRAME) are also known to the frame loop, which
// calls every one of them once per displayed frame, in registration order.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/core/Event.h"

namespace rt {

struct ListenerKey {
    const void* object = nullptr;
    std::array<unsigned char, 32> method{};
    bool operator==(const ListenerKey&) const = default;

    template <class T, class M>
    static ListenerKey of(const T* obj, M method) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::method));
        ListenerKey k;
        k.object = obj;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
};

using Listener = std::function<void(Event&)>;

namespace detail {
struct ListenerEntry {
    std::string type;
    ListenerKey key;
    Listener fn;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
    bool removed = false;
    EventDispatcher* dispatcher = nullptr;
};
} // namespace detail

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // A plain callable; the returned key removes it.
    ListenerKey addEventListener(const std::string& type, Listener fn);
    // A keyed callable; `owner`, when given, is kept alive during each dispatch
    // and the listener is skipped once the owner is gone.
    void addEventListener(const std::string& type, const ListenerKey& key, Listener fn,
                          std::weak_ptr<const void> owner = {});
    // A member function of `obj` taking Event or a subclass of it.
    template <class T, class E>
    void addEventListener(const std::string& type, T* obj, void (T::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>);
        std::weak_ptr<const void> owner;
        if constexpr (requires { obj->weak_from_this(); }) owner = obj->weak_from_this();
        addEventListener(
            type, ListenerKey::of(obj, method),
            [obj, method](Event& e) {
                if constexpr (std::is_same_v<E, Event>) {
                    (obj->*method)(e);
                } else if (auto* typed = dynamic_cast<E*>(&e)) {
                    (obj->*method)(*typed);
                }
            },
            owner);
    }

    void removeEventListener(const std::string& type, const ListenerKey& key);
    template <class T, class E>
    void removeEventListener(const std::string& type, T* obj, void (T::*method)(E&)) {
        removeEventListener(type, ListenerKey::of(obj, method));
    }
    // Every listener of every type (what an object's Free does).
    void removeAllEventListeners();

    bool hasEventListener(const std::string& type) const;
    // True when this object or an ancestor it bubbles to listens to `type`.
    bool willTrigger(const std::string& type) const;

    // Calls the listeners of this object and, for a bubbling event, those of
    // every ancestor in turn. Returns false when a listener prevented the default.
    bool dispatchEvent(Event& e);
    bool dispatchEvent(Event&& e) { return dispatchEvent(e); }

protected:
    // The next object a bubbling event reaches (a display object's parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    void invokeListeners(Event& e);
    std::unordered_map<std::string, std::vector<std::shared_ptr<detail::ListenerEntry>>> listeners_;
};

} // namespace rt
