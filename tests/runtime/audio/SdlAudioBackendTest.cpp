/*
 * Plays real Ogg files through the SDL backend and checks that the end of a sound finds its way
 * back to a listener. The fixture installs that backend in the global mixer, points the asset root
 * at the test sounds and empties the queue of posted calls. Each playing test then runs frames
 * until the awaited event arrives, since loads and endings are delivered by the frame loop and not
 * inside the call.
 */
#include "runtime/audio/SdlAudioBackend.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"

namespace {

// Runs on the real mixer. ctest sets SDL_AUDIODRIVER=dummy, whose device
// consumes sound in real time without a sound card.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::SoundMixer::setBackend(nullptr);
        std::string error;
        auto sdl = rt::SdlAudioBackend::open(&error);
        // TearDown still runs after a skip, so the mixer does not stay without a backend.
        if (!sdl) GTEST_SKIP() << "no SDL audio: " << error;
        rt::SoundMixer::setBackend(std::move(sdl));
        rt::AssetFiles::instance().root(GNAW_TEST_DATA "/sounds");
        rt::FrameLoop::instance().clearPosted();
    }
    void TearDown() override {
        rt::SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
        rt::AssetFiles::instance().root(rt::AssetFiles::defaultRoot());
        rt::FrameLoop::instance().clearPosted();
    }
    // Runs frames at about 60 a second until `done` or 5 seconds have passed.
    template <class F>
    bool runUntil(F done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            // Checked after `done`, so a condition met by the last frame counts even when the
            // limit has just passed.
            if (std::chrono::steady_clock::now() > limit) return false;
            rt::FrameLoop::instance().runFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return true;
    }
};

TEST_F(SdlAudioBackendTest, StreamedMusicPlaysToItsEndEvent) {
    auto music = std::make_shared<rt::Sound>();
    std::shared_ptr<rt::SoundChannel> channel;
    bool ended = false;
    // The ASSERT inside leaves only this listener: without a channel `ended` stays false, and the
    // wait below runs to its limit before the test fails.
    music->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) {
        channel = music->play(0, {0.3, 0});
        ASSERT_TRUE(channel);
        channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ended = true; });
    });
    music->load("tune.ogg");
    ASSERT_TRUE(runUntil([&] { return ended; })) << "the track never ended";
    EXPECT_FALSE(channel->playing());
}

TEST_F(SdlAudioBackendTest, EffectsOverlapAndEachReportsItsEnd) {
    auto beep = rt::Sound::fromAsset("beep.ogg");
    int ended = 0;
    auto a = beep->play(0, {0.5, -1});
    auto b = beep->play(1, {0.5, 1});
    ASSERT_TRUE(a && b);
    for (auto& c : {a, b}) c->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++ended; });
    ASSERT_TRUE(runUntil([&] { return ended == 2; }));
}

TEST_F(SdlAudioBackendTest, AStoppedChannelAndAMutedMixerStaySilentAboutEnds) {
    auto beep = rt::Sound::fromAsset("beep.ogg");
    auto stopped = beep->play();
    bool reported = false;
    stopped->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { reported = true; });
    stopped->stop();
    rt::SoundMixer::soundTransform({0, 0});
    auto muted = beep->play();
    bool mutedEnded = false;
    muted->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { mutedEnded = true; });
    // Waiting for the muted effect also gives the stopped one time to report wrongly, which gives
    // the check of `reported` its weight. It is an EXPECT so that the mixer's volume is restored
    // even on failure.
    EXPECT_TRUE(runUntil([&] { return mutedEnded; })) << "a muted effect still plays to its end";
    rt::SoundMixer::soundTransform({1, 0});
    EXPECT_FALSE(reported);
}

TEST_F(SdlAudioBackendTest, FilesThatAreNoSoundFailToDecode) {
    // An effect is decoded as it is made, so the fault comes as an exception and not as an event.
    EXPECT_THROW(rt::Sound::fromAsset("broken.ogg"), std::runtime_error);
}

} // namespace
