#pragma once
// The back end for a machine without an audio device: it checks that files
// exist and keeps the voices' state, but makes no sound. An effect ends on
// the next takeEnded(), so nothing piles up; music and endless loops play
// until stopped, since nothing tells how long they would have lasted.

#include <map>
#include <string>

#include "runtime/audio/AudioBackend.h"

namespace rt {

class SilentAudioBackend : public AudioBackend {
public:
    std::string name() const override { return "silent"; }
    int loadEffect(const std::filesystem::path& file, std::string* error) override;
    int openStream(const std::filesystem::path& file, std::string* error) override;
    void release(int clip) override;
    int play(int clip, int loops, double volume, double pan) override;
    void stop(int voice) override;
    void adjust(int voice, double volume, double pan) override;
    bool playing(int voice) const override;
    void masterVolume(double volume) override { master_ = volume; }
    std::vector<int> takeEnded() override;

protected:
    struct Clip {
        std::filesystem::path file;
        bool stream = false;
    };
    struct Voice {
        int clip = 0;
        int loops = 0;
        double volume = 1;
        double pan = 0;
    };
    int open(const std::filesystem::path& file, bool stream, std::string* error);
    // The voices in ended_, emptied.
    std::vector<int> takeReported();

    std::map<int, Clip> clips_;
    std::map<int, Voice> voices_; // the voices playing now
    std::vector<int> ended_;
    double master_ = 1;
    int nextClip_ = 0;
    int nextVoice_ = 0;
};

} // namespace rt
