#pragma once
// An effect played on a display object without touching the object: while
// it runs the object is hidden and a bitmap copy of it, centred on the
// object's centre, stands in its place in the same parent, on top of its
// siblings. Subclasses change the copy on each displayed frame (onFrame).
//
//   auto pulse = std::make_shared<AnimationScale>(undoButton);
//   pulse->start();   // the button pulses and still takes taps
//   pulse->stop();    // the button is back, the copy gone
#include <memory>

#include "runtime/core/Event.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"

class Animation {
 public:
  // Copies the object as it looks now: a bitmap of the bounds of its own
  // content (its own position and scale not applied), wherever its origin is.
  explicit Animation(std::shared_ptr<rt::DisplayObject> displayObject);
  virtual ~Animation();
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  // Puts the copy into the object's parent (when it has one), hides the
  // object and starts the frame handler; again while playing changes nothing.
  void start();
  // Shows the object again and takes the copy away.
  void stop();
  // Stops the frame handler and takes the copy away for good; the object
  // stays as it is.
  void free();

  bool isPlayed = false;
  std::shared_ptr<rt::DisplayObject> animationObject;
  std::shared_ptr<rt::Bitmap> bitmapAnimObject;
  std::shared_ptr<rt::Sprite> layerBitmap;

 protected:
  virtual void onFrame() {}
  rt::DisplayObjectContainer* animParent = nullptr;

 private:
  void listenFrames(bool on);
  void removeLayer();
  bool listening_ = false;
  rt::ListenerKey frameKey_;
};
