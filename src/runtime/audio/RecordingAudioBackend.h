#pragma once
// A back end for tests: silent, it writes every request into a log, and its
// voices play until the test ends them as if they had played out.
//
// Log lines: "effect <file name>", "stream <file name>", "release <clip>",
// "play <file name> loops=<n> volume=<v> pan=<p> -> <voice>", "stop <voice>",
// "adjust <voice> volume=<v> pan=<p>", "master <v>".

#include <string>
#include <vector>

#include "runtime/audio/SilentAudioBackend.h"

namespace rt {

class RecordingAudioBackend : public SilentAudioBackend {
public:
    std::string name() const override { return "recording"; }
    int loadEffect(const std::filesystem::path& file, std::string* error) override;
    int openStream(const std::filesystem::path& file, std::string* error) override;
    void release(int clip) override;
    int play(int clip, int loops, double volume, double pan) override;
    void stop(int voice) override;
    void adjust(int voice, double volume, double pan) override;
    void masterVolume(double volume) override;
    std::vector<int> takeEnded() override { return takeReported(); }

    // Ends a playing voice as if it had played out; it is reported by takeEnded().
    void end(int voice);
    // The volume a playing voice is heard at (its own times the master), -1 when it is not playing.
    double heardVolume(int voice) const;
    // The playing voices, in the order they started.
    std::vector<int> playingVoices() const;
    // The file a playing voice plays ("" when none).
    std::string fileOf(int voice) const;

    std::vector<std::string> log;
};

} // namespace rt
