/*
 * Drives three small question dialogs from one shared table. A test opens a dialog, taps a button
 * or an empty spot, and reads the outcome in three places: the window's visibility, the window ids
 * drained from the root, and the calls recorded by the host.
 */
#include "game/windows/OWExitConfirm.h"

#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "game/windows/OWAchivmentConfirm.h"
#include "game/windows/OWResetProgress.h"

namespace {

using namespace windows_test;

rt::Value QuestionTable(bool withNo = true) {
  std::vector<rt::Value> rows = {Header("Do you want to quit?", 50, 0, 170),
                                 Picture("iYes", "YesBtn", 160, 166, 220, 280)};
  // The pack bonus notice is opened without this row, as it has nothing to decline.
  if (withNo) rows.push_back(Picture("iNo", "NoBtn", 160, 166, 420, 290));
  return Table(rows);
}

class SmallDialogs : public WindowsFixture {};

TEST_F(SmallDialogs, TheyStandOnTheCentredPanelBelowTheirRows) {
  auto w = Open<OWExitConfirm>(QuestionTable());
  // The panel comes first and the three rows follow in table order, which puts iYes at index 2.
  ASSERT_EQ(w->numChildren(), 4);
  const rt::Rectangle panel = w->getChildAt(0)->getBounds(&stage());
  // Centred in the design frame, which stands 120 px in from the left.
  EXPECT_NEAR(panel.x + panel.width / 2, 600, 1);
  EXPECT_NEAR(panel.y + panel.height / 2, 360, 1);
  EXPECT_EQ(w->getChildAt(2), w->iYes);
}

TEST_F(SmallDialogs, NoReturnsToTheWindowBelow) {
  auto exit = Open<OWExitConfirm>(QuestionTable());
  Tap(exit->iNo);
  auto reset = Open<OWResetProgress>(QuestionTable());
  Tap(reset->iNo);
  // The two pointers differ in type, and a braced list in a range-for needs one element type,
  // hence the casts to the base.
  for (const auto& w : {std::static_pointer_cast<OWindow>(exit), std::static_pointer_cast<OWindow>(reset)})
    EXPECT_FALSE(w->prVisible());
  EXPECT_EQ(root->Drain(), (std::vector<int>{1, 1}));
  EXPECT_TRUE(host->calls.empty());
}

TEST_F(SmallDialogs, ExitYesEndsTheApplicationAndPushesNothing) {
  auto w = Open<OWExitConfirm>(QuestionTable());
  Tap(w->iYes);
  EXPECT_EQ(host->calls, std::vector<std::string>{"exit"});
  EXPECT_TRUE(root->Drain().empty());
}

TEST_F(SmallDialogs, ResetWarningYesLeadsOnToTheConfirmationInItsPlace) {
  auto w = Open<OWResetProgress>(QuestionTable());
  Tap(w->iYes);
  EXPECT_FALSE(w->prVisible());
  EXPECT_EQ(root->Drain(), std::vector<int>{37});
}

TEST_F(SmallDialogs, PackBonusNoticeYesReturnsToTheLevelSelection) {
  auto w = Open<OWAchivmentConfirm>(QuestionTable(false));
  Tap(w->iYes);
  EXPECT_FALSE(w->prVisible());
  EXPECT_EQ(root->Drain(), std::vector<int>{1});
}

TEST_F(SmallDialogs, PressesElsewhereDoNothing) {
  auto w = Open<OWExitConfirm>(QuestionTable());
  // This is 10 px inside the frame's left edge; the nearer button starts at 120 + 220 * 1.2 = 384
  // px.
  platform->click(130, 20);
  EXPECT_TRUE(w->prVisible());
  EXPECT_TRUE(root->Drain().empty());
  EXPECT_TRUE(host->calls.empty());
}

}  // namespace
