/*
 * Moves the background out of a root's tree, wherever in it the background sits, and back in at
 * index 0, beneath the root's other children.
 */
#include "game/host/NavigationHost.h"

#include "runtime/display/DisplayObjectContainer.h"

bool NavigationHost::TakeFrom(rt::DisplayObjectContainer* root, const std::shared_ptr<rt::DisplayObject>& bg) {
  if (!bg || !root || !bg->parent() || (bg->parent() != root && !root->contains(bg.get()))) return false;
  bg->parent()->removeChild(bg.get());
  return true;
}

void NavigationHost::ReturnTo(rt::DisplayObjectContainer* root, const std::shared_ptr<rt::DisplayObject>& bg) {
  if (bg && root) root->addChildAt(bg, 0);
}
