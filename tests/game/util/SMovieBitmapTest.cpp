/*
 * Drives SMovieBitmap tick by tick over the bitmaps of an SBitmapConvert and checks the frame on
 * show, the loop and end callbacks and the sounds tied to frames. A tick adds the speed to a
 * player's position; reaching the frame count wraps it, counts a loop and may end the player
 * without stopping it. The players share one driver, which drops a freed player after a tick.
 * Sounds go through OSound to a recording backend, whose log the tests read.
 */
#include "game/util/SMovieBitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "ClipFixture.h"
#include "../../engine/utils/SoundFixture.h"
#include "game/util/SBitmapConvert.h"

namespace {

const OSoundClass kBeep{"Beep", "beep.ogg"};
const OSoundClass kTune{"Tune", "tune.ogg"};
const OSoundClass kBroken{"Broken", "broken.ogg"};

class SMovieBitmapTest : public EngineFixture {
 protected:
  SMovieBitmapTest() {
    OSound::RegisterEmbedSounds({kBeep, kTune, kBroken});
    backend->log.clear();
  }
  ~SMovieBitmapTest() override {
    // A freed player leaves the shared driver only with a tick, so the extra frame keeps it out of
    // the following test.
    for (auto& p : players) p->Free();
    frame();
  }
  std::shared_ptr<const SBitmapConvert> converter(int frameCount) {
    return std::make_shared<SBitmapConvert>(SquareClip(frameCount));
  }
  std::shared_ptr<SMovieBitmap> player(std::shared_ptr<const SBitmapConvert> c, int loops = 0, double speed = 1,
                                       SMovieBitmap::Callback onLoop = nullptr, SMovieBitmap::Callback onEnd = nullptr,
                                       bool autoRemove = false) {
    // create takes the end callback before the speed and the loop callback last, so the two
    // callbacks swap places compared with this helper.
    auto p = SMovieBitmap::create(c, 0, 0, loops, autoRemove, std::move(onEnd), speed, std::move(onLoop));
    players.push_back(p);
    return p;
  }
  // The index of the frame bitmap on show, -1 for none.
  static int shown(const SMovieBitmap& p, const SBitmapConvert& c) {
    for (size_t i = 0; i < c.iList.size(); ++i)
      if (p.bitmapData() == c.iList[i]) return static_cast<int>(i);
    return -1;
  }
  // The files of the sounds started since the last call, as "beep tune".
  std::string played() {
    std::string out;
    // In "play beep.ogg" the name starts at 5 and ".ogg" at 9, which leaves "beep". Clearing the
    // log afterwards is what limits a call to new sounds.
    for (const auto& line : backend->log)
      if (line.rfind("play ", 0) == 0) out += (out.empty() ? "" : " ") + line.substr(5, line.find(".ogg") - 5);
    backend->log.clear();
    return out;
  }

  // backend is initialised from sound, so sound must stay declared first.
  RecordingSound sound;
  rt::RecordingAudioBackend* backend = sound.backend;
  std::vector<std::shared_ptr<SMovieBitmap>> players;
};

TEST_F(SMovieBitmapTest, TicksAdvanceByTheSpeedWrapLoopAndEnd) {
  struct Case {
    const char* name;
    int frames, loops;
    double speed;
    std::string shown;   // the frame on show after each tick
    std::string events;  // "loop@t", "end@t", "sound@t" (a frame-0 sound)
  };
  const std::vector<Case> cases = {
      {"speed 1: the loop callback comes with frame 0 again; a frame-0 sound waits for a goto", 10, 0, 1,
       "123456789012", "loop@10"},
      // Added up, ten steps of 0.4 make 3.9999999999999996, so frame 4 waits for tick 11.
      {"speed 0.4: two or three ticks a frame, the wrap at 10.0 after 25 ticks", 10, 0, 0.4,
       "00112223334455666778889900011", "sound@1 loop@25 sound@26"},
      {"speed 0.5, one loop: loop then end on tick 8, frame 3 stays, frame 0 on tick 9", 4, 1, 0.5, "0112233301",
       "sound@1 loop@8 end@8 sound@9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto conv = converter(c.frames);
    std::vector<std::string> events;
    int tick = 0;
    auto p = player(
        conv, c.loops, c.speed, [&] { events.push_back("loop@" + std::to_string(tick)); },
        [&] { events.push_back("end@" + std::to_string(tick)); });
    EXPECT_EQ(shown(*p, *conv), 0) << "frame 0 on show at once";
    p->addSoundPlayedOnFrame(kBeep, 0);
    played();
    std::string seen;
    // The length of shown sets the number of ticks, one digit for each, so a case can't have more
    // than ten frames. tick is the variable the callbacks captured; declaring another one here
    // would leave them at 0.
    for (tick = 1; tick <= static_cast<int>(c.shown.size()); ++tick) {
      frame();
      seen += std::to_string(shown(*p, *conv));
      if (!played().empty()) events.push_back("sound@" + std::to_string(tick));
    }
    EXPECT_EQ(seen, c.shown);
    std::string joined;
    for (const auto& e : events) joined += (joined.empty() ? "" : " ") + e;
    EXPECT_EQ(joined, c.events);
    // The fixture keeps the player past this iteration, while its callbacks refer to events and
    // tick, which end with it. Without Free a later tick could call them.
    p->Free();
  }
}

TEST_F(SMovieBitmapTest, EndingCallsBackOnceLeavesTheParentAndKeepsPlaying) {
  auto conv = converter(2);
  int ends = 0;
  auto holder = std::make_shared<rt::Sprite>();
  auto p = player(
      conv, 2, 1, nullptr, [&] { ++ends; }, true);
  holder->addChild(p);
  frames(3);  // wraps on tick 2: one loop left
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(p->parent(), holder.get());
  frames(1);  // the second wrap ends it
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(p->parent(), nullptr);
  EXPECT_TRUE(p->played);
  frames(4);  // later wraps end it again, without the callback
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(shown(*p, *conv), 1);
}

TEST_F(SMovieBitmapTest, GotoAtTheFrameCountWrapsAndCountsALoop) {
  auto conv = converter(4);
  int loops = 0;
  auto p = player(conv, 0, 1, [&] { ++loops; });
  // Frames count from 0, so 4 is one past the last frame and acts as a wrap.
  p->gotoAndStop(4);
  EXPECT_EQ(shown(*p, *conv), 0);
  EXPECT_EQ(p->currentFrame(), 0);
  EXPECT_EQ(loops, 1);
  EXPECT_FALSE(p->played);
  frames(2);
  EXPECT_EQ(shown(*p, *conv), 0) << "a stopped player stays";
  p->gotoAndPlay(2);
  frame();
  EXPECT_EQ(p->currentFrame(), 3);
  EXPECT_EQ(p->totalFrames(), 4);
}

TEST_F(SMovieBitmapTest, FrameSoundsPlayOncePerPassOnThePassesOfTheirCycle) {
  // Two frames at speed 0.5: a pass is four ticks, the wrap on its last.
  auto p = player(converter(2), 0, 0.5);
  p->addSoundPlayedOnFrame(kBeep, 0, 1);
  // The third argument is the cycle: 2 plays on the first pass, skips the second and plays on the
  // third, here on ticks 2 and 10.
  p->addSoundPlayedOnFrame(kTune, 1, 2);
  p->addSoundPlayedOnFrame(kBroken, 0, 0);  // a cycle of 0 never plays
  played();
  std::vector<std::string> perTick;
  for (int t = 1; t <= 12; ++t) {
    frame();
    perTick.push_back(played());
  }
  EXPECT_EQ(perTick, (std::vector<std::string>{"beep", "tune", "", "", "beep", "", "", "", "beep", "tune", "", ""}));
  // play re-arms: the sounds of the position now are due again.
  p->gotoAndPlay(0);
  EXPECT_EQ(played(), "beep");
  OSound::SoundVolume(0);
  frames(4);
  EXPECT_EQ(played(), "") << "through OSound, so its effect volume holds";
}

TEST_F(SMovieBitmapTest, ALoopingSoundStartsOnItsFrameAndFollowsStopAndPlay) {
  auto p = player(converter(4));
  p->addSoundPlayedLoop(kTune, 0, [] { return 0.6; });
  frames(5);  // speed 1 never lands in [0, 1) by ticks
  EXPECT_EQ(played(), "");
  p->gotoAndPlay(0);
  // gotoAndPlay puts the position at 0 itself, which starts the sound. The voice number lets the
  // later checks follow this one sound.
  const auto voices = backend->playingVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(backend->log.back(), "play tune.ogg loops=-1 volume=0.6 pan=0 -> " + std::to_string(voices[0]));
  played();
  frames(8);
  EXPECT_EQ(played(), "") << "started once only";
  OSound::Mute(true);
  EXPECT_EQ(backend->heardVolume(voices[0]), 0) << "the mute reaches it";
  OSound::Mute(false);
  p->stop();
  EXPECT_TRUE(backend->playingVoices().empty());
  p->play();
  EXPECT_EQ(played(), "tune") << "from its beginning again";
  p->Free();
  EXPECT_TRUE(backend->playingVoices().empty());
}

TEST_F(SMovieBitmapTest, FreeDuringATickStopsAtOnceAndLeavesTheDriverAfterIt) {
  auto conv = converter(2);
  std::shared_ptr<SMovieBitmap> second, joined;
  std::shared_ptr<SMovieBitmap> first;
  // first is filled in before any tick runs, so the callback can use it. The players advance in
  // order of creation: on tick 2 first wraps from frame 1, and second, freed in time, stays on 1
  // instead of wrapping to 0.
  first = player(conv, 0, 1, [&] {
    first->Free();
    second->Free();
    joined = player(conv);  // joins during the tick and advances in it
  });
  second = player(conv);
  auto holder = std::make_shared<rt::Sprite>();
  holder->addChild(second);
  EXPECT_TRUE(SMovieBitmap::DriverRunning());
  frame();  // both on frame 1
  frame();  // first wraps and frees both before second advances
  EXPECT_EQ(shown(*second, *conv), 1);
  EXPECT_FALSE(second->played);
  EXPECT_EQ(shown(*joined, *conv), 1);
  EXPECT_EQ(SMovieBitmap::DriverPlayers(), 1u);
  EXPECT_EQ(second->parent(), holder.get()) << "Free leaves the display list alone";

  joined->Free();  // between ticks: it leaves after the next one
  EXPECT_EQ(SMovieBitmap::DriverPlayers(), 1u);
  // The tick that removes the freed player no longer advances it, and with none left the driver
  // stops.
  frame();
  EXPECT_EQ(shown(*joined, *conv), 1);
  EXPECT_EQ(SMovieBitmap::DriverPlayers(), 0u);
  EXPECT_FALSE(SMovieBitmap::DriverRunning());
}

TEST_F(SMovieBitmapTest, PlayersOfOneConverterShareItsBitmapsAndNoneDisposesOfThem) {
  auto conv = converter(3);
  auto a = player(conv), b = player(conv);
  a->x(5);
  frame();
  EXPECT_EQ(a->bitmapData(), conv->iList[1]);
  EXPECT_EQ(b->bitmapData(), conv->iList[1]);
  a->Free();
  b->Free();
  a.reset();
  b.reset();
  // The fixture's own references must go too, or the players would still be alive at the check.
  players.clear();
  frame();
  for (const auto& bitmap : conv->iList) EXPECT_FALSE(bitmap->disposed());
}

TEST_F(SMovieBitmapTest, APlayerWithoutFramesShowsNothingAndNeverJoins) {
  auto p = player(std::make_shared<SBitmapConvert>(nullptr));
  EXPECT_EQ(p->bitmapData(), nullptr);
  EXPECT_EQ(SMovieBitmap::DriverPlayers(), 0u);
  EXPECT_FALSE(SMovieBitmap::DriverRunning());
  // With no frames there is nothing to wrap to, so the goto must leave the player empty.
  p->gotoAndPlay(3);
  EXPECT_EQ(p->bitmapData(), nullptr);
}

TEST_F(SMovieBitmapTest, APlayerStandsAtItsPositionPlusTheConverterOffset) {
  // The rectangle at (4, 6) less the border of 2 puts iSize at (2, 4), which is added to (100,
  // 50).
  auto conv = std::make_shared<SBitmapConvert>(RectClip({{4, 6, 10, 10}}), 2);
  auto p = SMovieBitmap::create(conv, 100, 50);
  // Added by hand, since this player bypasses the helper and the destructor still has to free it.
  players.push_back(p);
  EXPECT_DOUBLE_EQ(p->x(), 102);
  EXPECT_DOUBLE_EQ(p->y(), 54);
}

}  // namespace
