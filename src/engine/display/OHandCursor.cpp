/*
 * Shows the hand cursor while the pointer is over an attached object and puts the arrow back
 * afterwards. Roll-over and roll-out listeners pass one shared holder record between objects.
 * While an object holds the hand, a frame listener on its stage releases it once it is destroyed,
 * hidden or off the stage, without waiting for a roll-out.
 */
#include "engine/display/OHandCursor.h"

#include "runtime/core/Event.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DesktopServices.h"

namespace {

// The one key of this helper's listeners: each object listens once.
const char kTag = 0;
rt::ListenerKey Key() { return rt::ListenerKey{&kTag, {}}; }

// The object that holds the hand, and the stage whose frames watch it.
struct Holder {
  std::weak_ptr<rt::DisplayObject> object;
  const rt::DisplayObject* raw = nullptr;
  std::weak_ptr<rt::DisplayObject> stage;
};
Holder holder;

// The expiry check is needed because a new object may be allocated at a dead holder's address.
bool IsHolder(const rt::DisplayObject* o) { return holder.raw == o && !holder.object.expired(); }

void Unwatch() {
  if (auto stage = holder.stage.lock()) stage->removeEventListener(rt::Event::ENTER_FRAME, Key());
}

void Show(rt::DesktopServices::Cursor look) { rt::DesktopServices::current().cursor(look); }

bool Shown(const rt::DisplayObject& object) {
  if (!object.stage()) return false;
  // A hidden ancestor hides the object too, so the whole parent chain is checked.
  for (const rt::DisplayObject* o = &object; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

void Release() {
  // Must come before the holder is cleared, since that record alone tells which stage is watched.
  Unwatch();
  holder = {};
  Show(rt::DesktopServices::Cursor::Arrow);
}

void Watch(rt::Event&) {
  auto object = holder.object.lock();
  if (!object || !Shown(*object)) Release();
}

void Take(rt::DisplayObject& object) {
  if (IsHolder(&object)) return;
  Unwatch();
  holder.object = object.sharedFromThis();
  holder.raw = &object;
  holder.stage.reset();
  if (rt::Stage* stage = object.stage()) {
    holder.stage = stage->sharedFromThis();
    stage->addEventListener(rt::Event::ENTER_FRAME, Key(), &Watch);
  }
  Show(rt::DesktopServices::Cursor::Hand);
}

}  // namespace

namespace OHandCursor {

void Attach(rt::DisplayObject& object) {
  rt::DisplayObject* o = &object;
  // The listeners keep a bare pointer, so attaching does not prolong the object's life.
  object.addEventListener(rt::MouseEvent::ROLL_OVER, Key(), [o](rt::Event&) {
    if (Shown(*o)) Take(*o);
  });
  object.addEventListener(rt::MouseEvent::ROLL_OUT, Key(), [o](rt::Event&) {
    if (IsHolder(o)) Release();
  });
}

void Detach(rt::DisplayObject& object) {
  object.removeEventListener(rt::MouseEvent::ROLL_OVER, Key());
  object.removeEventListener(rt::MouseEvent::ROLL_OUT, Key());
  if (IsHolder(&object)) Release();
}

bool Holds(const rt::DisplayObject& object) { return IsHolder(&object); }

// Unlike Release, leaves the cursor's look as it is.
void Reset() {
  Unwatch();
  holder = {};
}

}  // namespace OHandCursor
