#pragma once
// A sound to play: an effect decoded at once from a file under the asset
// root (the library's sounds), or music streamed from a relative path.
//
//   auto click = rt::Sound::fromAsset("library/sounds/Click.ogg");
//   click->play(0, {0.5, -1});                  // once, half volume, left
//
//   auto music = std::make_shared<rt::Sound>();
//   music->addEventListener(rt::Event::COMPLETE, ...);     // then music->play()
//   music->addEventListener(rt::IOErrorEvent::IO_ERROR, ...);
//   music->load("music.mp3");
//
// load() reports on a later frame, never inside the call; a second load()
// or close() before it reports cancels the pending one, which then reports
// nothing. Playing needs a loaded sound.

#include <memory>
#include <string>

#include "runtime/audio/SoundChannel.h"
#include "runtime/audio/SoundTransform.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

class Sound : public EventDispatcher {
public:
    Sound() = default;
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Throws AssetPathError for a path outside the asset root and
    // std::runtime_error for a file that cannot be decoded.
    static std::shared_ptr<Sound> fromAsset(const std::string& relativePath);

    void load(const std::string& relativePath);
    void close();
    bool loaded() const;
    bool loading() const { return pending_ != nullptr; }
    const std::string& url() const { return url_; }

    // Plays from the beginning, 1 + loops times. Null when the sound is not
    // loaded or no channel is free.
    std::shared_ptr<SoundChannel> play(int loops = 0, SoundTransform transform = {});

private:
    void releaseClip();
    void finishLoad();

    std::string url_;
    int clip_ = 0;
    unsigned backendGeneration_ = 0; // the back end the clip belongs to
    std::shared_ptr<int> pending_;
};

} // namespace rt
