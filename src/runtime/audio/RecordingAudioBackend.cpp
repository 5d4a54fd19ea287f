/*
 * Logs the requests that change clips, voices or volume and leaves the state itself to the silent
 * base class. The test helpers read that same state, and end() moves a voice to the ended list,
 * from which takeEnded() hands it over without finishing effects by itself.
 */
#include "runtime/audio/RecordingAudioBackend.h"

#include <sstream>

namespace rt {

namespace {
// Stream formatting drops trailing zeros: 0.5 is logged as 0.5 and 1.0 as 1, where std::to_string
// would give 0.500000.
std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

int RecordingAudioBackend::loadEffect(const std::filesystem::path& file, std::string* error) {
    // Logged before the attempt, so a file that fails to open leaves a line too.
    log.push_back("effect " + file.filename().string());
    return SilentAudioBackend::loadEffect(file, error);
}

int RecordingAudioBackend::openStream(const std::filesystem::path& file, std::string* error) {
    log.push_back("stream " + file.filename().string());
    return SilentAudioBackend::openStream(file, error);
}

void RecordingAudioBackend::release(int clip) {
    log.push_back("release " + std::to_string(clip));
    SilentAudioBackend::release(clip);
}

int RecordingAudioBackend::play(int clip, int loops, double volume, double pan) {
    // The base runs first here because the line ends with the voice it returns. An unknown clip is
    // logged as ? with voice 0.
    const int voice = SilentAudioBackend::play(clip, loops, volume, pan);
    auto c = clips_.find(clip);
    log.push_back("play " + (c == clips_.end() ? std::string("?") : c->second.file.filename().string()) +
                  " loops=" + std::to_string(loops) + " volume=" + number(volume) + " pan=" + number(pan) + " -> " +
                  std::to_string(voice));
    return voice;
}

void RecordingAudioBackend::stop(int voice) {
    log.push_back("stop " + std::to_string(voice));
    SilentAudioBackend::stop(voice);
}

void RecordingAudioBackend::adjust(int voice, double volume, double pan) {
    log.push_back("adjust " + std::to_string(voice) + " volume=" + number(volume) + " pan=" + number(pan));
    SilentAudioBackend::adjust(voice, volume, pan);
}

void RecordingAudioBackend::masterVolume(double volume) {
    log.push_back("master " + number(volume));
    SilentAudioBackend::masterVolume(volume);
}

void RecordingAudioBackend::end(int voice) {
    // Only a voice still playing is reported: a second call, or one after stop(), erases nothing
    // and adds nothing.
    if (voices_.erase(voice)) ended_.push_back(voice);
}

double RecordingAudioBackend::heardVolume(int voice) const {
    auto v = voices_.find(voice);
    // A muted voice gives 0, so -1 stays distinct. A volume of 0.5 under a master of 0.5 gives
    // 0.25.
    return v == voices_.end() ? -1 : v->second.volume * master_;
}

std::vector<int> RecordingAudioBackend::playingVoices() const {
    std::vector<int> out;
    // Voice ids only grow and the map is sorted by id, which makes this the starting order.
    for (const auto& [id, v] : voices_) out.push_back(id);
    return out;
}

std::string RecordingAudioBackend::fileOf(int voice) const {
    auto v = voices_.find(voice);
    if (v == voices_.end()) return "";
    auto c = clips_.find(v->second.clip);
    return c == clips_.end() ? "" : c->second.file.filename().string();
}

} // namespace rt
