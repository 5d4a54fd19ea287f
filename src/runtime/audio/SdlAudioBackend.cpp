/*
 * Plays effects on a fixed set of mixer channels and music on the mixer's single stream. play()
 * enters the voice in the tables the callbacks read, sets its volume and then starts it; when the
 * sound ends, a callback puts the voice on the ended list, and takeEnded() later drops it from the
 * playing voices. The voice map is used by the caller's thread alone, while the channel table,
 * music voice and ended list are shared under the mutex.
 */
#include "runtime/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// The mixer's callbacks carry no user data; one back end is open at a time.
SdlAudioBackend* openBackend = nullptr;
constexpr int kChannels = 32;

// Volumes out of range are clamped: 0.5 gives 64 of the mixer's 128, and 1.5 gives 128.
int mixVolume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }
} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    // The callbacks find their back end through one global pointer, so a second one would take
    // over the first one's reports.
    if (openBackend) {
        if (error) *error = "an SDL audio back end is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio");
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("no audio device");
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    Mix_AllocateChannels(kChannels);
    // Sized before the callbacks are installed, since channelDone() ignores channels outside the
    // table.
    backend->channelVoice_.assign(kChannels, 0);
    openBackend = backend.get();
    Mix_ChannelFinished(&SdlAudioBackend::channelDone);
    Mix_HookMusicFinished(&SdlAudioBackend::musicDone);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    {
        // With the voices cleared, ends caused by the halts below have nothing to report. The lock
        // ends with this block because the mixer calls that follow take the mixer's own lock.
        std::lock_guard lock(mutex_);
        std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
        musicVoice_ = 0;
    }
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Freed after the halts, so nothing still plays from the clips, and before the mixer they
    // belong to is closed.
    for (auto& [id, c] : clips_) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
        if (c.music) Mix_FreeMusic(c.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    openBackend = nullptr;
}

void SdlAudioBackend::channelDone(int channel) {
    SdlAudioBackend* self = openBackend;
    if (!self) return;
    std::lock_guard lock(self->mutex_);
    if (channel < 0 || channel >= static_cast<int>(self->channelVoice_.size())) return;
    // A zero entry means the voice was stopped on purpose. An ended voice stays in voices_ until
    // takeEnded(), because the mutex does not cover that map.
    if (int voice = self->channelVoice_[channel]) self->ended_.push_back(voice);
    self->channelVoice_[channel] = 0;
}

void SdlAudioBackend::musicDone() {
    SdlAudioBackend* self = openBackend;
    if (!self) return;
    std::lock_guard lock(self->mutex_);
    if (self->musicVoice_) self->ended_.push_back(self->musicVoice_);
    self->musicVoice_ = 0;
}

int SdlAudioBackend::loadEffect(const std::filesystem::path& file, std::string* error) {
    // The file is opened and closed here rather than by the mixer, which
    // leaves its reader open when the file fails to decode.
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 0) : nullptr;
    // Copied before the file is closed, so that closing it cannot replace the message.
    const std::string why = chunk ? std::string() : Mix_GetError();
    if (in) SDL_RWclose(in);
    if (!chunk) {
        if (error) *error = "cannot decode " + file.string() + ": " + why;
        return 0;
    }
    // Counting up first makes 1 the lowest id and leaves 0 to mean failure.
    const int id = ++nextClip_;
    clips_[id].chunk = chunk;
    return id;
}

int SdlAudioBackend::openStream(const std::filesystem::path& file, std::string* error) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        if (error) *error = "cannot open " + file.string() + ": " + Mix_GetError();
        return 0;
    }
    const int id = ++nextClip_;
    clips_[id].music = music;
    return id;
}

void SdlAudioBackend::release(int clip) {
    auto c = clips_.find(clip);
    if (c == clips_.end()) return;
    // The ids are gathered first because stop() erases from voices_, which would upset a loop over
    // it. The voices must stop before their chunk or music is freed.
    std::vector<int> using_;
    for (const auto& [id, v] : voices_)
        if (v.clip == clip) using_.push_back(id);
    for (int voice : using_) stop(voice);
    if (c->second.chunk) Mix_FreeChunk(c->second.chunk);
    if (c->second.music) Mix_FreeMusic(c->second.music);
    clips_.erase(c);
}

// A channel is free only when the table holds no voice for it and the mixer reports it idle.
// Returns -1 when none qualifies.
int SdlAudioBackend::freeChannel() {
    std::vector<int> voices;
    {
        std::lock_guard lock(mutex_);
        voices = channelVoice_;
    }
    // Asked without the lock: the mixer may hold its own while it waits for ours.
    for (int ch = 0; ch < static_cast<int>(voices.size()); ++ch)
        if (voices[ch] == 0 && !Mix_Playing(ch)) return ch;
    return -1;
}

void SdlAudioBackend::apply(const Voice& v) const {
    const double heard = v.volume * master_;
    // The music stream gets a volume only; its pan is stored but not applied.
    if (v.channel < 0) {
        Mix_VolumeMusic(mixVolume(heard));
        return;
    }
    Mix_Volume(v.channel, mixVolume(heard));
    const double pan = std::clamp(v.pan, -1.0, 1.0);
    // Panning turns down the far side and leaves the near one full: 0.5 gives left 128 and right
    // 255, -1 gives left 255 and right 0.
    const auto left = static_cast<Uint8>(std::lround(255 * (pan > 0 ? 1 - pan : 1.0)));
    const auto right = static_cast<Uint8>(std::lround(255 * (pan < 0 ? 1 + pan : 1.0)));
    Mix_SetPanning(v.channel, left, right);
}

int SdlAudioBackend::play(int clip, int loops, double volume, double pan) {
    auto c = clips_.find(clip);
    if (c == clips_.end()) return 0;
    // Provisional: nextVoice_ moves on only once the sound has started, so a failed start uses up
    // no number.
    const int voice = nextVoice_ + 1;
    Voice v{clip, -1, volume, pan};
    if (c->second.music) {
        // A new track replaces the playing one; its end must not be reported.
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (it->second.channel < 0) {
                forget(it->first);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
        Mix_HaltMusic();
        {
            std::lock_guard lock(mutex_);
            musicVoice_ = voice;
        }
        apply(v);
        // The mixer counts plays, not repeats: 1 plays once, -1 without end.
        if (Mix_PlayMusic(c->second.music, loops < 0 ? -1 : loops + 1) != 0) {
            // The earlier track is already gone by now, so a failed start leaves no music playing.
            forget(voice);
            return 0;
        }
    } else {
        v.channel = freeChannel();
        if (v.channel < 0) return 0;
        {
            // Entered before the start, so that even a very short effect finds its voice when it
            // ends.
            std::lock_guard lock(mutex_);
            channelVoice_[v.channel] = voice;
        }
        apply(v);
        // This call counts repeats, unlike the music one: loops of 2 goes in as 2 here and as 3
        // there, and both play three times.
        if (Mix_PlayChannel(v.channel, c->second.chunk, loops < 0 ? -1 : loops) < 0) {
            forget(voice);
            return 0;
        }
    }
    nextVoice_ = voice;
    voices_[voice] = v;
    return voice;
}

// Clears the shared tables only; the entry in voices_ is the caller's to remove.
void SdlAudioBackend::forget(int voice) {
    std::lock_guard lock(mutex_);
    if (musicVoice_ == voice) musicVoice_ = 0;
    for (int& v : channelVoice_)
        if (v == voice) v = 0;
}

void SdlAudioBackend::stop(int voice) {
    auto v = voices_.find(voice);
    if (v == voices_.end()) return;
    // Kept aside, since erasing the entry invalidates v.
    const int channel = v->second.channel;
    voices_.erase(v);
    // Forget first: halting calls the mixer's callback on this thread.
    forget(voice);
    if (channel < 0)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(channel);
}

void SdlAudioBackend::adjust(int voice, double volume, double pan) {
    auto v = voices_.find(voice);
    if (v == voices_.end()) return;
    v->second.volume = volume;
    v->second.pan = pan;
    apply(v->second);
}

// A voice that has played out still counts as playing until takeEnded() removes it.
bool SdlAudioBackend::playing(int voice) const { return voices_.count(voice) != 0; }

void SdlAudioBackend::masterVolume(double volume) {
    master_ = volume;
    // The voices' own volumes stay unchanged, so setting the master back to 1 restores each level.
    for (const auto& [id, v] : voices_) apply(v);
}

std::vector<int> SdlAudioBackend::takeEnded() {
    std::vector<int> out;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short and empties the list, so an end that arrives afterwards
        // waits for the next call.
        out.swap(ended_);
    }
    for (int voice : out) voices_.erase(voice);
    return out;
}

} // namespace rt
