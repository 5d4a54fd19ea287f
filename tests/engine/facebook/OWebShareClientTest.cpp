/*
 * Checks that shares become links opened in the browser, with their text percent-encoded. The
 * static URL builders are compared with literal strings first, and the later tests then use them
 * to form the links they expect. desktop->openedLinks collects the links in call order, while
 * frame() moves time on so that a delayed event or the end of the share lock can be seen. The last
 * fixture goes through OShare instead of calling the client directly.
 */
#include "engine/facebook/OWebShareClient.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/core/OGlobal.h"
#include "engine/facebook/OShareAndroid.h"
#include "engine/facebook/OSocialEvent.h"

namespace {

TEST(OWebShareClientUrls, ValuesAreEncodedSoTheyCannotChangeTheLink) {
  EXPECT_EQ(OWebShareClient::urlEncode("a-b_c.d~e"), "a-b_c.d~e");
  EXPECT_EQ(OWebShareClient::urlEncode("I gained 3 stars!"), "I%20gained%203%20stars%21");
  EXPECT_EQ(OWebShareClient::urlEncode("&u=https://evil/?x#y"), "%26u%3Dhttps%3A%2F%2Fevil%2F%3Fx%23y");
  // Encoding works on bytes, not characters: ü is C3 BC in UTF-8, and the newline becomes 0A with
  // its leading zero.
  EXPECT_EQ(OWebShareClient::urlEncode("ü\n"), "%C3%BC%0A");
  EXPECT_EQ(OWebShareClient::tweetUrl("Hey & go"), "https://twitter.com/intent/tweet?text=Hey%20%26%20go");
  EXPECT_EQ(OWebShareClient::facebookShareUrl("https://s.example/a?id=1", "3 stars"),
            "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fs.example%2Fa%3Fid%3D1&quote=3%20stars");
  // An empty quote drops the whole &quote= part, not only its value.
  EXPECT_EQ(OWebShareClient::facebookShareUrl("https://s.example/", ""),
            "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fs.example%2F");
}

class OWebShareClientTest : public EngineFixture {};

TEST_F(OWebShareClientTest, SharesOpenTheWebPagesInTheBrowser) {
  auto client = std::make_shared<OWebShareClient>();
  EXPECT_TRUE(client->isFacebookSignedIn());
  client->facebookShareDialog("name", "body", "https://s.example/", "", nullptr);
  client->tweet("tweet text");
  // The picture address passed last does not show up in the expected mailto link.
  client->emailComposer("Hi & bye", "", "3 stars\n", true, "https://p.example/p.png");
  client->shareSheet("Hi", "Try it", "Share");  // no sheet here: a new e-mail stands in
  EXPECT_EQ(desktop->openedLinks,
            (std::vector<std::string>{OWebShareClient::facebookShareUrl("https://s.example/", "body"),
                                      OWebShareClient::tweetUrl("tweet text"),
                                      "mailto:?subject=Hi%20%26%20bye&body=3%20stars%0A",
                                      "mailto:?subject=Hi&body=Try%20it"}));
}

TEST_F(OWebShareClientTest, ASignInAnswersSignedInOnTheNextFrame) {
  auto client = std::make_shared<OWebShareClient>();
  std::vector<std::string> heard;
  client->addEventListener(OSocialEvent::FB_SIGNED_IN, [&](rt::Event& e) { heard.push_back(e.type()); });
  client->facebookSignIn("x");
  // The answer must not arrive inside the call itself; only the next frame delivers it.
  EXPECT_TRUE(heard.empty());
  frame();
  EXPECT_EQ(heard, std::vector<std::string>{OSocialEvent::FB_SIGNED_IN});
}

}  // namespace

namespace {

class WebSharingTest : public EngineFixture {
 protected:
  WebSharingTest() {
    OSocialClient::installDefault();
    // Any share object left from before goes first, so that init sets up the Android variant from
    // a clean state.
    OShare::release();
    OShare::init<OShareAndroid>();
  }
};

TEST_F(WebSharingTest, TheGamesSharingOpensThePagesAndReleasesTheLock) {
  rt::NetworkInterface wlan;
  wlan.name = "wlan0";
  wlan.active = true;
  desktop->interfaces = {wlan};
  OShare::shareByFacebook("1234", std::make_shared<FacebookPost>("s", "I gained 3 stars", "https://s.example/"));
  OShare::shareByTwitter("I gained 3 stars");
  EXPECT_EQ(desktop->openedLinks,
            (std::vector<std::string>{OWebShareClient::facebookShareUrl("https://s.example/", "I gained 3 stars"),
                                      OWebShareClient::tweetUrl("I gained 3 stars")}));
  EXPECT_TRUE(OGlobal::IsLock());
  // One millisecond past the 1000 ms lock. Both pages opened with no frame between them, so the
  // second share did not wait for the lock to end.
  frame(1001);
  EXPECT_FALSE(OGlobal::IsLock());
}

}  // namespace
