#pragma once
// The runtime's audio state: the back end in use and the global volume that
// scales every sound, those already playing included (0 mutes everything,
// 1 is full volume).
//
// The back end is chosen at first use: SDL2_mixer when an audio device opens,
// the silent one otherwise. Tests install a RecordingAudioBackend.

#include <memory>
#include <unordered_map>

#include "runtime/audio/AudioBackend.h"
#include "runtime/audio/SoundTransform.h"

namespace rt {

class SoundChannel;

class SoundMixer {
public:
    static AudioBackend& backend();
    // Replaces the back end; sounds made on the previous one stop playing and must be made again.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    // SDL2_mixer, or the silent back end when no device opens.
    static std::unique_ptr<AudioBackend> openDefaultBackend();
    // Changes once per setBackend, so sounds can tell their clips are stale.
    static unsigned generation();

    static SoundTransform soundTransform();
    static void soundTransform(const SoundTransform& t);
    static void stopAll();

    // A channel that wants to hear of its voice's end.
    static void track(const std::shared_ptr<SoundChannel>& channel);

private:
    static void startPump();
    static void deliverEnded();
};

} // namespace rt
