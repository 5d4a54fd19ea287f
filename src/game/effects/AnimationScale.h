#pragma once
// The pulse: the copy swings in scale by 0.05 either way around the
// object's scale, 0.01 a frame (21 frames a cycle), and every tap on the copy
// is sent on to the object, so the object keeps working while it pulses.
// Stopping and starting again goes on from the scale and direction it had.
#include <memory>

#include "game/effects/Animation.h"
#include "runtime/display/MouseEvent.h"

class AnimationScale : public Animation {
 public:
  explicit AnimationScale(std::shared_ptr<rt::DisplayObject> displayObject);

  double maxScale = 0.05;
  double speedScale = 0.01;
  double normalScaleX;
  double normalScaleY;
  bool increase = true;

 protected:
  void onFrame() override;

 private:
  void onTap(rt::MouseEvent& e);
};
