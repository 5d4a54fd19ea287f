#pragma once
// What the program shows until the game's root object exists: a few shapes,
// a text and a button that answers the pointer, to see the runtime at work.

#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

class TestScene : public rt::Sprite {
 public:
  // Builds the scene; call once the object is held by a std::shared_ptr.
  void Init();
  // Removes the frame listener and the children.
  void Free();

  int Clicks() const { return clicks_; }

 private:
  void OnEnterFrame(rt::Event& e);
  void DrawButton(uint32_t color);

  std::shared_ptr<rt::Shape> spinner_;
  std::shared_ptr<rt::Sprite> button_;
  std::shared_ptr<rt::Shape> buttonFace_;
  std::shared_ptr<rt::TextField> caption_;
  int clicks_ = 0;
};
