#pragma once
// The confirmation of a reset of progress. Yes stays hidden until the last
// three presses on the choice buttons were the middle, the right and the
// left one, in that order; then it stays shown. Yes resets the progress and
// the achievements in memory (the save file takes them at its next write);
// No leaves everything as it was.
#include <deque>
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"

class OWResetProgressConfirm : public HostedWindow<OWindow> {
 public:
  using HostedWindow::HostedWindow;

  std::shared_ptr<OButton> iChoiceBtn1, iChoiceBtn2, iChoiceBtn3, iYes, iNo;
  // The last choice presses, oldest first: 0 left, 1 middle, 2 right.
  std::deque<int> choiceData;

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  void Choice(int number);
};
