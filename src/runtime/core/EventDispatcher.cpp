/*
 * Keeps listeners per type as shared entries and walks a snapshot of them on dispatch. Removal
 * marks an entry as well as erasing it, because a snapshot or the frame loop's own list may still
 * hold it, and the mark is what prevents further calls. Frame listeners are handed to the frame
 * loop too, which calls them without going through dispatchEvent().
 */
#include "runtime/core/EventDispatcher.h"

#include <algorithm>
#include <cstdint>

#include "runtime/core/FrameLoop.h"

namespace rt {

namespace {
// Ids start at 1 and go with a null object, so a generated key equals neither a default key nor
// one made for a member function of an object.
uint64_t nextPlainKey = 0;
}

// Marking the entries here keeps the frame loop from following their raw dispatcher pointer once
// this object is gone.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

ListenerKey EventDispatcher::addEventListener(const std::string& type, Listener fn) {
    ListenerKey key;
    uint64_t id = ++nextPlainKey;
    std::memcpy(key.method.data(), &id, sizeof id);
    addEventListener(type, key, std::move(fn));
    return key;
}

void EventDispatcher::addEventListener(const std::string& type, const ListenerKey& key, Listener fn,
                                       std::weak_ptr<const void> owner) {
    auto& list = listeners_[type];
    for (const auto& entry : list)
        if (entry->key == key) return;
    auto entry = std::make_shared<detail::ListenerEntry>();
    entry->type = type;
    entry->key = key;
    entry->fn = std::move(fn);
    // Read before owner is moved away. An object that no shared_ptr holds gives an expired owner
    // and counts as having none.
    entry->hasOwner = !owner.expired();
    entry->owner = std::move(owner);
    entry->dispatcher = this;
    list.push_back(entry);
    if (type == Event::ENTER_FRAME) FrameLoop::instance().addFrameListener(entry);
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerKey& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->key == key) {
            (*e)->removed = true;
            list.erase(e);
            break;
        }
    }
    // The empty list goes too, because hasEventListener() only asks whether the type has a map
    // entry.
    if (list.empty()) listeners_.erase(it);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : listeners_)
        for (auto& entry : list) entry->removed = true;
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return listeners_.count(type) != 0; }

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->bubbleParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invokeListeners(Event& e) {
    auto it = listeners_.find(e.type());
    if (it == listeners_.end()) return;
    // A copy, so that listeners added now wait for the next dispatch and
    // removals do not disturb the walk.
    const auto snapshot = it->second;
    std::vector<std::shared_ptr<const void>> owners;
    owners.reserve(snapshot.size());
    // All owners are locked before the first call, so a listener that releases another listener's
    // object cannot destroy it during the walk.
    for (const auto& entry : snapshot) owners.push_back(entry->owner.lock());
    e.currentTarget_ = this;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        const auto& entry = snapshot[i];
        if (entry->removed || (entry->hasOwner && !owners[i])) continue;
        entry->fn(e);
        if (e.stoppedNow_) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& e) {
    e.target_ = this;
    e.stopped_ = e.stoppedNow_ = false;
    if (!e.bubbles_) {
        // Keeps this object alive if a listener drops the last reference to it; null when no
        // shared_ptr holds it.
        auto self = weak_from_this().lock();
        e.phase_ = Event::Phase::AtTarget;
        invokeListeners(e);
    } else {
        // The path is fixed before the first listener runs: re-parenting during
        // the dispatch does not change who hears this event.
        std::vector<EventDispatcher*> path;
        std::vector<std::shared_ptr<EventDispatcher>> keep;
        for (EventDispatcher* d = this; d; d = d->bubbleParent()) {
            path.push_back(d);
            keep.push_back(d->weak_from_this().lock());
        }
        for (size_t i = 0; i < path.size(); ++i) {
            e.phase_ = i == 0 ? Event::Phase::AtTarget : Event::Phase::Bubbling;
            path[i]->invokeListeners(e);
            if (e.stopped_) break;
        }
    }
    e.phase_ = Event::Phase::None;
    e.currentTarget_ = nullptr;
    return !e.defaultPrevented_;
}

} // namespace rt
