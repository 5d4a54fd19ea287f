/*
 * Keeps clips and voices in maps without playing anything. Loading checks that the file opens,
 * play() adds a voice, and stop() or release() removes voices unreported. No time is tracked, so
 * takeEnded() itself finishes the effects with a limited loop count and returns them.
 */
#include "runtime/audio/SilentAudioBackend.h"

#include <fstream>
#include <iterator>

namespace rt {

int SilentAudioBackend::open(const std::filesystem::path& file, bool stream, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    // Directories are tested separately because on some platforms opening one for reading
    // succeeds.
    if (!in || std::filesystem::is_directory(file)) {
        if (error) *error = "cannot open " + file.string();
        return 0;
    }
    const int id = ++nextClip_;
    clips_[id] = Clip{file, stream};
    return id;
}

int SilentAudioBackend::loadEffect(const std::filesystem::path& file, std::string* error) {
    return open(file, false, error);
}

int SilentAudioBackend::openStream(const std::filesystem::path& file, std::string* error) {
    return open(file, true, error);
}

void SilentAudioBackend::release(int clip) {
    clips_.erase(clip);
    std::erase_if(voices_, [clip](const auto& v) { return v.second.clip == clip; });
}

int SilentAudioBackend::play(int clip, int loops, double volume, double pan) {
    auto c = clips_.find(clip);
    if (c == clips_.end()) return 0;
    if (c->second.stream) {
        // The earlier stream's voice is erased without entering ended_, so it goes unreported;
        // effects play on.
        std::erase_if(voices_, [this](const auto& v) {
            auto vc = clips_.find(v.second.clip);
            return vc != clips_.end() && vc->second.stream;
        });
    }
    const int id = ++nextVoice_;
    voices_[id] = Voice{clip, loops, volume, pan};
    return id;
}

void SilentAudioBackend::stop(int voice) { voices_.erase(voice); }

void SilentAudioBackend::adjust(int voice, double volume, double pan) {
    auto v = voices_.find(voice);
    if (v == voices_.end()) return;
    v->second.volume = volume;
    v->second.pan = pan;
}

bool SilentAudioBackend::playing(int voice) const { return voices_.count(voice) != 0; }

std::vector<int> SilentAudioBackend::takeEnded() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        auto c = clips_.find(it->second.clip);
        // The size of the count does not matter: an effect with loops 0 and one with loops 5 both
        // end here, while streams and negative loops stay.
        if (c != clips_.end() && !c->second.stream && it->second.loops >= 0) {
            ended_.push_back(it->first);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    return takeReported();
}

std::vector<int> SilentAudioBackend::takeReported() {
    std::vector<int> out;
    // The swap leaves ended_ empty, so an ended voice is handed over once.
    out.swap(ended_);
    return out;
}

} // namespace rt
