/*
 * Checks the music playlist, volumes, mute and effects of OSound against a back end that records
 * what it is asked to play. PlayMusic only requests a load, and the track starts in a later frame,
 * so tests run frames() before they look at what is heard. The state of OSound is static and
 * outlives a test; RecordingSound resets it on install and at the end. Evidence comes from the
 * back end's log and its list of playing voices.
 */
#include "engine/utils/OSound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "engine/utils/OTrace.h"
#include "runtime/core/Clock.h"
#include "runtime/core/VirtualClock.h"

namespace {

class OSoundTest : public ::testing::Test {
 protected:
  // Table tests call this again for each case, to start from a reset playlist, index and volume.
  // install() replaces the back end, so the raw pointer has to be fetched again each time.
  void SetUp() override {
    rt::setClock(clock);
    sound.install();
    backend = sound.backend;
  }
  // Takes this test's clock out of global use, so later tests do not run on it.
  void TearDown() override { rt::setClock(nullptr); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Time moves before the frame runs, so the frame already sees the new time.
      clock->advance(16);
      rt::FrameLoop::instance().runFrame();
    }
  }
  // The file of the sound that started last of those heard now, "" for none.
  std::string music() const { return backend->fileOf(musicVoice()); }
  // 0 stands for no voice, and music() relies on fileOf(0) giving an empty name.
  int musicVoice() const {
    auto voices = backend->playingVoices();
    return voices.empty() ? 0 : voices.back();
  }
  // Paths of the music files opened so far, in order, taken from the log lines that begin with
  // "stream ", which is 7 characters long.
  std::vector<std::string> streamed() const {
    std::vector<std::string> out;
    for (const auto& line : backend->log)
      if (line.rfind("stream ", 0) == 0) out.push_back(line.substr(7));
    return out;
  }
  void playList(const std::vector<std::string>& paths) {
    OSound::PlayListClear();
    for (const auto& p : paths) OSound::PlayListAdd(p);
  }

  std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
  RecordingSound sound;
  rt::RecordingAudioBackend* backend = nullptr;
  OTrace::Capture trace;
};

TEST_F(OSoundTest, PlayListIndexDecidesWhichEntryEachPlayMusicStarts) {
  // Steps: "+path" adds, "P" is PlayMusic followed by a frame (and records
  // what is heard), "V0" / "V1" set the music volume, also followed by a frame.
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> heard;
  };
  // The index of the next entry is settled by the play before it, not when it is needed. With only
  // tune in the list the first play wraps the index back to 0, so after beep is added the next
  // play gives tune once more and the one after it gives beep.
  const std::vector<Case> cases = {
      {"one entry loads again each time", {"+tune.ogg", "P", "P"}, {"tune.ogg", "tune.ogg"}},
      {"three entries in turn, then wrap",
       {"+tune.ogg", "+beep.ogg", "+broken.ogg", "P", "P", "P", "P"},
       {"tune.ogg", "beep.ogg", "broken.ogg", "tune.ogg"}},
      {"an entry added while playing comes second",
       {"+tune.ogg", "P", "+beep.ogg", "P", "P"},
       {"tune.ogg", "tune.ogg", "beep.ogg"}},
      {"volume 0 plays nothing; back to 1 loads the successor", {"V0", "+tune.ogg", "P", "V1"}, {"", "", "tune.ogg"}},
      {"volume to 0 stops, to 1 loads the next entry",
       {"+tune.ogg", "+beep.ogg", "P", "V0", "V1"},
       {"tune.ogg", "", "beep.ogg"}},
      {"an empty list plays nothing", {"P"}, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::vector<std::string> heard;
    for (const auto& step : c.steps) {
      // Adding an entry runs no frame and records nothing, so heard has one item for each P or V
      // step.
      if (step[0] == '+') {
        OSound::PlayListAdd(step.substr(1));
        continue;
      }
      if (step == "P") {
        OSound::PlayMusic();
        EXPECT_EQ(music(), "") << "a load never completes inside PlayMusic";
      } else {
        OSound::MusicVolume(step == "V0" ? 0 : 1);
      }
      frames(1);
      heard.push_back(music());
    }
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(OSoundTest, EachPlayMusicStartsItsTrackFromTheBeginningAtTheMusicVolume) {
  OSound::MusicVolume(0.4);
  playList({"tune.ogg"});
  OSound::PlayMusic();
  frames(1);
  const int first = musicVoice();
  OSound::PlayMusic();
  EXPECT_FALSE(backend->playingVoices().size()) << "the playing track stops at once";
  frames(1);
  // A different voice shows that the track was started anew and not carried on.
  EXPECT_NE(musicVoice(), first);
  EXPECT_DOUBLE_EQ(backend->heardVolume(musicVoice()), 0.4);
  EXPECT_EQ(backend->log.back(), "play tune.ogg loops=0 volume=0.4 pan=0 -> " + std::to_string(musicVoice()));
}

TEST_F(OSoundTest, StopRightAfterPlayStillLetsTheTrackStartWhenItsLoadCompletes) {
  playList({"tune.ogg"});
  OSound::PlayMusic();
  OSound::StopMusic();
  // Nothing has started yet, so there is nothing playing to stop, and the load under way is not
  // cancelled by the call.
  EXPECT_FALSE(OSound::MusicPlaying());
  frames(1);
  EXPECT_EQ(music(), "tune.ogg");
  EXPECT_TRUE(OSound::MusicPlaying());
}

TEST_F(OSoundTest, ASupersededLoadNeverStarts) {
  playList({"tune.ogg", "beep.ogg"});
  OSound::PlayMusic();  // tune
  OSound::PlayMusic();  // beep supersedes it
  // One frame is enough for a load; the others give the first track time to turn up if it had not
  // been dropped.
  frames(3);
  // The file of the superseded track is not even opened.
  EXPECT_EQ(streamed(), (std::vector<std::string>{"beep.ogg"}));
  ASSERT_EQ(backend->playingVoices().size(), 1u);
  EXPECT_EQ(music(), "beep.ogg");
}

TEST_F(OSoundTest, AFailingEntryIsDroppedAndPlayMovesOn) {
  struct Case {
    const char* name;
    std::vector<std::string> list;
    int plays;  // PlayMusic calls, a frame after each
    std::string heard;
    std::vector<std::string> listAfter;
  };
  // The first case step by step: the second play requests missing.mp3 at index 1 and moves the
  // index on to 2. When the load fails the entry is removed, beep.ogg slides down to 1, and index
  // 2 now means broken.ogg, so beep.ogg is passed over.
  const std::vector<Case> cases = {
      {"a middle entry: the one two places after it plays",
       {"tune.ogg", "missing.mp3", "beep.ogg", "broken.ogg"},
       2,
       "broken.ogg",
       {"tune.ogg", "beep.ogg", "broken.ogg"}},
      {"the last entry: play wraps to the first",
       {"tune.ogg", "beep.ogg", "missing.mp3"},
       3,
       "tune.ogg",
       {"tune.ogg", "beep.ogg"}},
      {"the first entry", {"missing.mp3", "tune.ogg", "beep.ogg"}, 1, "beep.ogg", {"tune.ogg", "beep.ogg"}},
      {"only missing files end in silence", {"missing.mp3", "gone.mp3"}, 1, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    playList(c.list);
    for (int i = 0; i < c.plays; ++i) {
      OSound::PlayMusic();
      frames(1);
    }
    frames(3);  // the failure, then the next entry's load
    EXPECT_EQ(music(), c.heard);
    // Only the failed entries leave the list; those that were passed over stay in it.
    EXPECT_EQ(OSound::PlayList(), c.listAfter);
    if (c.listAfter.empty()) {
      EXPECT_EQ(OSound::PlayListIndex(), -1);
    }
    EXPECT_TRUE(trace.contains("missing.mp3"));
  }
}

TEST_F(OSoundTest, ATrackThatEndsStartsAgainAtTheMusicVolumeOfThatMoment) {
  playList({"tune.ogg"});
  OSound::PlayMusic();
  frames(1);
  const int first = musicVoice();
  OSound::MusicVolume(0.7);
  EXPECT_DOUBLE_EQ(backend->heardVolume(first), 0.7) << "the playing channel follows the volume";
  backend->end(first);
  // The restart comes from the frame loop and not from within end(), so frames have to pass first.
  frames(2);
  const int again = musicVoice();
  ASSERT_NE(again, first);
  EXPECT_EQ(backend->fileOf(again), "tune.ogg");
  EXPECT_DOUBLE_EQ(backend->heardVolume(again), 0.7);
  EXPECT_EQ(streamed().size(), 1u) << "the same track object plays again";

  OSound::StopMusic();
  EXPECT_TRUE(backend->playingVoices().empty());
  // StopMusic must not be taken for the natural end of a track, which would start it again.
  frames(2);
  EXPECT_TRUE(backend->playingVoices().empty()) << "a stopped track does not come back";
}

TEST_F(OSoundTest, MuteReachesSoundsAlreadyPlayingAndLeavesTheVolumesAlone) {
  OSound::RegisterEmbedSounds({{"Beep", "beep.ogg"}});
  playList({"tune.ogg"});
  OSound::PlayMusic();
  frames(1);
  const int track = musicVoice();
  ASSERT_TRUE(OSound::PlaySound({"Beep", ""}));
  const int effect = musicVoice();
  ASSERT_NE(effect, track);

  OSound::Mute(true);
  EXPECT_TRUE(OSound::Mute());
  EXPECT_EQ(backend->heardVolume(track), 0);
  EXPECT_EQ(backend->heardVolume(effect), 0);
  // No volume was set in this test, so 0.5 and 0.3 are the values OSound has after a reset. Mute
  // works on the mixer and does not touch them.
  EXPECT_DOUBLE_EQ(OSound::SoundVolume(), 0.5);
  EXPECT_DOUBLE_EQ(OSound::MusicVolume(), 0.3);

  // Mute() reads the mixer's volume, so a volume above 0 set directly on the mixer ends the mute.
  // Mute(false) then sets that volume to 1 and does not keep the 0.25.
  rt::SoundMixer::soundTransform({0.25, 0});
  EXPECT_FALSE(OSound::Mute());
  OSound::Mute(false);
  EXPECT_DOUBLE_EQ(rt::SoundMixer::soundTransform().volume, 1) << "unmuting gives full volume";
  EXPECT_DOUBLE_EQ(backend->heardVolume(track), 0.3);
  EXPECT_DOUBLE_EQ(backend->heardVolume(effect), 0.5);
}

// Registering decodes nothing; DecodeSounds decodes a few files at a time
// in the order of registration, skipping those a play has decoded already.
TEST_F(OSoundTest, SoundsAreDecodedAFewAtATimeOrAtTheirFirstPlay) {
  const OSoundClass beep{"Beep", "beep.ogg"}, tune{"Tune", "tune.ogg"}, broken{"Broken", "broken.ogg"};
  backend->log.clear();
  OSound::RegisterEmbedSounds({beep, tune, broken});
  EXPECT_TRUE(backend->log.empty());
  ASSERT_TRUE(OSound::PlaySound(tune));
  // tune is decoded already and does not use up the limit of 1, so beep is decoded; false says
  // that broken still waits. The next call decodes broken and returns true, and the last finds
  // nothing to do and logs nothing.
  EXPECT_FALSE(OSound::DecodeSounds(1));
  EXPECT_TRUE(OSound::DecodeSounds(5));
  EXPECT_TRUE(OSound::DecodeSounds(5));
  // The four lines are the decoding of tune, its play at index 1, and the decoding of beep and of
  // broken.
  ASSERT_EQ(backend->log.size(), 4u);
  EXPECT_EQ(backend->log[0], "effect tune.ogg");
  EXPECT_EQ(backend->log[2], "effect beep.ogg");
  EXPECT_EQ(backend->log[3], "effect broken.ogg");
  EXPECT_TRUE(OSound::PlaySound(beep));
}

// A reset is a fresh start for the mixer's mute too.
TEST_F(OSoundTest, ResetUnmutes) {
  OSound::RegisterEmbedSounds({{"Beep", "beep.ogg"}});
  OSound::Mute(true);
  OSound::Reset();
  EXPECT_FALSE(OSound::Mute());
  EXPECT_DOUBLE_EQ(rt::SoundMixer::soundTransform().volume, 1);
  EXPECT_FALSE(OSound::PlaySound({"Beep", ""})) << "the classes are gone";
}

TEST_F(OSoundTest, EffectsPlayOnlyWhenRegisteredWithASoundAndTheVolumeAboveZero) {
  const OSoundClass beep{"Beep", "beep.ogg"}, tune{"Tune", "tune.ogg"}, lost{"Lost", "lost.ogg"};
  EXPECT_FALSE(OSound::PlaySound(beep)) << "before registration";
  // A class whose file cannot be found does not make the registration fail; it is only named in
  // the trace.
  EXPECT_TRUE(OSound::RegisterEmbedSounds({beep, lost}));
  EXPECT_TRUE(trace.contains("Lost"));
  OSound::SoundVolume(0.8);
  backend->log.clear();
  EXPECT_TRUE(OSound::PlaySound(beep, -1));
  EXPECT_TRUE(OSound::PlaySound(beep, 0.5)) << "effects overlap";
  EXPECT_EQ(backend->log, (std::vector<std::string>{"effect beep.ogg",  // decoded at its first play
                                                    "play beep.ogg loops=0 volume=0.8 pan=-1 -> 1",
                                                    "play beep.ogg loops=0 volume=0.8 pan=0.5 -> 2"}));
  EXPECT_FALSE(OSound::PlaySound(lost)) << "a class without a sound";
  EXPECT_FALSE(OSound::PlaySound(tune)) << "a class never registered";

  // A new call replaces the list that indexes refer to but keeps the earlier classes by name. That
  // list now holds tune alone, so index 7 comes down to 0.
  OSound::RegisterEmbedSounds({tune});
  EXPECT_TRUE(OSound::PlaySound(beep)) << "classes of earlier calls stay playable";
  EXPECT_TRUE(OSound::PlaySoundInd(7));
  EXPECT_EQ(backend->fileOf(musicVoice()), "tune.ogg") << "the index is clamped to the last list";
  EXPECT_TRUE(OSound::PlaySoundRandom());

  OSound::SoundVolume(0);
  // At volume 0 a play returns false before it reaches the back end, so the log must stay empty.
  backend->log.clear();
  EXPECT_FALSE(OSound::PlaySound(beep));
  EXPECT_FALSE(OSound::PlaySoundInd(0));
  EXPECT_FALSE(OSound::PlaySoundRandom());
  EXPECT_TRUE(backend->log.empty());
}

}  // namespace
