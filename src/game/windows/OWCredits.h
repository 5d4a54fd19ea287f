#pragma once
// The credits over the options: the credits text scrolls up through a mask
// over the panel for 2500 frames and the window then closes by itself; Yes
// closes it earlier. A version label stands below, and with the game
// parameter retinaTest at "1" the screen's metrics are shown for checking.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

class OWCredits : public HostedWindow<OWindow> {
 public:
  static constexpr int kScrollFrames = 2500;
  // From the panel picture's outer edge to the inside of its gold frame, in units.
  static constexpr double kFrameInset = 54;
  // Units kept clear between the longest line's letters and the frame.
  static constexpr double kTextMargin = 12;

  using HostedWindow::HostedWindow;

  std::shared_ptr<OIObject> iCreditsText;
  std::shared_ptr<OButton> iYes;
  std::shared_ptr<rt::DisplayObject> bg;
  std::shared_ptr<rt::Shape> myMask;
  // Over the text at the top and the foot of the shown band: the panel's
  // own colour, fading in, so that lines fade out there rather than being
  // cut by the mask's edge.
  std::shared_ptr<rt::Shape> edgeFade;
  static constexpr double kFadeHeight = 44;
  // The colour inside the panel's frame.
  static constexpr uint32_t kPanelInside = 0x4D3224;
  std::shared_ptr<rt::Tween> tween;

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;
  void Free() override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  void fitText();
  void addMask();
  void scrollText();
  void addversion();
  void RetinaTest();
  void ShowMetrics(rt::Event& event);
  void ScrollDone(rt::Event& event);
};
