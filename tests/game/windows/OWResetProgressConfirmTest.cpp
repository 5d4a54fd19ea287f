/*
 * Opens the reset confirmation over a hand-made table and taps its three choice buttons in
 * scripted orders, checking when Yes shows and what No asks for. The table rows name the window
 * members they fill, so the tests reach the buttons through those members. Window requests gather
 * in root, and Drain hands them over as ids.
 */
#include "game/windows/OWResetProgressConfirm.h"

#include <gtest/gtest.h>

#include "WindowsFixture.h"

namespace {

using namespace windows_test;

rt::Value ConfirmTable() {
  return Table({Header("Press the middle, the right, then the left button", 30, 0, 120),
                Picture("iChoiceBtn1", "ChoiceBtn1", 91, 91, 210, 280),
                Picture("iChoiceBtn2", "ChoiceBtn2", 91, 91, 360, 280),
                Picture("iChoiceBtn3", "ChoiceBtn3", 91, 91, 510, 280), Picture("iYes", "YesBtn", 160, 166, 220, 380),
                Picture("iNo", "NoBtn", 160, 166, 420, 390)});
}

class ResetConfirm : public WindowsFixture {
 protected:
  // Any letter other than L or M counts as the right button.
  void Press(const std::shared_ptr<OWResetProgressConfirm>& w, const std::string& order) {
    for (char c : order) Tap(c == 'L' ? w->iChoiceBtn1 : c == 'M' ? w->iChoiceBtn2 : w->iChoiceBtn3);
  }
};

struct SequenceCase {
  const char* presses;  // L, M, R: left, middle, right
  bool yesShown;
};

TEST_F(ResetConfirm, YesAppearsOnlyWhenTheLastThreePressesAreMiddleRightLeft) {
  // The tail of the presses brings Yes up: RMRL ends in M, R, L and shows it, MRML ends in R, M, L
  // and does not. Once up it stays, so MRLLLM still expects true after L, L, M.
  for (const SequenceCase& c : std::vector<SequenceCase>{{"", false},
                                                         {"MRL", true},
                                                         {"RMRL", true},
                                                         {"MRML", false},
                                                         {"LMR", false},
                                                         {"MR", false},
                                                         {"MRLLLM", true}}) {
    SCOPED_TRACE(c.presses);
    auto w = Open<OWResetProgressConfirm>(ConfirmTable());
    Press(w, c.presses);
    EXPECT_EQ(w->iYes->prVisible(), c.yesShown);
    EXPECT_LE(w->choiceData.size(), 3u);
    w->prVisible(false);
  }
  EXPECT_TRUE(root->Drain().empty());
}

TEST_F(ResetConfirm, NoLeavesEverythingAndReturnsToTheOptions) {
  auto w = Open<OWResetProgressConfirm>(ConfirmTable());
  Press(w, "MRL");
  Tap(w->iNo);
  EXPECT_FALSE(w->prVisible());
  EXPECT_EQ(root->Drain(), std::vector<int>{1});
}

TEST_F(ResetConfirm, TheTableKeepsYesVisibleForTheNextOpening) {
  rt::Value table = ConfirmTable();
  auto w = Open<OWResetProgressConfirm>(table);
  EXPECT_FALSE(w->iYes->prVisible());
  // Row 4 is the iYes row, and its last element is the visible flag that Bind appended. Hiding the
  // button on the window must leave that flag true.
  EXPECT_TRUE(table.array()->get(4).array()->items.back().toBool());
}

}  // namespace
