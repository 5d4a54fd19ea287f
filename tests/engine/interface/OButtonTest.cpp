/*
 * Drives a button with simulated pointer moves and presses and checks what it reports, how its
 * press and rollover states follow, and how its look changes. A press goes from the hit shape to
 * the button and on to the OnPress of the window that holds it, which logs it. For the shared
 * button, (120, 120) lies inside the hit shape, (180, 120) on the drawing alone and (400, 400)
 * outside both.
 */
#include "engine/interface/OButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "elements/ControlKit.h"
#include "engine/interface/OWindow.h"

namespace {

using controlkit::BoxRow;

class Panel : public OWindow {
 public:
  using OWindow::OWindow;
  std::shared_ptr<OButton> iOk;
  std::vector<std::string> log;
  void OnPress(rt::Event* e, const rt::Value& object) override {
    // The press state is read during the call, so the log also shows that the button set it before
    // reporting.
    log.push_back(std::string(Is(object, iOk) ? "ok" : "?") + (iOk->prPress() ? " pressed" : " released") +
                  (e ? " with event" : ""));
  }

 protected:
  void BindFields(OFieldTable& t) override { t.bind("iOk", iOk); }
};

// A 100 x 50 button at (100, 100) whose hit area is only its left half.
const rt::Value& OkF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array&) {
    auto b = OIObject::Create<OButton>(rt::makeArray({BoxRow(100, 50), BoxRow(50, 50, "iHit", 0, true)}));
    b->Pos(100, 100);
    return b;
  });
  return f;
}

class Button : public EngineFixture {};

TEST_F(Button, ReportsThePressOnPointerDownAndReleasesOnUp) {
  auto panel = OIObject::Create<Panel>(rt::makeArray({rt::makeArray({OkF(), "iOk", 0, true})}));
  stage().addChild(panel);
  // The hit shape is not drawn, yet it is what takes the pointer.
  ASSERT_FALSE(panel->iOk->iHit->visible());
  platform->pointerMove(120, 120);
  platform->pointerDown(120, 120);
  EXPECT_EQ(panel->log, (std::vector<std::string>{"ok pressed with event"}));
  platform->pointerUp(120, 120);
  EXPECT_FALSE(panel->iOk->prPress());
  // The release changes the button's state but is not reported to the window.
  EXPECT_EQ(panel->log.size(), 1u);
}

TEST_F(Button, OnlyTheHitShapeTakesThePointerAndLeavingReleases) {
  auto panel = OIObject::Create<Panel>(rt::makeArray({rt::makeArray({OkF(), "iOk", 0, true})}));
  stage().addChild(panel);
  platform->pointerMove(180, 120);  // drawn, but outside the hit shape
  platform->pointerDown(180, 120);
  EXPECT_TRUE(panel->log.empty());
  platform->pointerUp(180, 120);
  platform->pointerMove(120, 120);
  EXPECT_TRUE(panel->iOk->prRool());
  platform->pointerDown(120, 120);
  platform->pointerMove(400, 400);
  EXPECT_FALSE(panel->iOk->prPress());
  EXPECT_FALSE(panel->iOk->prRool());
}

TEST_F(Button, ShowsTheHandCursorWhileThePointerIsOverItsHitShape) {
  using Cursor = rt::DesktopServices::Cursor;
  auto panel = OIObject::Create<Panel>(rt::makeArray({rt::makeArray({OkF(), "iOk", 0, true})}));
  stage().addChild(panel);
  EXPECT_TRUE(panel->iOk->iButtonMode);
  platform->pointerMove(180, 120);  // drawn, but outside the hit shape
  EXPECT_EQ(desktop->shownCursor, Cursor::Arrow);
  platform->pointerMove(120, 120);
  EXPECT_EQ(desktop->shownCursor, Cursor::Hand);
  platform->pointerMove(400, 400);
  EXPECT_EQ(desktop->shownCursor, Cursor::Arrow);
  // A button freed under the pointer gives the arrow back.
  platform->pointerMove(120, 120);
  ASSERT_EQ(desktop->shownCursor, Cursor::Hand);
  panel->Free();
  EXPECT_EQ(desktop->shownCursor, Cursor::Arrow);
}

TEST_F(Button, UnderAPlainSpriteReportsNothing) {
  auto holder = std::make_shared<rt::Sprite>();
  auto button = std::dynamic_pointer_cast<OButton>(OSprite::CallRow(rt::makeArray({OkF()})));
  holder->addChild(button);
  stage().addChild(holder);
  platform->pointerMove(120, 120);
  platform->pointerDown(120, 120);  // nothing to report to: no fault
  // With no window above it, the button still tracks its own press state.
  EXPECT_TRUE(button->prPress());
}

TEST_F(Button, DefaultSetFadesOnDeactivateAndScalesOnPress) {
  auto button = OIObject::Create<OButton>(rt::makeArray({BoxRow(100, 50), BoxRow(100, 50, "iHit", 0, false)}));
  EXPECT_EQ(button->prAnimatorParams(), OButton::iDefAnimators());
  button->prActive(false);
  // The look changes through animators, so it is read after enough frames for them to reach their
  // end value.
  frames(3);
  EXPECT_DOUBLE_EQ(button->alpha(), 0.2);
  button->prActive(true);
  frames(3);
  button->prPress(true);
  frames(8);
  EXPECT_NEAR(button->scaleX(), 0.8, 1e-9);
}

TEST_F(Button, ChangeParamWritesOnlyCellsInsideItsRows) {
  auto button = OIObject::Create<OButton>(rt::makeArray({BoxRow(100, 50), BoxRow(100, 50, "iHit", 0, false)}));
  button->ChangeParam(0, 2, 40);
  EXPECT_EQ(button->iParam.array()->get(0).array()->get(2), rt::Value(40));
  // A row or cell index outside the table, negative ones included, is ignored. The row keeping its
  // 7 cells shows that index 99 did not lengthen it.
  button->ChangeParam(5, 0, 1);
  button->ChangeParam(0, 99, 1);
  button->ChangeParam(-1, 0, 1);
  EXPECT_EQ(button->iParam.array()->get(0).array()->size(), 7u);
  button->ChangeParam(0, 2, 60, true);
  EXPECT_TRUE(button->IsBuilt());
  // If a rebuild left the old children in place, there would be four here.
  EXPECT_EQ(button->numChildren(), 2);
}

}  // namespace
