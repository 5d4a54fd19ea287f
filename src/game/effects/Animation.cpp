/*
 * Swaps a display object for a bitmap copy that subclasses can animate. The constructor takes the
 * picture and the position once, so later changes to the object do not reach the copy. start and
 * stop then exchange the two in the object's parent and switch the frame listener, and free ends
 * the effect without showing the object again.
 */
#include "game/effects/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/display/OHandCursor.h"
#include "runtime/display/BitmapData.h"

Animation::Animation(std::shared_ptr<rt::DisplayObject> displayObject)
    : animationObject(std::move(displayObject)), layerBitmap(std::make_shared<rt::Sprite>()) {
  // The object's own drawing, wherever its origin lies (a button's is often
  // at its centre): copied whole, and centred where the object's middle is.
  const rt::Rectangle own = animationObject ? animationObject->getBounds(animationObject.get()) : rt::Rectangle{};
  const double w = own.width, h = own.height;
  auto data = rt::BitmapData::create(std::max(1, static_cast<int>(std::ceil(w))),
                                     std::max(1, static_cast<int>(std::ceil(h))), true, 0);
  // Content that spans -40 to 40 is shifted by 40, so that it starts at column 0 of the bitmap.
  if (animationObject) data->draw(*animationObject, rt::Matrix(1, 0, 0, 1, -own.x, -own.y));
  bitmapAnimObject = std::make_shared<rt::Bitmap>(data, true);
  bitmapAnimObject->x(-w / 2);
  bitmapAnimObject->y(-h / 2);
  layerBitmap->addChild(bitmapAnimObject);
  // The copy stands for something pressable.
  OHandCursor::Attach(*layerBitmap);
  if (animationObject) {
    // The middle is mapped into the parent's coordinates, where the layer will stand: an object at
    // x 200 with scale 2 and content from 0 to 80 gives 280.
    const rt::Point middle = animationObject->transform().transformPoint({own.x + w / 2, own.y + h / 2});
    layerBitmap->x(middle.x);
    layerBitmap->y(middle.y);
  }
}

// The layer is shared and may outlive this object, while its listeners capture this, so they have
// to go first.
Animation::~Animation() {
  free();
  OHandCursor::Detach(*layerBitmap);
  layerBitmap->removeAllEventListeners();
}

void Animation::listenFrames(bool on) {
  // A repeated call must not register twice, as frameKey_ holds just one key to remove.
  if (on == listening_) return;
  listening_ = on;
  if (on)
    frameKey_ = layerBitmap->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
  else
    layerBitmap->removeEventListener(rt::Event::ENTER_FRAME, frameKey_);
}

void Animation::removeLayer() {
  // The parent is compared before it is used, so a layer that has already left it is not removed
  // again.
  if (animParent && layerBitmap->parent() == animParent) animParent->removeChild(layerBitmap.get());
}

void Animation::start() {
  isPlayed = true;
  if (animationObject && animationObject->parent()) {
    animParent = animationObject->parent();
    animParent->addChild(layerBitmap);
  }
  if (animationObject) animationObject->visible(false);
  listenFrames(true);
}

void Animation::stop() {
  isPlayed = false;
  listenFrames(false);
  if (animationObject) animationObject->visible(true);
  removeLayer();
}

void Animation::free() {
  listenFrames(false);
  removeLayer();
  OHandCursor::Detach(*layerBitmap);
}
