/*
 * A channel is live while its voice number is nonzero. stop() and ended() both zero it, so
 * whichever comes first wins and the other does nothing.
 */
#include "runtime/audio/SoundChannel.h"

#include "runtime/audio/SoundMixer.h"

namespace rt {

void SoundChannel::stop() {
    if (!voice_) return;
    SoundMixer::backend().stop(voice_);
    voice_ = 0;
}

void SoundChannel::soundTransform(const SoundTransform& t) {
    transform_ = t;
    if (voice_) SoundMixer::backend().adjust(voice_, t.volume, t.pan);
}

void SoundChannel::ended() {
    if (!voice_) return;
    voice_ = 0;
    auto self = weak_from_this().lock(); // a listener may drop the channel
    dispatchEvent(Event(SOUND_COMPLETE));
}

} // namespace rt
