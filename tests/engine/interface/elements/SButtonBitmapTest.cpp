/*
 * Drives picture buttons and check boxes with simulated pointer events and checks which state they
 * show and what they report. A press goes from the platform through the button to the window's
 * OnPress, where Screen counts it. Buttons are placed and sized in unscaled units while the
 * pointer moves in pixels, so at scale 1.2 the point (130, 130) lies inside a button and (500,
 * 500) outside.
 */
#include "engine/interface/elements/SButtonBitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../EngineFixture.h"
#include "ControlKit.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/elements/SCheckBoxBitmap.h"

namespace {

using controlkit::PictureClass;

class Screen : public OWindow {
 public:
  using OWindow::OWindow;
  int presses = 0;
  bool checkAtPress = false;
  std::shared_ptr<SCheckBoxBitmap> box;
  void OnPress(rt::Event*, const rt::Value& object) override {
    ++presses;
    // The check is read during the report because a look after the press could not tell whether
    // the box toggled before or after reporting.
    if (box && Is(object, box)) checkAtPress = box->getCheck();
  }
};

class ImageButton : public EngineFixture {
 protected:
  ImageButton() : EngineFixture(960, 720) {  // Scale 1.2
    screen = OIObject::Create<Screen>();
    stage().addChild(screen);
  }
  // A 100 x 50 button at (100, 100): pixels 120..240 by 120..180.
  std::shared_ptr<SButtonBitmap> Add(rt::Value disabled = nullptr) {
    auto b = OIObject::Create<SButtonBitmap>(100, 50, PictureClass("out"), PictureClass("over"), PictureClass("down"),
                                             "", 30, "yellow", std::move(disabled));
    b->Pos(100, 100);
    screen->addChild(b);
    return b;
  }
  void MoveTo(double x, double y) { platform->pointerMove(x, y); }
  std::shared_ptr<Screen> screen;
};

TEST_F(ImageButton, PicturesAreStretchedToTheButtonAndOnlyOneShows) {
  auto b = Add();
  // 100 x 50 at scale 1.2 gives 120 x 60, whatever size the picture had.
  EXPECT_DOUBLE_EQ(b->iOut->width(), 120);
  EXPECT_DOUBLE_EQ(b->iOut->height(), 60);
  EXPECT_TRUE(b->iOut->visible());
  EXPECT_FALSE(b->iOver->visible());
  EXPECT_FALSE(b->iDown->visible());
}

TEST_F(ImageButton, PressShowsDownAndReportsBeforeTheReleaseWhichChangesNoPicture) {
  auto b = Add();
  MoveTo(130, 130);
  EXPECT_EQ(b->prShownState(), SButtonBitmap::STATE_OVER);
  platform->pointerDown(130, 130);
  EXPECT_EQ(b->prShownState(), SButtonBitmap::STATE_DOWN);
  EXPECT_EQ(screen->presses, 1);
  platform->pointerUp(130, 130);
  EXPECT_EQ(b->prShownState(), SButtonBitmap::STATE_DOWN);
  // Only leaving the button takes the down picture away; the release did not.
  MoveTo(500, 500);
  EXPECT_EQ(b->prShownState(), SButtonBitmap::STATE_OUT);
}

TEST_F(ImageButton, DisabledShowsItsDisabledPictureAndIgnoresThePointer) {
  for (bool ownPicture : {false, true}) {
    SCOPED_TRACE(ownPicture);
    auto b = Add(ownPicture ? PictureClass("off") : rt::Value());
    b->Enable(false);
    EXPECT_EQ(b->prShownState(), SButtonBitmap::STATE_DISABLE);
    MoveTo(130, 130);
    platform->pointerDown(130, 130);
    platform->pointerUp(130, 130);
    // The pointer is off the button before it is enabled again, so the state expected then is out,
    // not over.
    MoveTo(500, 500);
    EXPECT_EQ(b->prShownState(), SButtonBitmap::STATE_DISABLE);
    EXPECT_EQ(screen->presses, 0);
    EXPECT_FALSE(b->prPress());
    b->Enable(true);
    EXPECT_EQ(b->prShownState(), SButtonBitmap::STATE_OUT);
    // Both rounds share one screen, so the first button must go before the second takes its place.
    screen->removeChild(b.get());
  }
}

TEST_F(ImageButton, HiddenByItsPropertyShowsNoPictureAndTakesNoPointer) {
  auto b = Add();
  b->prVisible(false);
  // The property hides the container of the pictures, not the button itself, so visible() stays
  // true.
  EXPECT_TRUE(b->visible());
  EXPECT_FALSE(b->iOut->parent()->visible());
  MoveTo(130, 130);
  platform->pointerDown(130, 130);
  EXPECT_EQ(screen->presses, 0);
  platform->pointerUp(130, 130);
  b->SetVisible(false);
  // Setting the property to true also undoes SetVisible(false): both the button and its container
  // are visible afterwards.
  b->prVisible(true);
  EXPECT_TRUE(b->visible());
  EXPECT_TRUE(b->iOut->parent()->visible());
  platform->pointerDown(130, 130);
  EXPECT_EQ(screen->presses, 1);
}

TEST_F(ImageButton, AnUnknownStateChangesNoPicture) {
  auto b = Add();
  // 9 names no state and is ignored. 1 is the over picture, which can be replaced while hidden
  // without changing the state shown.
  b->ChangeImage(9, PictureClass("x"));
  b->ChangeImage(1, PictureClass("new over"));
  EXPECT_EQ(b->iOver->name(), "new over");
  EXPECT_EQ(b->prShownState(), SButtonBitmap::STATE_OUT);
}

class CheckBox : public ImageButton {
 protected:
  std::shared_ptr<SCheckBoxBitmap> AddBox() {
    auto off = PictureClass("off"), on = PictureClass("on");
    // One picture serves several states, so the tests compare prShownState() and not the pictures.
    auto b = OIObject::Create<SCheckBoxBitmap>(100, 50, off, off, off, on, on, on);
    b->Pos(100, 100);
    screen->addChild(b);
    screen->box = b;
    return b;
  }
};

TEST_F(CheckBox, PressTogglesBeforeTheReportAndShowsTheCheckedDownPicture) {
  auto b = AddBox();
  MoveTo(130, 130);
  platform->pointerDown(130, 130);
  EXPECT_TRUE(b->getCheck());
  EXPECT_TRUE(screen->checkAtPress);
  EXPECT_EQ(b->prShownState(), SCheckBoxBitmap::STATE_DOWN_ON);
  platform->pointerUp(130, 130);
  // The pointer has not left the box, so a second press needs no new move; it clears the check
  // again.
  platform->pointerDown(130, 130);
  EXPECT_FALSE(b->getCheck());
  EXPECT_EQ(b->prShownState(), SCheckBoxBitmap::STATE_DOWN_OFF);
}

TEST_F(CheckBox, SetCheckShowsOverOrOutOfTheNewStateAndTheSameValueChangesNothing) {
  auto b = AddBox();
  b->setCheck(true);
  // The pointer has not reached the box yet, so the checked out state is chosen; once it hovers,
  // the same check shows as over.
  EXPECT_EQ(b->prShownState(), SCheckBoxBitmap::STATE_OUT_ON);
  MoveTo(130, 130);
  EXPECT_EQ(b->prShownState(), SCheckBoxBitmap::STATE_OVER_ON);
  b->setCheck(true);
  EXPECT_EQ(b->prShownState(), SCheckBoxBitmap::STATE_OVER_ON);
  b->setCheck(false);
  EXPECT_EQ(b->prShownState(), SCheckBoxBitmap::STATE_OVER_OFF);
}

TEST_F(CheckBox, DisabledBoxNeitherTogglesNorReports) {
  auto b = AddBox();
  b->Enable(false);
  EXPECT_EQ(b->prShownState(), SCheckBoxBitmap::STATE_DISABLE_OFF);
  MoveTo(130, 130);
  platform->pointerDown(130, 130);
  EXPECT_FALSE(b->getCheck());
  EXPECT_EQ(screen->presses, 0);
}

}  // namespace
