#include "game/effects/Animation.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/BitmapData.h"

Animation::Animation(std::shared_ptr<rt::DisplayObject> displayObject)
    : animationObject(std::move(displayObject)), layerBitmap(std::make_shared<rt::Sprite>()) {
  const double w = animationObject ? animationObject->width() : 0;
  const double h = animationObject ? animationObject->height() : 0;
  auto data = rt::BitmapData::create(std::max(1, static_cast<int>(std::ceil(w))),
                                     std::max(1, static_cast<int>(std::ceil(h))), true, 0);
  if (animationObject) data->draw(*animationObject);
  bitmapAnimObject = std::make_shared<rt::Bitmap>(data, true);
  bitmapAnimObject->x(-w / 2);
  bitmapAnimObject->y(-h / 2);
  layerBitmap->addChild(bitmapAnimObject);
  if (animationObject) {
    layerBitmap->x(animationObject->x() + w / 2);
    layerBitmap->y(animationObject->y() + h / 2);
  }
}

Animation::~Animation() {
  free();
  layerBitmap->removeAllEventListeners();
}

void Animation::listenFrames(bool on) {
  if (on == listening_) return;
  listening_ = on;
  if (on)
    frameKey_ = layerBitmap->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
  else
    layerBitmap->removeEventListener(rt::Event::ENTER_FRAME, frameKey_);
}

void Animation::removeLayer() {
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
}
