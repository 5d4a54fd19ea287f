/*
 * Pulses the copy's scale between two limits and passes its taps to the hidden object.
 */
#include "game/effects/AnimationScale.h"

// The pointer is copied to the base, not moved, because the scale initialisers still read it.
AnimationScale::AnimationScale(std::shared_ptr<rt::DisplayObject> displayObject)
    : Animation(displayObject),
      normalScaleX(displayObject ? displayObject->scaleX() : 1),
      normalScaleY(displayObject ? displayObject->scaleY() : 1) {
  layerBitmap->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
    if (auto* tap = dynamic_cast<rt::MouseEvent*>(&e)) onTap(*tap);
  });
}

void AnimationScale::onFrame() {
  rt::Sprite& layer = *layerBitmap;
  if (increase) {
    if (layer.scaleX() < normalScaleX + maxScale && layer.scaleY() < normalScaleY + maxScale) {
      layer.scaleY(layer.scaleY() + speedScale);
      layer.scaleX(layer.scaleY());
    } else {
      increase = false;
    }
  }
  // This is no else branch: at the upper limit the same frame already shrinks. At the lower limit
  // the copy rests one frame, which makes the cycle 10 up, 10 down and 1 still.
  if (!increase) {
    if (layer.scaleX() > normalScaleX - maxScale && layer.scaleY() > normalScaleY - maxScale) {
      layer.scaleY(layer.scaleY() - speedScale);
      layer.scaleX(layer.scaleY());
    } else {
      increase = true;
    }
  }
}

void AnimationScale::onTap(rt::MouseEvent& e) {
  if (!animationObject) return;
  // Only the object's own handlers: the tap itself already bubbles from the
  // copy through the parent the two share.
  rt::MouseEvent again(rt::MouseEvent::CLICK, false, e.stageX, e.stageY, e.buttonDown);
  // The constructor takes only stage positions, so the local ones are copied separately.
  again.localX = e.localX;
  again.localY = e.localY;
  animationObject->dispatchEvent(again);
}
