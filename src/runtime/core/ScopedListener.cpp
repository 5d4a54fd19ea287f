/*
 * Registers a listener and keeps a weak dispatcher with the type and key needed to undo it. The
 * weak pointer doubles as the state: once it is empty, reset() and the destructor do nothing.
 */
#include "runtime/core/ScopedListener.h"

#include <stdexcept>
#include <utility>

namespace rt {

std::weak_ptr<EventDispatcher> ScopedListener::hold(EventDispatcher& dispatcher) {
    std::weak_ptr<EventDispatcher> weak = dispatcher.weak_from_this();
    // Without shared ownership there is no telling when the dispatcher goes,
    // and a removal could reach freed memory.
    if (weak.expired()) throw std::logic_error("a scoped listener needs a dispatcher held by a shared_ptr");
    return weak;
}

ScopedListener::ScopedListener(EventDispatcher& dispatcher, std::string type, const ListenerKey& key, Listener fn,
                               std::weak_ptr<const void> owner)
    : ScopedListener(hold(dispatcher), std::move(type), key) {
    // The parameter type has been moved from by now, so the stored member is used.
    dispatcher.addEventListener(type_, key_, std::move(fn), std::move(owner));
}

// The source must end up empty, or its destructor would remove the registration that has just
// moved here.
ScopedListener::ScopedListener(ScopedListener&& other) noexcept
    : dispatcher_(std::exchange(other.dispatcher_, {})), type_(std::move(other.type_)), key_(other.key_) {}

ScopedListener& ScopedListener::operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
        reset();
        dispatcher_ = std::exchange(other.dispatcher_, {});
        type_ = std::move(other.type_);
        key_ = other.key_;
    }
    return *this;
}

void ScopedListener::reset() {
    if (auto d = std::exchange(dispatcher_, {}).lock()) d->removeEventListener(type_, key_);
}

} // namespace rt
