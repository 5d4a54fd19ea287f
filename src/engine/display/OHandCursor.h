#pragma once
// The hand cursor over display objects that are no engine buttons (clips of
// the art, layers of effects): while the pointer is over such an object and
// it is shown, the desktop shows the hand, through the same desktop service
// as the buttons' button mode. The arrow comes back when the pointer leaves,
// when the object or one of its parents is hidden or the object leaves the
// stage (noticed on the next frame), and at once when it is detached.
//
// One object holds the hand at a time; an object that does not hold it never
// sets the arrow, so a roll-out that comes late cannot take the hand from
// the object the pointer has moved on to.
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace OHandCursor {

// Listens to the object's roll over and out; attaching again changes nothing.
void Attach(rt::DisplayObject& object);
// Stops listening; the arrow shows again if the object held the hand.
void Detach(rt::DisplayObject& object);
// Whether `object` holds the hand now.
bool Holds(const rt::DisplayObject& object);
// Forgets the holder without touching the cursor (between test cases).
void Reset();

}  // namespace OHandCursor
