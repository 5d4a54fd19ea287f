#pragma once
// A notice drawn in the game's own window, over everything, for what the
// player must hear when the desktop can show no message box: a title, the
// message, and "Click to close". A click on it closes it and runs `closed`.
//
//   WindowNotice::Show(stage, "Gnawbright", "Your progress could not be saved.", [] { ... });
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Stage;
}

class WindowNotice : public rt::Sprite {
 public:
  static std::shared_ptr<WindowNotice> Show(rt::Stage& stage, const std::string& title, const std::string& message,
                                            std::function<void()> closed);
  static constexpr const char* kCloseText = "Click to close";

 private:
  void Build(double width, double height, const std::string& title, const std::string& message);

  std::function<void()> closed_;
};
