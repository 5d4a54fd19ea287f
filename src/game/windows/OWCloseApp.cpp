/*
 * Counts down the seconds from the time the window opened, changing the counter only when the
 * number falls.
 */
#include "game/windows/OWCloseApp.h"

#include "game/GameHost.h"
#include "runtime/core/Clock.h"

void OWCloseApp::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iCount", iCount);
}

void OWCloseApp::Init() {
  addChild(host_->SmallDialogPanel());
  OWindow::Init();
  if (iCount) iCount->prValue(iDelay);  // shows its two-digit maximum
  iTimer = rt::getTimer();
  State(stCount);
}

void OWCloseApp::OnEnterFrame(rt::Event& event) {
  OWindow::OnEnterFrame(event);
  if (State() != stCount || !iCount) return;
  const int elapsed = rt::getTimer() - iTimer;
  // At 1 ms this gives 8999 / 1000 + 1 = 9, and at 8500 ms it gives 1.
  const int left = (iDelay - elapsed) / 1000 + 1;
  if (left < iCount->prValue()) iCount->prValue(left);
}
