/*
 * Turns pointer and key input into events on the display tree. Each pointer call stores the
 * position and button, finds the target with findTarget(), lets updateOver() send the out and over
 * events, and only then sends its own event. The last target, its chain of parents and the pressed
 * object are kept between calls as weak pointers, so they keep no removed object alive. Key events
 * skip the search and go to the stage itself.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <string_view>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"

namespace rt {

namespace {

// Declared early because geometryHit() and insideMask() call each other.
bool insideMask(const DisplayObject* o, Point global);

// Whether the point hits `o` or a visible descendant, by geometry. A mask and
// what it holds are no part of the geometry of what they sit in; `asMask`
// measures a mask itself.
bool geometryHit(const DisplayObject* o, Point global, bool ignoreOwnVisibility, bool asMask = false) {
    if (!ignoreOwnVisibility && !o->visible()) return false;
    // While a mask is measured, asMask is passed down to its children, so masks inside it are not
    // applied in turn.
    if (!asMask && (o->isMask() || !insideMask(o, global))) return false;
    if (o->hitTestContent(o->globalToLocal(global), true)) return true;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(o))
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
            if (geometryHit(it->get(), global, false, asMask)) return true;
    return false;
}

// A masked object can be hit only where its mask shows it.
bool insideMask(const DisplayObject* o, Point global) {
    // The mask's own visible flag is ignored here, but an invisible child of it does not count.
    const auto& mask = o->mask();
    return !mask || geometryHit(mask.get(), global, true, true);
}

DisplayObject* findTarget(DisplayObject* o, Point global) {
    if (!o->visible() || o->isMask() || !insideMask(o, global)) return nullptr;
    // A hit area replaces the object's own geometry and its children: outside it, nothing below is
    // tried.
    if (o->hitArea()) return o->mouseEnabled() && geometryHit(o->hitArea().get(), global, true) ? o : nullptr;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
        // With mouseChildren off, the whole subtree answers as this object.
        if (!c->mouseChildren()) return o->mouseEnabled() && geometryHit(o, global, false) ? o : nullptr;
        // A copy of the list is not needed: nothing runs during the search.
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
            DisplayObject* child = it->get();
            if (child->isInteractive()) {
                if (DisplayObject* t = findTarget(child, global)) return t;
            } else if (o->mouseEnabled() && geometryHit(child, global, false)) {
                // A shape's drawing belongs to its container.
                return o;
            }
        }
    }
    // The object's own drawing lies beneath its children, so it is asked last.
    if (o->mouseEnabled() && o->hitTestContent(o->globalToLocal(global), true)) return o;
    return nullptr;
}

} // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) { stage_ = this; }

void Stage::resize(int width, int height) {
    // An unchanged size sends nothing. Otherwise the new size is stored before RESIZE goes out, so
    // a listener reads the new one.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    markDirty(DirtyContent);
    dispatchEvent(Event(Event::RESIZE));
}

void Stage::frameRate(double fps) { frameRate_ = std::clamp(fps, 1.0, 1000.0); }

void Stage::activate() {
    if (active_) return;
    active_ = true;
    dispatchEvent(Event(Event::ACTIVATE));
}

void Stage::deactivate() {
    if (!active_) return;
    active_ = false;
    dispatchEvent(Event(Event::DEACTIVATE));
}

std::shared_ptr<DisplayObject> Stage::hitTarget(double x, double y) {
    DisplayObject* t = findTarget(this, {x, y});
    // A point that hits nothing counts for the stage, so callers have a target to send to.
    if (!t || t == this) return sharedFromThis();
    return t->sharedFromThis();
}

void Stage::sendMouse(const std::shared_ptr<DisplayObject>& target, const char* type) {
    const std::string_view t = type;
    const bool bubbles = t != MouseEvent::ROLL_OVER && t != MouseEvent::ROLL_OUT;
    MouseEvent e(type, bubbles, pointerX_, pointerY_, pressed_);
    const Point local = target->globalToLocal({pointerX_, pointerY_});
    e.localX = local.x;
    e.localY = local.y;
    target->dispatchEvent(e);
}

// Works out what was left and what was entered by comparing the old chain of parents with the new
// one. Moving from one button to another in the same panel rolls out the first and rolls over the
// second, while the panel, being in both chains, hears neither.
void Stage::updateOver(const std::shared_ptr<DisplayObject>& target) {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = target.get(); o; o = o->parent()) chain.push_back(o->sharedFromThis());
    std::vector<std::shared_ptr<DisplayObject>> old;
    for (const auto& w : overChain_)
        if (auto o = w.lock()) old.push_back(o);
    auto in = [](const std::vector<std::shared_ptr<DisplayObject>>& v, const std::shared_ptr<DisplayObject>& o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    // Stored before anything is sent, so a listener that causes another pointer call starts from
    // the new state.
    overChain_.assign(chain.begin(), chain.end());
    auto previous = overTarget_.lock();
    overTarget_ = target;
    if (previous != target) {
        // An object taken off this stage since the last call is told nothing.
        if (previous && previous->stage() == this) sendMouse(previous, MouseEvent::MOUSE_OUT);
    }
    // Leaving: innermost first. Entering: outermost first.
    for (const auto& o : old)
        if (!in(chain, o) && o->stage() == this) sendMouse(o, MouseEvent::ROLL_OUT);
    if (previous != target) sendMouse(target, MouseEvent::MOUSE_OVER);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!in(old, *it)) sendMouse(*it, MouseEvent::ROLL_OVER);
}

std::shared_ptr<DisplayObject> Stage::pointerTo(double x, double y, bool pressed) {
    pointerX_ = x;
    pointerY_ = y;
    pressed_ = pressed;
    auto target = hitTarget(x, y);
    updateOver(target);
    return target;
}

void Stage::pointerMove(double x, double y) { sendMouse(pointerTo(x, y, pressed_), MouseEvent::MOUSE_MOVE); }

void Stage::pointerDown(double x, double y) {
    auto target = pointerTo(x, y, true);
    // Remembered for pointerUp(), which sends CLICK only if the release lands on the same object.
    pressTarget_ = target;
    sendMouse(target, MouseEvent::MOUSE_DOWN);
}

void Stage::pointerUp(double x, double y) {
    auto target = pointerTo(x, y, false);
    auto pressed = pressTarget_.lock();
    // Forgotten before the up's listeners run, so a second release without a press makes no click.
    pressTarget_.reset();
    sendMouse(target, MouseEvent::MOUSE_UP);
    // The target is chosen before the up's listeners run, so that a listener
    // hiding the button does not cancel the click the player made.
    if (pressed == target) sendMouse(target, MouseEvent::CLICK);
}

void Stage::keyDown(unsigned keyCode, unsigned charCode, bool repeat) {
    dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode, repeat));
}

// A release carries no repeat flag; the event's default of false stands.
void Stage::keyUp(unsigned keyCode, unsigned charCode) {
    dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, charCode));
}

} // namespace rt
