#pragma once
// The countdown shown while the back key is held: the seconds left before
// the root ends the application. It only counts down; the root opens it,
// ends the application and hides it when the key is released.
#include <cstdint>
#include <memory>

#include "engine/interface/OWindow.h"
#include "engine/interface/elements/OCounter.h"
#include "game/windows/HostedWindow.h"

class OWCloseApp : public HostedWindow<OWindow> {
 public:
  static constexpr int stNone = 0;
  static constexpr int stCount = 1;
  // From opening to the end of the application, and how long the key is
  // held before the countdown opens (ms).
  static constexpr int iDelay = 9000;
  static constexpr int iDelayBeforeShow = 3000;

  using HostedWindow::HostedWindow;

  std::shared_ptr<OCounter> iCount;
  // The runtime clock at opening (ms).
  int32_t iTimer = 0;

  void Init() override;
  void OnEnterFrame(rt::Event& event) override;

 protected:
  void BindFields(OFieldTable& table) override;
};
