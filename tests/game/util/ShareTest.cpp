/*
 * Sends shares through Share and checks the finished text that reaches the sharing layer. The
 * fixture loads template texts, fills Share::settings and makes RecordingShare the OShare variant
 * in use, so a Share call ends as one string in RecordingShare::handed. That vector is static and
 * outlives a test, which is why it is cleared during set-up and again before each table case. Some
 * tests skip the sending and ask Share for the post or tweet itself, to look at how placeholders
 * and empty texts are treated.
 */
#include "game/util/Share.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "engine/facebook/FacebookPost.h"
#include "engine/facebook/OShare.h"
#include "engine/utils/OSound.h"
#include "engine/utils/SStrings.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/io/Xml.h"

namespace {

const char* kStore = "https://store.example/details?id=gnawbright";

// A sharing variant that keeps what it was handed.
class RecordingShare : public OShare {
 public:
  // OShare::init is given just the type, so a test has no pointer to the instance and reads the
  // results through this static.
  static inline std::vector<std::string> handed;

 protected:
  void shareByFacebookImpl(const std::string& id, std::shared_ptr<FacebookPost> post) override {
    rt::Value o = post->getObject();
    const rt::Record& r = o.record();
    // The actions are nested: the post's "actions" is a record whose own "actions" entry is the
    // array.
    rt::Value actions = r->get("actions").record()->get("actions");
    // An empty array gives an empty name, so a post without an action can still be recorded.
    std::string action = actions.array()->size() ? actions.array()->get(0).record()->get("name").toString() : "";
    // One line per field, in a fixed order. A missing picture leaves its line empty, so the
    // expected text has "Gnawbright", an empty line, then "Free Install".
    handed.push_back("facebook " + id + "\n" + r->get("name").toString() + "\n" + r->get("description").toString() +
                     "\n" + r->get("link").toString() + "\n" + r->get("caption").toString() + "\n" +
                     (r->has("picture") ? r->get("picture").toString() : "") + "\n" + action + "\n" +
                     r->get("properties").toString());
  }
  void shareByTwitterImpl(const std::string& message, const std::string&) override {
    handed.push_back("twitter " + message);
  }
};

class ShareTest : public EngineFixture {
 protected:
  ShareTest() {
    rt::SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
    // The parts of strTextFaceBook between the ampersands end up in different places: "Free
    // Install" names the action, while "Get it free at" and "iTunes AppStore" become the name and
    // text of the property.
    AddTexts(R"(
      <text id="strFacebookSubject">Check out [gameName] on the [namePlatform]</text>
      <text id="strFacebookBody">Hey! I've just played [gameName] and thought you should check it out. It's a fantastic game from Velquist!</text>
      <text id="strFacebookBodyEndLevel">I gained [numStars] stars on the level [numLevel] of the [numPack] pack in Gnawbright.</text>
      <text id="strFacebookBodyEndGame">I completed the game Gnawbright and gained [numStars] stars!</text>
      <text id="strTextFaceBook">Free Install&amp;Get it free at&amp;iTunes AppStore</text>
      <text id="strTwitterBody">Hey! I've just played [gameName] and thought you should check it out. [strGameURLAppStore]</text>
      <text id="strTwitterBodyEndLevel">I gained [numStars] stars on the level [numLevel] of the [numPack] pack in Gnawbright. [strGameURLAppStore]</text>
      <text id="strTwitterBodyEndGame">I completed the game Gnawbright and gained [numStars] stars!</text>)");
    // Filled by position, so the order must follow the struct. The icon callback returns an empty
    // string, which leaves the end-of-level and end-of-game posts without a picture.
    Share::settings = {"Gnawbright",
                       "Android",
                       kStore,
                       "1234",
                       "https://maker.example/gnawbright.png",
                       [] { return std::string(); },
                       [this] { ++pressed; }};
    // The old instance is released before the recording one is set up, so shares from this test
    // reach the recorder.
    OShare::release();
    OShare::init<RecordingShare>();
    RecordingShare::handed.clear();
  }
  static void AddTexts(const std::string& texts) {
    auto doc = rt::XmlDocument::parse("<texts>" + texts + "</texts>");
    SStrings::AddStrings(doc.root());
  }

  // Counts the calls of the last settings callback, one for each share sent.
  int pressed = 0;
};

TEST_F(ShareTest, EachShareHandsOverItsFilledTexts) {
  // The property list reaches the post as JSON text, not as an array, so it is compared character
  // by character.
  const std::string props = R"([{"name":"Get it free at","text":"iTunes AppStore","href":")" + std::string(kStore) +
                            "\"}]";
  const std::string head = std::string("facebook 1234\nCheck out Gnawbright on the Android\n");
  const std::string tail = std::string("\n") + kStore + "\nGnawbright\n";
  struct Case {
    void (*share)();
    std::string handed;
  };
  // Pack and level are passed from zero and shown from one: (1, 4, 3) reads as level 5 of pack 2
  // with 3 stars. The end-of-game tweet has no address because its template has no link
  // placeholder.
  const Case cases[] = {
      {[] { Share::SendByFacebook(); }, head +
                                            "Hey! I've just played Gnawbright and thought you should check it out. "
                                            "It's a fantastic game from Velquist!" +
                                            tail + "https://maker.example/gnawbright.png\nFree Install\n" + props},
      {[] { Share::SendByFacebookEndLevel(1, 4, 3); },
       head + "I gained 3 stars on the level 5 of the 2 pack in Gnawbright." + tail + "\nFree Install\n" + props},
      {[] { Share::SendByFacebookEndGame(217); },
       head + "I completed the game Gnawbright and gained 217 stars!" + tail + "\nFree Install\n" + props},
      {[] { Share::SendByTwitter(); },
       std::string("twitter Hey! I've just played Gnawbright and thought you should check it out. ") + kStore},
      {[] { Share::SendByTwitterEndLevel(1, 4, 3); },
       std::string("twitter I gained 3 stars on the level 5 of the 2 pack in Gnawbright. ") + kStore},
      {[] { Share::SendByTwitterEndGame(217); }, "twitter I completed the game Gnawbright and gained 217 stars!"},
  };
  for (const Case& c : cases) {
    RecordingShare::handed.clear();
    c.share();
    // Stops the test here if nothing was recorded, since the next line reads element 0.
    ASSERT_EQ(RecordingShare::handed.size(), 1u);
    EXPECT_EQ(RecordingShare::handed[0], c.handed);
  }
  EXPECT_EQ(pressed, 6);
}

TEST_F(ShareTest, FacebookFillsTheFirstGameNameTweetsFillEveryOne) {
  // Adding a text under an existing id replaces the one from the fixture.
  AddTexts(R"(<text id="strFacebookBody">[gameName] and [gameName]</text>
              <text id="strTwitterBody">[gameName] and [gameName] [strGameURLAppStore] [strGameURLAppStore]</text>)");
  EXPECT_EQ(Share::FacebookPostFor("strFacebookBody", "")->field("description"), "Gnawbright and [gameName]");
  EXPECT_EQ(Share::TweetFor("strTwitterBody"), std::string("Gnawbright and Gnawbright ") + kStore + " " + kStore);
}

TEST_F(ShareTest, AnEmptyTextStillMakesAPost) {
  AddTexts(R"(<text id="strTextFaceBook"></text><text id="strFacebookBodyEndGame"></text>)");
  // The callback is replaced after set-up and still takes effect, because the later share asks for
  // the icon address when it is sent.
  Share::settings.gameIconUrl = [] { return std::string("https://ads.example/icon.png"); };
  auto post = Share::FacebookPostFor("strFacebookBodyEndGame", "https://ads.example/icon.png", -1, -1, 5);
  EXPECT_EQ(post->field("description"), "");
  EXPECT_EQ(post->getObject().record()->get("properties"), rt::Value("[]"));  // fewer than three pieces
  Share::SendByFacebookEndGame(5);
  ASSERT_EQ(RecordingShare::handed.size(), 1u);
  EXPECT_NE(RecordingShare::handed[0].find("https://ads.example/icon.png"), std::string::npos);
}

TEST_F(ShareTest, TheSoundIsMutedUntilTheNextTap) {
  Share::SendByTwitter();
  Share::SendByFacebook();
  EXPECT_TRUE(OSound::Mute());
  // A single tap lifts the mute although two shares asked for it.
  platform->click(10, 10);
  EXPECT_FALSE(OSound::Mute());
  // The tap handler must be gone after its first use. If it stayed, the second click would undo
  // the player's own mute.
  OSound::Mute(true);  // muted by the player later: a further tap leaves it so
  platform->click(10, 10);
  EXPECT_TRUE(OSound::Mute());
}

}  // namespace
