/*
 * Keeps the latest choice presses in a short queue and compares it with a fixed order after each
 * one; a match shows the Yes button that Init hid.
 */
#include "game/windows/OWResetProgressConfirm.h"

#include "game/achievements/Achievements.h"
#include "game/util/PacksManagerCustom.h"
#include "game/GameHost.h"

namespace {
// Middle, right, left.
const std::deque<int> kSequence = {1, 2, 0};
// As long as kSequence: with fewer presses kept, the two deques could never be equal.
constexpr size_t kRemembered = 3;
}  // namespace

void OWResetProgressConfirm::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iChoiceBtn1", iChoiceBtn1);
  table.bind("iChoiceBtn2", iChoiceBtn2);
  table.bind("iChoiceBtn3", iChoiceBtn3);
  table.bind("iYes", iYes);
  table.bind("iNo", iNo);
}

void OWResetProgressConfirm::Init() {
  choiceData.clear();
  addChild(host_->SmallDialogPanel());
  OWindow::Init();
  if (iYes) iYes->SetVisible(false);
}

// Presses 0, 1, 2, 0 make four entries, the oldest 0 drops out and 1, 2, 0 matches, so a wrong
// start needs no reset.
void OWResetProgressConfirm::Choice(int number) {
  choiceData.push_back(number);
  if (choiceData.size() > kRemembered) choiceData.pop_front();
  if (choiceData == kSequence && iYes) iYes->SetVisible(true);
}

void OWResetProgressConfirm::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iChoiceBtn1)) {
    Choice(0);
  } else if (Is(object, iChoiceBtn2)) {
    Choice(1);
  } else if (Is(object, iChoiceBtn3)) {
    Choice(2);
  } else if (Is(object, iYes)) {
    prVisible(false);
    host_->Packs().resetData();
    host_->Achieved().resetProgress();
  } else if (Is(object, iNo)) {
    host_->Push(WindowIds::miLastWindow);
    prVisible(false);
  }
}
