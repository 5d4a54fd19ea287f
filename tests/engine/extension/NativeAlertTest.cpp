/*
 * Shows native alerts on a simulated desktop and follows the answer back to their listeners. An
 * alert opens a message box, the test answers it by button number and then runs frames before it
 * looks for the close event. Waiting alerts share one extension context, so an answer reaches all
 * of them and ends their waiting together. The last test checks that the context refuses unknown
 * extensions and calls.
 */
#include "engine/extension/NativeAlert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/extension/ExtensionContext.h"
#include "engine/extension/NativeAlertEvent.h"
#include "engine/extension/StatusEvent.h"
#include "engine/utils/OTrace.h"

namespace {

class NativeAlertTest : public EngineFixture {
 protected:
  // The shared context outlives a single alert. Disposing of it here, before the members are
  // destroyed, drops waiting listeners that would write into the indices of a finished test.
  ~NativeAlertTest() override { NativeAlert::dispose(); }

  std::shared_ptr<NativeAlert> listened() {
    auto alert = std::make_shared<NativeAlert>();
    alert->addEventListener(NativeAlertEvent::CLOSE,
                            [this](rt::Event& e) { indices.push_back(static_cast<NativeAlertEvent&>(e).index); });
    return alert;
  }
  std::vector<std::string> indices;
};

TEST_F(NativeAlertTest, TheAnswerIsTheButtonIndexFromZeroOnEveryOperatingSystem) {
  for (const char* os : {"Linux 6.1", "Windows 10"}) {
    desktop->info.os = os;
    indices.clear();
    // The last argument holds further labels parted by commas. They follow the first button, so OK
    // is 0, Later is 1 and Never is 2.
    listened()->showAlert("Title", "Message", "OK", "Later,Never");
    EXPECT_EQ(desktop->messageBoxes.back().buttons, (std::vector<std::string>{"OK", "Later", "Never"}));
    desktop->answer(1);
    frames(2);
    EXPECT_EQ(indices, std::vector<std::string>{"1"}) << os;
  }
}

TEST_F(NativeAlertTest, EmptyTextsKeepTheFieldsOfTheAlert) {
  auto alert = listened();
  alert->title = "Kept";
  alert->showAlert("", "Message", "", "");
  EXPECT_EQ(desktop->messageBoxes.back().title, "Kept");
  // The empty button text falls back to the alert's own "OK", and the empty list of others adds no
  // blank button.
  EXPECT_EQ(desktop->messageBoxes.back().buttons, std::vector<std::string>{"OK"});
}

TEST_F(NativeAlertTest, OneAnswerReachesEveryWaitingAlertAndEndsTheirListening) {
  auto alert = listened();
  alert->showAlert("t", "m");
  OTrace::Capture trace;
  // The shared context is the first alert's; a second alert reaches it too.
  auto probe = std::make_shared<NativeAlert>();
  EXPECT_TRUE(probe->showAlert("p", "q"));
  desktop->answer(0);  // answers the first box: both waiting alerts hear it
  frames(2);
  EXPECT_EQ(indices, std::vector<std::string>{"0"});
  desktop->answer(0);
  frames(2);
  EXPECT_EQ(indices, std::vector<std::string>{"0"});  // nobody listens any more
  // The second box is still open when the waiting has ended, so its answer must pass without an
  // event and without a trace line.
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(NativeAlertTest, ShowMakesAnAlertAndHandsItsCloseOnOrGivesNoneWhenItCannot) {
  std::vector<std::string> closed;
  auto alert = NativeAlert::show("Something went wrong.", "Error", "OK", "Retry",
                                 [&](NativeAlertEvent& e) { closed.push_back(e.index); });
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(desktop->messageBoxes.back().title, "Error");
  EXPECT_EQ(desktop->messageBoxes.back().message, "Something went wrong.");
  EXPECT_EQ(desktop->messageBoxes.back().buttons, (std::vector<std::string>{"OK", "Retry"}));
  alert.reset();  // the waiting alert holds itself
  desktop->answer(1);
  frames(2);
  EXPECT_EQ(closed, std::vector<std::string>{"1"});

  NativeAlert::show();  // the defaults: an "Error" box with "OK"
  EXPECT_EQ(desktop->messageBoxes.back().title, "Error");
  EXPECT_EQ(desktop->messageBoxes.back().buttons, std::vector<std::string>{"OK"});
  desktop->answer(0);
  frames(2);

  // When the box cannot be opened, show returns null and writes a trace. Its handler must stay
  // unused, so the list of closed alerts still has its one old entry after the frames.
  desktop->messageBoxesWork = false;
  OTrace::Capture trace;
  EXPECT_EQ(NativeAlert::show("m", "t", "OK", "", [&](NativeAlertEvent&) { closed.push_back("late"); }), nullptr);
  EXPECT_FALSE(trace.lines().empty());
  desktop->messageBoxesWork = true;
  frames(2);
  EXPECT_EQ(closed, std::vector<std::string>{"1"});
}

TEST_F(NativeAlertTest, DisposeDropsTheAnswersAwaitedAndTheNextAlertStartsAfresh) {
  listened()->showAlert("t", "m");
  NativeAlert::dispose();
  // The box is still there to be answered, but the disposal has removed whoever waited for it.
  desktop->answer(0);
  frames(2);
  EXPECT_TRUE(indices.empty());
  listened()->showAlert("t2", "m2");
  desktop->answer(0);
  frames(2);
  EXPECT_EQ(indices, std::vector<std::string>{"0"});
}

TEST(ExtensionContextTest, UnknownExtensionsAndCallsFail) {
  EXPECT_THROW(ExtensionContext::createExtensionContext("com.example.Nothing", ""), std::runtime_error);
  auto c = ExtensionContext::createExtensionContext(ExtensionContext::kNetworkInfo, "net");
  // The context itself is valid here; the call fails because the network extension does not know
  // it.
  EXPECT_THROW(c->call("showAlertWithTitleAndMessage", {"", "", "", "", true, true}), std::runtime_error);
}

}  // namespace
