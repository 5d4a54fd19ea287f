/*
 * Checks sounds, channels and the mixer against a backend that records what it is asked, so a test
 * can read the calls back and end a voice by hand instead of waiting for audio. Music is loaded
 * with a request that reports by event on a later frame, while effects are made at once and throw
 * on failure. Both give channels whose voice number leads to the backend's record. The last test
 * takes the silent backend by itself, without mixer or frames.
 */
#include "runtime/audio/Sound.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/RecordingAudioBackend.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/IOErrorEvent.h"

namespace {

using rt::Sound;
using rt::SoundChannel;
using rt::SoundMixer;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::FrameLoop::instance().clearPosted();
        rt::AssetFiles::instance().root(GNAW_TEST_DATA "/sounds");
        auto b = std::make_unique<rt::RecordingAudioBackend>();
        // The mixer owns the backend and the fixture only borrows it: the pointer is good until
        // TearDown installs another one.
        backend = b.get();
        SoundMixer::setBackend(std::move(b));
        SoundMixer::soundTransform({1, 0});
        // Lines written while the backend was being set up are dropped, so a test can compare the
        // whole log.
        backend->log.clear();
    }
    void TearDown() override {
        // The mixer's volume and the asset root are shared by the whole process, so a test that
        // fails while muted must not pass its state on.
        SoundMixer::soundTransform({1, 0});
        SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
        rt::FrameLoop::instance().clearPosted();
        rt::AssetFiles::instance().root(rt::AssetFiles::defaultRoot());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt::FrameLoop::instance().runFrame();
    }
    // A music track whose load reports into the log as "<name> complete" or "<name> error".
    std::shared_ptr<Sound> track(const std::string& name) {
        auto s = std::make_shared<Sound>();
        // The name is copied because the listener outlives this call; `this` may be captured raw
        // since the tracks are locals of a test and go before the fixture.
        s->addEventListener(rt::Event::COMPLETE, [this, name](rt::Event&) { log.push_back(name + " complete"); });
        s->addEventListener(rt::IOErrorEvent::IO_ERROR, [this, name](rt::Event& e) {
            log.push_back(name + " error");
            // The cast relies on IO_ERROR being dispatched with an IOErrorEvent.
            lastError = static_cast<rt::IOErrorEvent&>(e).text;
        });
        return s;
    }
    size_t plays() const {
        size_t n = 0;
        for (const auto& line : backend->log) n += line.rfind("play ", 0) == 0;
        return n;
    }

    rt::RecordingAudioBackend* backend = nullptr;
    std::vector<std::string> log;
    std::string lastError;
};

TEST_F(SoundTest, MusicLoadReportsOnALaterFrameNeverInsideTheCall) {
    auto music = track("tune");
    music->load("tune.ogg");
    // Until a frame runs the sound is in between: loading, not loaded, and nobody has been told.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(music->loading());
    EXPECT_FALSE(music->loaded());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"tune complete"}));
    EXPECT_TRUE(music->loaded());
    auto channel = music->play(0, {0.3, 0});
    ASSERT_TRUE(channel);
    EXPECT_EQ(backend->fileOf(channel->voice()), "tune.ogg");
}

TEST_F(SoundTest, MusicThatCannotBeLoadedReportsAnErrorLaterThatNamesIt) {
    // One file does not exist; the other path leads to a real file but climbs out of the asset
    // root. Both must fail by event, unlike Sound::fromAsset, which throws.
    for (const char* path : {"missing.mp3", "../sounds/tune.ogg"}) {
        SCOPED_TRACE(path);
        log.clear();
        auto music = track("m");
        music->load(path);
        EXPECT_TRUE(log.empty());
        frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"m error"}));
        EXPECT_NE(lastError.find(path), std::string::npos) << lastError;
        // A sound whose load failed gives no channel, so callers have to test the result of
        // play().
        EXPECT_FALSE(music->play());
    }
}

TEST_F(SoundTest, ASupersededLoadNeverOpensNorStarts) {
    // A new load on the same sound, and close(), cancel the pending one.
    auto music = track("music");
    music->load("beep.ogg");
    music->load("tune.ogg");
    auto other = track("other");
    other->load("beep.ogg");
    other->close();
    // The second frame gives a cancelled load the chance to show up late.
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"music complete"}));
    EXPECT_EQ(music->url(), "tune.ogg");
    // The whole log is compared: neither request for beep.ogg may have reached the backend, not
    // even to open the file.
    EXPECT_EQ(backend->log, (std::vector<std::string>{"stream tune.ogg"}));

    // The music facade's way: the old track object loses its listener and is never played.
    auto first = std::make_shared<Sound>();
    auto second = std::make_shared<Sound>();
    auto playOnLoad = [](const std::shared_ptr<Sound>& s) {
        // The raw pointer keeps the sound from owning itself through its own listener; both sounds
        // live to the end of the test. The key returned here is what removes the lambda later.
        return s->addEventListener(rt::Event::COMPLETE, [raw = s.get()](rt::Event&) { raw->play(); });
    };
    auto firstKey = playOnLoad(first);
    first->load("beep.ogg");
    // The first load is not cancelled here. It loses only the listener that would have played it.
    first->removeEventListener(rt::Event::COMPLETE, firstKey);
    playOnLoad(second);
    second->load("tune.ogg");
    frames(1);
    ASSERT_EQ(backend->playingVoices().size(), 1u);
    EXPECT_EQ(backend->fileOf(backend->playingVoices()[0]), "tune.ogg");
}

TEST_F(SoundTest, EffectsPlayManyAtOnceWithTheirVolumePanningAndLoops) {
    auto beep = Sound::fromAsset("beep.ogg");
    auto a = beep->play(0, {0.5, -1});
    auto b = beep->play(2, {1, 0.25});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->voice(), b->voice());
    EXPECT_EQ(backend->playingVoices().size(), 2u);
    // The last line belongs to `b`, the later call, and shows its loops, volume and pan reaching
    // the backend unchanged.
    EXPECT_EQ(backend->log.back(), "play beep.ogg loops=2 volume=1 pan=0.25 -> " + std::to_string(b->voice()));
    b->soundTransform({0.2, 0});
    // The mixer stands at 1, so the channel's 0.2 is heard as it is.
    EXPECT_DOUBLE_EQ(backend->heardVolume(b->voice()), 0.2);
}

TEST_F(SoundTest, AnEffectThatCannotBeMadeThrows) {
    EXPECT_THROW(Sound::fromAsset("missing.ogg"), std::runtime_error);
    // This file exists, so it is the path leaving the root that is refused, with an error type of
    // its own.
    EXPECT_THROW(Sound::fromAsset("../sounds/beep.ogg"), rt::AssetPathError);
}

TEST_F(SoundTest, ChannelEndIsDeliveredOnTheFrameLoopAndNeverAfterStop) {
    auto beep = Sound::fromAsset("beep.ogg");
    auto ended = beep->play();
    auto stopped = beep->play();
    int completes = 0;
    for (auto& c : {ended, stopped})
        c->addEventListener(SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completes; });
    // Plays the part of the device reaching the end of the voice. The channel hears of it when a
    // frame runs, so the count is still 0 below.
    backend->end(ended->voice());
    stopped->stop();
    EXPECT_EQ(completes, 0);
    frames(2);
    // Two listeners were added but one call came: stop() ends a voice without an event.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(ended->playing());
    EXPECT_FALSE(backend->playing(stopped->voice()));
}

TEST_F(SoundTest, MuteSilencesEverySoundAlreadyPlayingAndUnmuteRestoresIt) {
    auto beep = Sound::fromAsset("beep.ogg");
    auto music = track("tune");
    music->load("tune.ogg");
    frames(1);
    auto effect = beep->play(-1, {0.5, 0});
    auto song = music->play(-1, {0.3, 0});
    // What is heard is the channel's volume times the mixer's: 0.5 * 0 and 0.3 * 0 are silent, and
    // a mixer at 1 brings back 0.5 and 0.3.
    SoundMixer::soundTransform({0, 0});
    EXPECT_EQ(backend->heardVolume(effect->voice()), 0);
    EXPECT_EQ(backend->heardVolume(song->voice()), 0);
    EXPECT_EQ(song->soundTransform().volume, 0.3) << "the channel's own volume is kept";
    SoundMixer::soundTransform({1, 0});
    EXPECT_DOUBLE_EQ(backend->heardVolume(effect->voice()), 0.5);
    EXPECT_DOUBLE_EQ(backend->heardVolume(song->voice()), 0.3);
}

TEST_F(SoundTest, ANewMusicTrackEndsThePreviousOneWithoutReportingIt) {
    auto a = track("a"), b = track("b");
    a->load("beep.ogg");
    b->load("tune.ogg");
    // Both tracks finish loading here and may be loaded side by side; it is the second play() that
    // ends the first track.
    frames(1);
    auto first = a->play();
    bool firstCompleted = false;
    first->addEventListener(SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { firstCompleted = true; });
    auto second = b->play();
    frames(2);
    EXPECT_FALSE(backend->playing(first->voice()));
    EXPECT_TRUE(backend->playing(second->voice()));
    EXPECT_FALSE(firstCompleted);
}

TEST(SilentAudioBackendTest, EffectsEndByThemselvesAndMusicPlaysUntilStopped) {
    rt::SilentAudioBackend silent;
    std::string error;
    const int effect = silent.loadEffect(GNAW_TEST_DATA "/sounds/beep.ogg", &error);
    const int stream = silent.openStream(GNAW_TEST_DATA "/sounds/tune.ogg", &error);
    // Ids are never 0 on success, as 0 is how a failed load or open is told.
    ASSERT_TRUE(effect && stream);
    EXPECT_EQ(silent.openStream(GNAW_TEST_DATA "/sounds/none.ogg", &error), 0);
    EXPECT_NE(error.find("none.ogg"), std::string::npos);
    const int once = silent.play(effect, 0, 1, 0);
    const int endless = silent.play(effect, -1, 1, 0);
    const int music = silent.play(stream, -1, 1, 0);
    // The effect without loops counts as ended at once, with no time passing. Neither the effect
    // looping with -1 nor the stream is in the list.
    EXPECT_EQ(silent.takeEnded(), std::vector<int>{once});
    EXPECT_TRUE(silent.playing(endless));
    EXPECT_TRUE(silent.playing(music));
}

} // namespace
