/*
 * Checks the countdown of the closing window by moving the clock in chosen steps and reading its
 * counter. The helpers build the layout the window is made from: two digit wheels, a counter
 * around them and a heading. The window opens at the counter's maximum and shows the time left
 * from its first step on.
 */
#include "game/windows/OWCloseApp.h"

#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OA_AlphaFade.h"

namespace {

using namespace windows_test;

// Two digit wheels of a blank face and the faces "0" to "9".
rt::Value Counter() {
  // The blank comes first, so digit d is face d + 1.
  rt::Array faces = rt::makeArray();
  for (const char* face : {" ", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
    faces->push(
        Bind(LayoutRow::Write(GL::HeaderRow{
                 .factory = GL::HeaderF(), .w = 30, .size = 50, .colour = "yellow", .text = face, .x = 0, .y = 0}),
             nullptr, 0, false));
  const rt::Value wheel = LayoutRow::Write(OInterface::OTabMakeRow{OInterface::OTabMakeF(), faces, 30, 50,
                                                                   OA_AlphaFade::Record({0}, {1}, -1, 0, 4), nullptr});
  // Two wheels, 30 apart, give the counter its maximum of 99.
  rt::Array digits = rt::makeArray();
  for (int k = 0; k < 2; ++k)
    digits->push(LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{ODisplay::IDisplayObjectMakeF(), wheel, 30 * k, 0},
                                  {"iDigits", k}));
  return LayoutRow::Write(OInterface::OCounterMakeRow{OInterface::OCounterMakeF(), digits, 100, 50, nullptr});
}

rt::Value CountdownTable() {
  return Table({Header("Hold back to close the game", 35, 0, 200),
                LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{ODisplay::IDisplayObjectMakeF(), Counter(), 350, 320},
                                 {"iCount"})});
}

class Countdown : public WindowsFixture {};

TEST_F(Countdown, OpensAtItsTwoDigitMaximumInTheCountingState) {
  auto w = Open<OWCloseApp>(CountdownTable());
  EXPECT_EQ(w->State(), OWCloseApp::stCount);
  // No step has run yet, so the counter does not show the time left.
  EXPECT_EQ(w->iCount->prValue(), 99);
  EXPECT_EQ(w->iTimer, rt::getTimer());
}

struct TimeCase {
  int ms;  // since opening
  int shown;
};

TEST_F(Countdown, ShowsTheSecondsLeftAndNeverGoesUp) {
  auto w = Open<OWCloseApp>(CountdownTable());
  int at = 0;
  // The value is the whole seconds left of ten, never below 0: 17 ms leaves 9983 and shows 9, 1001
  // ms leaves 8999 and shows 8.
  for (const TimeCase& c :
       std::vector<TimeCase>{{17, 9}, {1000, 9}, {1001, 8}, {8000, 2}, {8001, 1}, {9999, 1}, {10000, 0}, {15000, 0}}) {
    SCOPED_TRACE(c.ms);
    // The table holds times since opening while frame() takes a step, so the second case advances
    // 983 ms.
    frame(c.ms - at);
    at = c.ms;
    EXPECT_EQ(w->iCount->prValue(), c.shown);
  }
}

TEST_F(Countdown, TheFirstStepInTheMillisecondOfOpeningShowsTen) {
  auto w = Open<OWCloseApp>(CountdownTable());
  // With no time passed the full 10000 ms remain, the one moment that shows 10.
  frame(0);
  EXPECT_EQ(w->iCount->prValue(), 10);
}

}  // namespace
