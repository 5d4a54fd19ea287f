#pragma once
// One playing sound. It sends SOUND_COMPLETE on the frame loop when the sound
// has played out (all its loops), never after stop(). Dropping the channel
// does not stop the sound; it only means nobody hears of its end.

#include "runtime/audio/SoundTransform.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(int voice, SoundTransform transform) : voice_(voice), transform_(transform) {}

    void stop();
    bool playing() const { return voice_ != 0; }
    const SoundTransform& soundTransform() const { return transform_; }
    // Changes the volume and panning of the playing sound.
    void soundTransform(const SoundTransform& t);

    int voice() const { return voice_; }

private:
    friend class SoundMixer;
    void ended();

    int voice_;
    SoundTransform transform_;
};

} // namespace rt
