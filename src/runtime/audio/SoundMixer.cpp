/*
 * Keeps one process-wide audio state and turns the ends of voices into channel events. A frame
 * listener asks the back end which voices ended, takes them out of the channel map and posts a
 * closure that calls ended() on the next frame. Installing a back end starts that listener, and
 * backend() installs the default one at first use. Channels are held weakly, so the map does not
 * prolong their lives.
 */
#include "runtime/audio/SoundMixer.h"

#include <cstdio>
#include <string>

#include "runtime/audio/SdlAudioBackend.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/FrameLoop.h"

namespace rt {

namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    unsigned generation = 1;
    SoundTransform transform;
    std::unordered_map<int, std::weak_ptr<SoundChannel>> channels; // by voice
    std::shared_ptr<EventDispatcher> pump;
};

State& state() {
    static State s;
    return s;
}

} // namespace

std::unique_ptr<AudioBackend> SoundMixer::openDefaultBackend() {
    std::string error;
    if (auto sdl = SdlAudioBackend::open(&error)) return sdl;
    std::fprintf(stderr, "gnawbright: %s; playing without sound\n", error.c_str());
    return std::make_unique<SilentAudioBackend>();
}

AudioBackend& SoundMixer::backend() {
    State& s = state();
    if (!s.backend) setBackend(openDefaultBackend());
    return *s.backend;
}

void SoundMixer::setBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = state();
    // Channels of the old back end end silently; their voices mean nothing to the new one.
    for (auto& [voice, weak] : s.channels)
        if (auto c = weak.lock()) c->voice_ = 0;
    s.channels.clear();
    s.backend.reset(); // close the old device before a new one opens
    s.backend = std::move(backend);
    ++s.generation;
    if (s.backend) s.backend->masterVolume(s.transform.volume);
    startPump();
}

void SoundMixer::startPump() {
    State& s = state();
    // The pump stays when the back end is replaced; a second one would ask for ended voices twice
    // a frame.
    if (s.pump) return;
    s.pump = std::make_shared<EventDispatcher>();
    s.pump->addEventListener(Event::ENTER_FRAME, [](Event&) { SoundMixer::deliverEnded(); });
}

// Once per frame: voices that ended become SOUND_COMPLETE at the start of the next frame.
void SoundMixer::deliverEnded() {
    State& s = state();
    if (!s.backend) return;
    for (int voice : s.backend->takeEnded()) {
        auto it = s.channels.find(voice);
        if (it == s.channels.end()) continue;
        std::weak_ptr<SoundChannel> channel = it->second;
        s.channels.erase(it);
        post([channel, voice] {
            // The voice is compared again because stop() or setBackend() may have zeroed it since
            // the post.
            if (auto c = channel.lock(); c && c->voice() == voice) c->ended();
        });
    }
    std::erase_if(s.channels, [](const auto& entry) { return entry.second.expired(); });
}

unsigned SoundMixer::generation() { return state().generation; }

SoundTransform SoundMixer::soundTransform() { return state().transform; }

void SoundMixer::soundTransform(const SoundTransform& t) {
    state().transform = t;
    // The transform is stored first because backend() may have to install a back end here, and
    // setBackend() reads the stored volume. The panning is not passed on.
    backend().masterVolume(t.volume);
}

void SoundMixer::stopAll() {
    State& s = state();
    auto channels = s.channels;
    for (auto& [voice, weak] : channels)
        if (auto c = weak.lock()) c->stop();
}

void SoundMixer::track(const std::shared_ptr<SoundChannel>& channel) {
    if (channel && channel->playing()) state().channels[channel->voice()] = channel;
}

} // namespace rt
