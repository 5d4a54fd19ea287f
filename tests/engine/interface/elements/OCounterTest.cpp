/*
 * Checks the number counter and the tab it is built from. A counter holds one tab per digit, and
 * each of these wheels has eleven faces: face 0 is blank and face d + 1 stands for digit d.
 * Setting a value clamps it to what the wheels can show, picks a face for each wheel and centres
 * the used digits by moving the faces, not the wheels. With animation on, a change is a queued
 * cross-fade, so frames must run before the final faces can be read.
 */
#include "engine/interface/elements/OCounter.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../EngineFixture.h"
#include "ControlKit.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OA_AlphaFade.h"
#include "engine/interface/elements/OTab.h"

namespace {

// A hidden child of a wheel: a 30 x 50 box at (0, 0).
rt::Value Face() { return controlkit::BoxRow(30, 50, nullptr, 0, false); }

rt::Value TabRow(int children, rt::Value valueAnimator) {
  rt::Array rows = rt::makeArray();
  for (int i = 0; i < children; ++i) rows->push(Face());
  return LayoutRow::Write(
      OInterface::OTabMakeRow{OInterface::OTabMakeF(), rows, 30, 50, std::move(valueAnimator), nullptr});
}

// Wheel k of the close countdown: eleven faces, cross-fade in 4, at x 30 k.
rt::Value WheelRow(int k) {
  // The tab row is wrapped in a row that gives its position, and the trailing fields put wheel k
  // into iDigits at index k.
  return LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{ODisplay::IDisplayObjectMakeF(),
                                                          TabRow(11, OA_AlphaFade::Record({0}, {1}, -1, 0, 4)), 30 * k,
                                                          0},
                          {"iDigits", k, true});
}

class Counter : public EngineFixture {
 protected:
  std::shared_ptr<OCounter> Make(int wheels) {
    rt::Array rows = rt::makeArray();
    for (int k = 0; k < wheels; ++k) rows->push(WheelRow(k));
    return OInterface::OCounterMake(
        LayoutRow::Write(OInterface::OCounterMakeRow{OInterface::OCounterMakeF(), rows, 100, 50, nullptr}));
  }
  // Where wheel k's shown face stands in the counter; -1 when blank.
  static double FaceX(const OCounter& c, int k) {
    const auto& wheel = c.iDigits[static_cast<size_t>(k)];
    if (wheel->prValue() == 0) return -1;
    // The face's place is relative to its wheel, so both are added: wheel 1 stands at 30 and its
    // face at 20, which makes 50.
    return wheel->prX() + dynamic_cast<OSprite*>(wheel->getChildAt(wheel->prValue()).get())->prX();
  }
  static rt::DisplayObject& Child(const OTab& tab, int i) { return *tab.getChildAt(i); }
};

TEST_F(Counter, ShowsItsNumberCentredAndClamped) {
  auto counter = Make(2);
  counter->prAnimationEnabled(false);
  struct Case {
    int set, shown, wheel0, wheel1;
    double x0, x1;
  };
  // In a width of 100, one 30-wide digit starts at (100 - 30) / 2 = 35 and two start at (100 - 60)
  // / 2 = 20. So 7 uses face 8 of wheel 0 and leaves wheel 1 blank, and 9000 is cut to 99, face 10
  // twice. The cases share one counter, so -3 after 12 also checks that wheel 1 goes blank again.
  for (const Case& c : std::vector<Case>{
           {7, 7, 8, 0, 35, -1}, {12, 12, 2, 3, 20, 50}, {-3, 0, 1, 0, 35, -1}, {9000, 99, 10, 10, 20, 50}}) {
    SCOPED_TRACE(c.set);
    counter->prValue(c.set);
    EXPECT_EQ(counter->prValue(), c.shown);
    EXPECT_EQ(counter->iDigits[0]->prValue(), c.wheel0);
    EXPECT_EQ(counter->iDigits[1]->prValue(), c.wheel1);
    EXPECT_DOUBLE_EQ(FaceX(*counter, 0), c.x0);
    EXPECT_DOUBLE_EQ(FaceX(*counter, 1), c.x1);
    // With animation off the faces switch at once.
    EXPECT_TRUE(Child(*counter->iDigits[0], c.wheel0).visible());
  }
}

TEST_F(Counter, TenToNineCrossFadesEachWheelWhereItsDigitsStand) {
  auto counter = Make(2);
  counter->prValue(10);
  // Lets the fades to 10 finish: each takes a start, four plays and a removal, well within 20
  // frames.
  frames(20);
  const OTab& first = *counter->iDigits[0];
  const OTab& second = *counter->iDigits[1];
  ASSERT_TRUE(Child(first, 2).visible());   // "1"
  ASSERT_TRUE(Child(second, 1).visible());  // "0"

  counter->prValue(9);
  EXPECT_EQ(first.prValue(), 10);
  EXPECT_DOUBLE_EQ(FaceX(*counter, 0), 35);                             // the "9" moved at once
  EXPECT_DOUBLE_EQ(dynamic_cast<OSprite&>(Child(first, 2)).prX(), 20);  // the fading "1" stays
  // The number now has one digit, so wheel 1 goes to its blank face, by the same cross-fade as a
  // change between digits.
  EXPECT_EQ(second.prValue(), 0);
  frame();
  frame();  // start and a first play step: both faces of each wheel show
  EXPECT_TRUE(Child(first, 2).visible());
  EXPECT_TRUE(Child(first, 10).visible());
  EXPECT_LT(Child(first, 2).alpha(), 1);
  EXPECT_TRUE(Child(second, 0).visible());
  frames(10);
  EXPECT_FALSE(Child(first, 2).visible());
  EXPECT_DOUBLE_EQ(Child(first, 10).alpha(), 1);
  EXPECT_FALSE(Child(second, 1).visible());
  EXPECT_DOUBLE_EQ(Child(second, 0).alpha(), 1);
}

TEST_F(Counter, WithoutWheelsKeepsZeroAndDrawsNothing) {
  auto counter = OInterface::OCounterMake(
      LayoutRow::Write(OInterface::OCounterMakeRow{OInterface::OCounterMakeF(), rt::makeArray(), 100, 50, nullptr}));
  // With no wheels the largest number that fits is 0, so 5 is clamped to it.
  counter->prValue(5);
  EXPECT_EQ(counter->prValue(), 0);
  EXPECT_TRUE(counter->iDigits.empty());
  EXPECT_EQ(counter->numChildren(), 0);
}

TEST_F(Counter, AFreedCounterStoresTheValueAndDrawsNothing) {
  auto counter = Make(2);
  counter->Free();
  counter->prValue(9000);
  // The value is stored as given; before Free, two wheels would have cut it to 99.
  EXPECT_EQ(counter->prValue(), 9000);
}

TEST_F(Counter, RowWithoutAnimatorSetTakesTheCounterDefaults) {
  auto counter = Make(1);
  EXPECT_EQ(counter->prAnimatorParams(), OCounter::iDefAnimators());
}

class Tab : public EngineFixture {};

TEST_F(Tab, StartsOnChildZeroAndClampsItsValue) {
  auto tab = OInterface::OTabMake(TabRow(11, nullptr).array());
  EXPECT_EQ(tab->prElements(), 11);
  // TabRow builds its faces hidden, so child 0 shows because the tab turned it on.
  EXPECT_TRUE(tab->getChildAt(0)->visible());
  EXPECT_FALSE(tab->getChildAt(1)->visible());
  EXPECT_EQ(tab->prWidth(), 30);
  tab->prAnimationEnabled(false);
  // Eleven children allow the values 0 to 10, so 11 is cut to 10.
  tab->prValue(11);
  EXPECT_EQ(tab->prValue(), 10);
  EXPECT_TRUE(tab->getChildAt(10)->visible());
  EXPECT_FALSE(tab->getChildAt(0)->visible());
  tab->prValue(-4);
  EXPECT_EQ(tab->prValue(), 0);
}

TEST_F(Tab, SameValueQueuesNothingAndChangesFadeByDefaultInThreeSteps) {
  auto tab = OInterface::OTabMake(TabRow(3, nullptr).array());
  EXPECT_EQ(tab->iVAnimator, OTab::iDefVAnimator());
  tab->prValue(0);
  EXPECT_FALSE(tab->prAnimation());
  tab->prValue(2);
  EXPECT_TRUE(tab->prAnimation());
  // Start, four play steps (three that fall just short), removal.
  frames(5);
  EXPECT_TRUE(tab->prAnimation());
  frame();
  EXPECT_FALSE(tab->prAnimation());
  EXPECT_FALSE(tab->getChildAt(0)->visible());
  EXPECT_TRUE(tab->getChildAt(2)->visible());
}

TEST_F(Tab, WithoutChildrenIgnoresValuesAndPlacesNothing) {
  auto tab = OInterface::OTabMake(
      LayoutRow::Write(OInterface::OTabMakeRow{OInterface::OTabMakeF(), rt::makeArray(), 30, 50, nullptr, nullptr}));
  tab->prValue(3);
  tab->PosValue(10, 10);
  EXPECT_EQ(tab->prValue(), 0);
  EXPECT_FALSE(tab->prAnimation());
}

TEST_F(Tab, PosValueMovesOnlyTheCurrentChildInTheParentsCoordinates) {
  auto tab = OInterface::OTabMake(TabRow(3, nullptr).array());
  tab->Pos(30, 10);
  tab->prAnimationEnabled(false);
  tab->prValue(1);
  // The tab stands at (30, 10), so the parent's point (50, 10) becomes (20, 0) inside it. Child 0
  // is not current and keeps its place.
  tab->PosValue(50, 10);
  EXPECT_DOUBLE_EQ(dynamic_cast<OSprite&>(*tab->getChildAt(1)).prX(), 20);
  EXPECT_DOUBLE_EQ(dynamic_cast<OSprite&>(*tab->getChildAt(1)).prY(), 0);
  EXPECT_DOUBLE_EQ(dynamic_cast<OSprite&>(*tab->getChildAt(0)).prX(), 0);
}

}  // namespace
