#pragma once
// The recording audio back end over the test sounds (beep.ogg, tune.ogg,
// broken.ogg), with OSound as at start (the mixer unmuted); everything
// goes back to the silent back end and the real asset root at the end.
#include <memory>
#include "gnaw/SourcePaths.h"

#include "engine/utils/OSound.h"
#include "runtime/audio/RecordingAudioBackend.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"

class RecordingSound {
 public:
  RecordingSound() { install(); }
  ~RecordingSound() {
    OSound::Reset();
    rt::SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
    rt::FrameLoop::instance().clearPosted();
    rt::AssetFiles::instance().root(rt::AssetFiles::defaultRoot());
  }
  RecordingSound(const RecordingSound&) = delete;
  RecordingSound& operator=(const RecordingSound&) = delete;

  // A fresh back end, nothing queued on the frame loop, OSound reset.
  void install() {
    rt::FrameLoop::instance().clearPosted();
    rt::AssetFiles::instance().root(GNAW_TEST_DATA "/sounds");
    auto b = std::make_unique<rt::RecordingAudioBackend>();
    backend = b.get();
    rt::SoundMixer::setBackend(std::move(b));
    OSound::Reset();
  }

  rt::RecordingAudioBackend* backend = nullptr;
};
