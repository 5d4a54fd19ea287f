/*
 * Checks the system dialogs: which operating systems have them, which buttons they show and which
 * callback an answer leads to. The implementation is chosen with ONativeAlert::init and outlives a
 * single test, so the fixture installs the Android one and puts the plain one back afterwards. The
 * test desktop records the boxes, a test answers them by button index, and the reply arrives on a
 * later frame, so frames must run before it is checked.
 */
#include "engine/interface/ONativeAlert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/extension/NativeAlert.h"
#include "engine/interface/ONativeAlertAndroid.h"
#include "engine/utils/OTrace.h"

namespace {

class ONativeAlertTest : public EngineFixture {
 protected:
  ONativeAlertTest() { ONativeAlert::init<ONativeAlertAndroid>(); }
  ~ONativeAlertTest() override {
    ONativeAlert::init<ONativeAlert>();
    NativeAlert::dispose();
  }
  std::vector<std::string> replies;
};

TEST_F(ONativeAlertTest, SupportFollowsTheOperatingSystemText) {
  const std::pair<const char*, bool> cases[] = {
      {"Linux 6.1.0", true}, {"Windows 10", true}, {"iPhone OS 6.1", true}, {"Mac OS 10.9", false}, {"", false}};
  for (auto [os, supported] : cases) {
    desktop->info.os = os;
    EXPECT_EQ(ONativeAlert::isSupported(), supported) << os;
  }
  // The plain implementation offers no dialogs, even on a system that the Android one accepts.
  ONativeAlert::init<ONativeAlert>();
  desktop->info.os = "Linux";
  EXPECT_FALSE(ONativeAlert::isSupported());
  ONativeAlert::showAlertOK("t", "m", [this] { replies.push_back("ok"); });
  EXPECT_TRUE(desktop->messageBoxes.empty());
}

TEST_F(ONativeAlertTest, TheOkDialogHasOneButtonAndAnyCloseCallsBack) {
  // 0 is the index of the button, and -1 is a close without any button.
  for (int press : {0, -1}) {
    desktop->messageBoxes.clear();
    replies.clear();
    ONativeAlert::showAlertOK("", "Please check Internet connection.", [this] { replies.push_back("ok"); });
    ASSERT_EQ(desktop->messageBoxes.size(), 1u);
    EXPECT_EQ(desktop->messageBoxes[0].title, "");
    EXPECT_EQ(desktop->messageBoxes[0].message, "Please check Internet connection.");
    EXPECT_EQ(desktop->messageBoxes[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(replies.empty());  // the answer comes on a later frame
    desktop->answer(press);
    frames(2);
    EXPECT_EQ(replies, std::vector<std::string>{"ok"}) << press;
  }
}

TEST_F(ONativeAlertTest, YesIsTheFirstButtonAndEverythingElseIsNo) {
  for (auto [press, reply] : {std::pair{0, "yes"}, {1, "no"}, {-1, "no"}}) {
    replies.clear();
    ONativeAlert::showAlertYESNO(
        "Reset?", "", [this] { replies.push_back("yes"); }, [this] { replies.push_back("no"); });
    EXPECT_EQ(desktop->messageBoxes.back().buttons, (std::vector<std::string>{"Yes", "No"}));
    desktop->answer(press);
    frames(2);
    EXPECT_EQ(replies, std::vector<std::string>{reply}) << press;
  }
}

TEST_F(ONativeAlertTest, ADialogThatCannotBeShownIsTracedAndNeverCallsBack) {
  desktop->messageBoxesWork = false;
  OTrace::Capture trace;
  ONativeAlert::showAlertOK("t", "m", [this] { replies.push_back("ok"); });
  desktop->messageBoxesWork = true;
  ONativeAlert::showAlertOK("t2", "m2");  // a later box's answer must not reach the failed one
  // This answer goes to the second box, which has no callback, so a reply here could come only
  // from the first.
  desktop->answer(0);
  frames(2);
  EXPECT_TRUE(trace.contains("switched off"));
  EXPECT_TRUE(replies.empty());
}

TEST_F(ONativeAlertTest, TheCloseDialogShowsNothing) {
  ONativeAlert::showAlertCLOSE("t", "m", [this] { replies.push_back("close"); });
  EXPECT_TRUE(desktop->messageBoxes.empty());
}

}  // namespace
