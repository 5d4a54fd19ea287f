/*
 * Ties a clip of the current audio back end to a sound object. fromAsset() decodes at once and
 * throws on failure, while load() posts finishLoad(), which opens a stream and dispatches COMPLETE
 * or an error event. A clip number holds only for the back end generation it came from, so
 * loaded() compares generations before the clip is played or released.
 */
#include "runtime/audio/Sound.h"

#include <stdexcept>

#include "runtime/audio/SoundMixer.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/IOErrorEvent.h"

namespace rt {

Sound::~Sound() { releaseClip(); }

std::shared_ptr<Sound> Sound::fromAsset(const std::string& relativePath) {
    const auto file = AssetFiles::instance().resolve(relativePath);
    auto sound = std::make_shared<Sound>();
    std::string error;
    sound->clip_ = SoundMixer::backend().loadEffect(file, &error);
    if (!sound->clip_) throw std::runtime_error("sound \"" + relativePath + "\": " + error);
    sound->backendGeneration_ = SoundMixer::generation();
    sound->url_ = relativePath;
    return sound;
}

bool Sound::loaded() const { return clip_ != 0 && backendGeneration_ == SoundMixer::generation(); }

void Sound::releaseClip() {
    // A clip from an earlier back end is not released, because its number may belong to another
    // clip in the current one.
    if (loaded()) SoundMixer::backend().release(clip_);
    clip_ = 0;
}

void Sound::load(const std::string& relativePath) {
    releaseClip();
    url_ = relativePath;
    pending_ = std::make_shared<int>(0);
    // The posted call holds the request weakly, so close(), another load() or the sound's
    // destruction expires it, and the call then leaves this untouched.
    std::weak_ptr<int> request = pending_;
    post([this, request] {
        if (!request.expired()) finishLoad();
    });
}

void Sound::close() { pending_.reset(); }

void Sound::finishLoad() {
    auto self = weak_from_this().lock(); // listeners may drop the sound
    // Cleared before the events go out, so a listener already sees loading() as false.
    pending_.reset();
    std::string error;
    try {
        const auto file = AssetFiles::instance().resolve(url_);
        clip_ = SoundMixer::backend().openStream(file, &error);
        backendGeneration_ = SoundMixer::generation();
    } catch (const AssetPathError& e) {
        error = e.what();
    }
    if (clip_)
        dispatchEvent(Event(Event::COMPLETE));
    else
        dispatchEvent(IOErrorEvent("sound \"" + url_ + "\": " + error));
}

std::shared_ptr<SoundChannel> Sound::play(int loops, SoundTransform transform) {
    if (!loaded()) return nullptr;
    const int voice = SoundMixer::backend().play(clip_, loops, transform.volume, transform.pan);
    if (!voice) return nullptr;
    auto channel = std::make_shared<SoundChannel>(voice, transform);
    SoundMixer::track(channel);
    return channel;
}

} // namespace rt
