/*
 * Drives the Android sharing code with a fake social client and a simulated desktop. A share goes
 * through the static OShare calls to the Android variant and on to the client, which records each
 * request as a line of text; the test plays the client's answers with send. While a share is under
 * way the global lock is held, until an answer comes or a timer runs out. Facebook sharing also
 * tests the network and the sign-in first, and a post that meets a signed-out player waits for a
 * later sign-in.
 */
#include "engine/facebook/OShareAndroid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/core/OGlobal.h"
#include "engine/extension/NativeAlert.h"
#include "engine/facebook/OSocialClient.h"
#include "engine/facebook/OSocialEvent.h"
#include "engine/interface/ONativeAlertAndroid.h"

namespace {

// A social client whose sign-in the test decides; it records each request.
class FakeSocialClient : public OSocialClient {
 public:
  void facebookInit(const std::string& id, const std::string&) override { calls.push_back("init " + id); }
  bool isFacebookSignedIn() override { return signedIn; }
  void facebookSignIn(const std::string& p) override { calls.push_back("signIn " + p); }
  void facebookShareDialog(const std::string& name, const std::string& description, const std::string& link,
                           const std::string& picture, const rt::Value& actions) override {
    // The parts are joined with bars and end in the number of actions, so an empty picture shows
    // as two bars in a row.
    calls.push_back("dialog " + name + "|" + description + "|" + link + "|" + picture + "|" +
                    std::to_string(actions.record()->get("actions").array()->size()));
  }
  void tweet(const std::string& message, const std::string&) override { calls.push_back("tweet " + message); }
  void emailComposer(const std::string& subject, const std::string& to, const std::string& body, bool html,
                     const std::string& picture) override {
    calls.push_back("email " + subject + "|" + to + "|" + body + "|" + (html ? "html" : "text") + "|" + picture);
  }
  void shareSheet(const std::string& subject, const std::string& body, const std::string& title) override {
    calls.push_back("sheet " + subject + "|" + body + "|" + title);
  }

  bool signedIn = true;
  std::vector<std::string> calls;
};

class OShareAndroidTest : public EngineFixture {
 protected:
  OShareAndroidTest() {
    client = std::make_shared<FakeSocialClient>();
    // The installed maker returns the same client each time, so the calls made by the sharing code
    // end up in the list the tests read.
    OSocialClient::install([c = client] { return c; });
    // A variant left from before would make the following init have no effect, so it has to be
    // released first.
    OShare::release();
    OShare::init<OShareAndroid>();
    ONativeAlert::init<ONativeAlertAndroid>();
    online(true);
  }
  // The whole interface list is replaced by one entry, whose active flag alone decides whether the
  // device counts as connected.
  void online(bool on) {
    rt::NetworkInterface wlan;
    wlan.name = "wlan0";
    wlan.active = on;
    desktop->interfaces = {wlan};
  }
  static std::shared_ptr<FacebookPost> Post(const std::string& subject) {
    auto post = std::make_shared<FacebookPost>(subject, "body", "https://store.example/app");
    post->addAction("Free Install", "https://store.example/app");
    return post;
  }
  // Plays an answer from the client, since the fake never sends one by itself.
  void send(const char* kind) { client->dispatchEvent(OSocialEvent(kind)); }

  std::shared_ptr<FakeSocialClient> client;
};

TEST_F(OShareAndroidTest, ASignedInShareHoldsTheLockUntilTheTimerRunsOut) {
  OShare::shareByFacebook("1234", Post("subject"));
  EXPECT_EQ(client->calls, (std::vector<std::string>{"init 1234", "dialog subject|body|https://store.example/app||1"}));
  EXPECT_TRUE(OGlobal::IsLock());
  EXPECT_NE(OGlobal::LockBlocker(), nullptr);
  // The lock lasts about 1000: it still holds after 990 and is gone after 990 + 20 = 1010.
  frame(990);
  EXPECT_TRUE(OGlobal::IsLock());
  frame(20);
  EXPECT_FALSE(OGlobal::IsLock());
}

TEST_F(OShareAndroidTest, AnyClientAnswerEndsTheLockEarly) {
  for (auto [share, answer] :
       {std::pair{0, OSocialEvent::FB_DIALOG_FINISHED}, {1, OSocialEvent::TW_DIALOG_CANCELLED}}) {
    if (share == 0)
      OShare::shareByFacebook("1234", Post("s"));
    else
      OShare::shareByTwitter("tweet");
    ASSERT_TRUE(OGlobal::IsLock());
    send(answer);
    EXPECT_FALSE(OGlobal::IsLock()) << answer;
    // Running past the 1000 also uses up this share's timer, so that it cannot end the lock of the
    // next round early.
    frame(1100);  // the timer that still runs changes nothing
  }
}

// Only the language part counts, so "de-DE" gets the German title, and a language without a text
// of its own, here Portuguese, gets the English one. The client is not even initialised while the
// device is offline.
TEST_F(OShareAndroidTest, OfflineFacebookShowsTheDialogInTheDevicesLanguageAndTakesNoLock) {
  const std::pair<const char*, const char*> cases[] = {
      {"de-DE", "Internet-Verbindung fehlgeschlagen."},
      {"ru", "Не удалось подключиться к сети."},
      {"pt-BR", "Failed to connect to the Internet."},
  };
  online(false);
  for (auto [language, title] : cases) {
    desktop->info.languages = {language};
    desktop->messageBoxes.clear();
    OShare::shareByFacebook("1234", Post("s"));
    ASSERT_EQ(desktop->messageBoxes.size(), 1u) << language;
    EXPECT_EQ(desktop->messageBoxes[0].title, title);
    EXPECT_EQ(desktop->messageBoxes[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(OGlobal::IsLock());
    // The box is answered and two frames run before the next language, so no alert is left waiting
    // from one round to the next.
    desktop->answer(0);
    frames(2);
  }
  EXPECT_TRUE(client->calls.empty());
}

TEST_F(OShareAndroidTest, TwitterMakesNoConnectivityTest) {
  online(false);
  OShare::shareByTwitter("I gained 3 stars");
  EXPECT_EQ(client->calls, std::vector<std::string>{"tweet I gained 3 stars"});
  EXPECT_TRUE(desktop->messageBoxes.empty());
}

// The post is kept while the player signs in. The signed-in event then starts the Facebook share
// again from the client's init, this time ending in the dialog.
TEST_F(OShareAndroidTest, ASignedOutPlayerSignsInAndThenSeesTheSamePost) {
  client->signedIn = false;
  OShare::shareByFacebook("1234", Post("first"));
  EXPECT_EQ(client->calls, (std::vector<std::string>{"init 1234", "signIn " + OShareAndroid::permissions}));
  EXPECT_FALSE(OGlobal::IsLock());  // released at once

  client->signedIn = true;
  client->calls.clear();
  send(OSocialEvent::FB_SIGNED_IN);
  EXPECT_EQ(client->calls, (std::vector<std::string>{"init 1234", "dialog first|body|https://store.example/app||1"}));
  EXPECT_FALSE(OGlobal::IsLock());  // the signed-in handling releases the dialog's lock
}

// Cancelling does not discard the waiting post. The second share adds another behind it, and each
// signed-in event releases one, the oldest first: "first" and then "second".
TEST_F(OShareAndroidTest, AfterACancelledSignInTheNextSignInShowsTheOlderPost) {
  client->signedIn = false;
  OShare::shareByFacebook("1234", Post("first"));
  send(OSocialEvent::FB_SIGN_IN_CANCELLED);
  OShare::shareByFacebook("1234", Post("second"));
  client->signedIn = true;
  client->calls.clear();
  send(OSocialEvent::FB_SIGNED_IN);
  EXPECT_EQ(client->calls, (std::vector<std::string>{"init 1234", "dialog first|body|https://store.example/app||1"}));
  client->calls.clear();
  send(OSocialEvent::FB_SIGNED_IN);
  EXPECT_EQ(client->calls, (std::vector<std::string>{"init 1234", "dialog second|body|https://store.example/app||1"}));
}

TEST_F(OShareAndroidTest, WithoutAClientOrAPostNothingHappens) {
  // A missing post stops the share before the client is touched, so not even an init call is
  // recorded.
  OShare::shareByFacebook("1234", nullptr);
  // Without a client neither kind of share may take the lock, as no answer would come to end it
  // early.
  OSocialClient::install(nullptr);
  OShare::shareByFacebook("1234", Post("s"));
  OShare::shareByTwitter("t");
  EXPECT_TRUE(client->calls.empty());
  EXPECT_FALSE(OGlobal::IsLock());
}

TEST_F(OShareAndroidTest, TheFirstVariantStays) {
  OShare::init<OShare>();  // ignored: a variant exists
  OShare::shareByTwitter("t");
  EXPECT_EQ(client->calls, std::vector<std::string>{"tweet t"});
  OShare::release();
  // This call settles on the base variant because none is set. The init that follows is then
  // ignored, so "v" goes to the base as well and the client's list still holds only "t".
  OShare::shareByTwitter("u");  // no variant given: the base, which does nothing
  OShare::init<OShareAndroid>();
  OShare::shareByTwitter("v");
  EXPECT_EQ(client->calls, std::vector<std::string>{"tweet t"});
}

// The empty part in the recorded email line is the recipient, which is left for the player to fill
// in. The body is sent as HTML, and the share sheet gets the title "Share" from the sharing code.
TEST_F(OShareAndroidTest, EmailAndTheShareSheetGoToTheClientUnderTheFacadesLock) {
  online(false);  // neither asks for the network
  OShare::shareByEmail("Gnawbright", "I gained 3 stars", "https://pictures.example/p.png");
  EXPECT_TRUE(OGlobal::IsLock());
  // The first lock has to run out before the next share, or the check after shareByAll could not
  // tell whose lock it sees.
  frame(1010);
  EXPECT_FALSE(OGlobal::IsLock());
  OShare::shareByAll("Gnawbright", "Try it");
  EXPECT_TRUE(OGlobal::IsLock());
  EXPECT_EQ(client->calls, (std::vector<std::string>{
                               "email Gnawbright||I gained 3 stars|html|https://pictures.example/p.png",
                               "sheet Gnawbright|Try it|Share",
                           }));
  EXPECT_TRUE(desktop->openedLinks.empty());  // the client's own affair
}

}  // namespace
