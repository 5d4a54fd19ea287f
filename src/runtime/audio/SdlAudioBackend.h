#pragma once
// Sound through SDL2_mixer: effects are decoded chunks on mixer channels,
// music is one streamed track. The mixer reports ended channels and the
// ended track on its own thread; they wait here until takeEnded().

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace rt {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; nullptr, with the reason in *error, when there is none.
    static std::unique_ptr<SdlAudioBackend> open(std::string* error);
    ~SdlAudioBackend() override;

    std::string name() const override { return "sdl"; }
    int loadEffect(const std::filesystem::path& file, std::string* error) override;
    int openStream(const std::filesystem::path& file, std::string* error) override;
    void release(int clip) override;
    int play(int clip, int loops, double volume, double pan) override;
    void stop(int voice) override;
    void adjust(int voice, double volume, double pan) override;
    bool playing(int voice) const override;
    void masterVolume(double volume) override;
    std::vector<int> takeEnded() override;

private:
    SdlAudioBackend() = default;
    static void channelDone(int channel);
    static void musicDone();

    struct Clip {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    struct Voice {
        int clip = 0;
        int channel = -1; // -1: the music stream
        double volume = 1;
        double pan = 0;
    };
    void apply(const Voice& v) const;
    int freeChannel();
    void forget(int voice); // the voice will not be reported when its channel ends

    std::map<int, Clip> clips_;
    std::map<int, Voice> voices_;
    int nextClip_ = 0;
    int nextVoice_ = 0;
    double master_ = 1;

    // Shared with the mixer's thread.
    mutable std::mutex mutex_;
    std::vector<int> channelVoice_; // voice per mixer channel, 0 when free
    int musicVoice_ = 0;
    std::vector<int> ended_;
};

} // namespace rt
