#pragma once
// A one-line debug readout: memory in use, the mean frame time over the last
// second or so, the stage's frame rate, and three slots any code may fill.
//
//   "51380224 16.67 60 | <iUserText> <iUserText1> <iUserText2>"
//
// The mean frame time stays empty until a second has passed. The line
// ignores the pointer. Only a debug build of the root adds one.
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt

class OSystem : public rt::Sprite {
 public:
  OSystem();
  ~OSystem() override;

  static inline std::string iUserText;
  static inline std::string iUserText1;
  static inline std::string iUserText2;

  const std::string& Text() const;
  // The bytes of memory the process holds now.
  static long long MemoryInUse();

 private:
  void OnEnterFrame(rt::Event& e);
  void Show();

  std::shared_ptr<rt::TextField> iField;
  int lastRefresh_ = 0;
  int frames_ = 0;
  std::string meanFrameTime_;
  rt::ListenerKey frameKey_;
};
