#pragma once
// What the sound classes need of an audio device. Clips and voices are small
// integer handles, 0 meaning none. Every call comes from the runtime's one
// thread; a back end that learns of ended voices on another thread keeps them
// until takeEnded() is called.

#include <filesystem>
#include <string>
#include <vector>

namespace rt {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A short name for logs ("sdl", "silent", "recording").
    virtual std::string name() const = 0;

    // Decodes a whole file to play as an effect. 0 on failure, the reason in *error.
    virtual int loadEffect(const std::filesystem::path& file, std::string* error) = 0;
    // Opens a file to stream as music. 0 on failure, the reason in *error.
    virtual int openStream(const std::filesystem::path& file, std::string* error) = 0;
    // Forgets a clip; voices still playing it end without being reported.
    virtual void release(int clip) = 0;

    // Plays a clip from its beginning 1 + loops times (loops < 0: without end)
    // with a volume 0..1 and a panning -1 (left) .. 1 (right). Returns the
    // voice, 0 when none is free. One stream plays at a time: starting a
    // stream ends the one before without reporting it.
    virtual int play(int clip, int loops, double volume, double pan) = 0;
    // Ends a voice without reporting it.
    virtual void stop(int voice) = 0;
    virtual void adjust(int voice, double volume, double pan) = 0;
    virtual bool playing(int voice) const = 0;

    // Scales every voice, those playing now included: 0 mutes, 1 is full volume.
    virtual void masterVolume(double volume) = 0;

    // The voices that ended by themselves since the last call, in order.
    virtual std::vector<int> takeEnded() = 0;
};

} // namespace rt
