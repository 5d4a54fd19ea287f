/*
 * Tests the desktop services on two back ends: the headless one, which records links and message
 * boxes instead of showing them, and the SDL one, used here for refusals, system facts and text
 * wrapping. Message box answers travel through the shared FrameLoop, so a press is seen by
 * listeners only after a frame has run. No test opens a real link or box.
 */
#include "runtime/platform/DesktopServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/FrameLoop.h"
#include "runtime/platform/MessageBoxEvent.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/sdl/SdlDesktopServices.h"

namespace {

using rt::DesktopServices;

TEST(DesktopServicesTest, OnlyHttpAndHttpsLinksAreOpened) {
    // The scheme is matched without regard to case, and "//" with something after it is required.
    // A space or line break anywhere in the link refuses it, even after a valid host.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/app?id=1&x=2", true},
        {"http://example.org", true},
        {"HTTPS://example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/", false},
        {"example.org", false},
        {"https:example.org", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
    };
    rt::HeadlessDesktopServices headless;
    rt::SdlDesktopServices sdl({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string why;
        EXPECT_EQ(DesktopServices::isOutsideLink(c.url, &why), c.opens);
        EXPECT_EQ(headless.openLink(c.url), c.opens);
        if (!c.opens) {
            EXPECT_NE(why.find("refused"), std::string::npos);
            // Refused before anything is started, on the real back end too.
            EXPECT_FALSE(sdl.openLink(c.url));
        }
    }
    // Accepted links are recorded in call order and exactly as given, so the upper-case scheme is
    // not rewritten.
    EXPECT_EQ(headless.openedLinks, (std::vector<std::string>{"https://example.org/app?id=1&x=2", "http://example.org",
                                                              "HTTPS://example.org/"}));
}

class HeadlessMessageBoxTest : public ::testing::Test {
protected:
    // The queue is shared by the whole process; clearing it on both sides keeps a pending answer
    // from reaching another test.
    void SetUp() override { rt::FrameLoop::instance().clearPosted(); }
    void TearDown() override { rt::FrameLoop::instance().clearPosted(); }
    rt::HeadlessDesktopServices services;
};

TEST_F(HeadlessMessageBoxTest, ThePressedButtonArrivesOnALaterFrame) {
    auto box = services.showMessageBox("Offline", "No connection.", {"Yes", "No"});
    ASSERT_TRUE(box);
    std::vector<int> pressed;
    box->addEventListener(rt::MessageBoxEvent::CLOSE,
                          [&](rt::Event& e) { pressed.push_back(static_cast<rt::MessageBoxEvent&>(e).index); });
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].title, "Offline");
    EXPECT_EQ(services.messageBoxes[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    // Index 1 is the second button, "No". The call returns true because a box was waiting, yet the
    // listener hears of it only in the next frame.
    EXPECT_TRUE(services.answer(1));
    EXPECT_TRUE(pressed.empty());
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_FALSE(services.answer(0)) << "no box waits any more";
}

TEST_F(HeadlessMessageBoxTest, ABoxWithoutButtonsHasOkAndAnEmptyTitleIsKept) {
    auto box = services.showMessageBox("", "Message", {});
    ASSERT_TRUE(box);
    EXPECT_EQ(services.messageBoxes[0].title, "");
    // An empty button list is replaced by a single OK so that the box can be closed, while the
    // empty title is passed on unchanged.
    EXPECT_EQ(services.messageBoxes[0].buttons, std::vector<std::string>{"OK"});
}

TEST_F(HeadlessMessageBoxTest, WhenNoBoxCanBeShownNothingIsReturnedAndTheReasonIsGiven) {
    services.messageBoxesWork = false;
    std::string error;
    EXPECT_FALSE(services.showMessageBox("t", "m", {"OK"}, &error));
    EXPECT_FALSE(error.empty());
    // A box that could not be shown must not be recorded, or a later answer would find one
    // waiting.
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST(NetworkInterfacesTest, TheMachinesListLeavesLoopbackOut) {
    // The list depends on the machine and may be empty, in which case the test passes without
    // checking anything.
    for (const auto& n : rt::SdlDesktopServices::readNetworkInterfaces()) {
        SCOPED_TRACE(n.name);
        EXPECT_NE(n.name, "lo");
        for (const auto& a : n.addresses) {
            // Searching backwards from position 0 can only match at the start, so 0 means the
            // address begins with "127.".
            EXPECT_NE(a.address.rfind("127.", 0), 0u);
            EXPECT_TRUE(a.ipVersion == "IPV4" || a.ipVersion == "IPV6");
        }
    }
}

TEST(SdlDesktopServicesTest, FactsNameLinuxAndCarryTheLaunchParameters) {
    rt::SdlDesktopServices services({"Lang=de", "--frames", "3"});
    const auto& info = services.systemInfo();
    EXPECT_EQ(info.os.rfind("Linux", 0), 0u);
    EXPECT_GT(info.screenWidth, 0);
    EXPECT_GT(info.dpi, 0);
    EXPECT_FALSE(info.languages.empty());
    // Of the three arguments only "Lang=de" becomes a parameter; "--frames" and "3" have no equals
    // sign and are left out.
    EXPECT_EQ(info.parameters, (std::map<std::string, std::string>{{"Lang", "de"}}));
}

TEST(SdlDesktopServicesTest, ABoxsTextIsBrokenIntoLinesAtSpaces) {
    // Words are added to a line while it fits the width. At width 9, "one two" takes 7 and adding
    // "three" would make 13, so a new line starts; "three four" would take 10, so it is split as
    // well.
    const struct {
        const char* text;
        size_t width;
        const char* lines;
    } cases[] = {
        {"short", 10, "short"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"keep\nbreaks as they are", 40, "keep\nbreaks as they are"},
        {"a \"global/gameParams.xml\" b", 8, "a\n\"global/gameParams.xml\"\nb"}, // a long word keeps its own line
        {"", 5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::SdlDesktopServices::wrap(c.text, c.width), c.lines) << c.text;
}

} // namespace
