/*
 * Plays effects and looped music from one shared State. An effect moves from pending to sounds
 * when it is decoded, either by DecodeSounds or by its first PlaySound, and the index and random
 * calls end in PlaySound too. Music runs on events: PlayMusic starts a load, onTrackLoaded starts
 * the channel, and onTrackEnded starts the same track again. A failed load drops its entry and
 * calls PlayMusic once more. The listener keys are kept so that a replaced track or a stopped
 * channel can be detached first.
 */
#include "engine/utils/OSound.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <random>

#include "engine/utils/OTrace.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/IOErrorEvent.h"

namespace {

// A track without a channel is loading, loaded but silent, or stopped. trackPath is a copy, so the
// failing entry can still be found after the play list has changed.
struct Music {
  std::vector<std::string> playList;
  int index = 0;
  double volume = 0.3;
  std::shared_ptr<rt::Sound> track;  // being loaded or played
  std::string trackPath;
  rt::ListenerKey completeKey, errorKey;
  std::shared_ptr<rt::SoundChannel> channel;  // empty while no track plays
  rt::ListenerKey endKey;
};

// A registered name is in either pending or sounds, not both; a null sound means the class has
// none. pendingOrder may hold names already decoded, or the same name twice, which DecodeSounds
// skips.
struct State {
  std::vector<OSoundClass> classes;
  std::map<std::string, std::shared_ptr<rt::Sound>> sounds;  // by class name, once decoded
  std::map<std::string, std::string> pending;                // class name to file, not decoded yet
  std::deque<std::string> pendingOrder;                      // the same names, oldest first
  double soundVolume = 0.5;
  Music music;
};

// Lives for the whole run and is never destroyed, so no sound outlives the
// mixer at exit.
State& state() {
  static State* s = new State;
  return *s;
}

void onTrackLoaded();
void onTrackFailed();

void detachLoadHandlers(Music& m) {
  if (!m.track) return;
  m.track->removeEventListener(rt::Event::COMPLETE, m.completeKey);
  m.track->removeEventListener(rt::IOErrorEvent::IO_ERROR, m.errorKey);
}

void startTrack();

// Loops the track. The finished channel's listener goes first because startTrack overwrites endKey
// with the key of the new channel.
void onTrackEnded() {
  Music& m = state().music;
  if (m.channel) m.channel->removeEventListener(rt::SoundChannel::SOUND_COMPLETE, m.endKey);
  m.channel.reset();
  startTrack();
}

// Plays the current track from its beginning as the music channel.
void startTrack() {
  Music& m = state().music;
  m.channel = m.track->play(0, {m.volume, 0});
  // Without a channel there is no end event, so the track does not loop and MusicPlaying stays
  // false.
  if (m.channel)
    m.endKey = m.channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [](rt::Event&) { onTrackEnded(); });
}

void onTrackLoaded() {
  Music& m = state().music;
  // The load handlers stay attached here; the next PlayMusic or Reset removes them.
  if (m.volume == 0) return;  // stays loaded and silent
  detachLoadHandlers(m);
  startTrack();
}

void onTrackFailed() {
  Music& m = state().music;
  detachLoadHandlers(m);
  OTrace::write("music \"" + m.trackPath + "\" cannot be loaded; dropped from the play list");
  // The list may have changed since the load began: drop the entry of this
  // track, looked for at the index first.
  auto& list = m.playList;
  // A path may be listed more than once, so the entry at the index is preferred and just one is
  // erased. If the list was cleared meanwhile, nothing is found and nothing is erased.
  auto at = list.end();
  if (m.index >= 0 && m.index < static_cast<int>(list.size()) && list[m.index] == m.trackPath)
    at = list.begin() + m.index;
  else
    at = std::find(list.begin(), list.end(), m.trackPath);
  if (at != list.end()) list.erase(at);
  // Erasing the only entry leaves index -1 and an empty list, where PlayMusic returns at once;
  // this ends the chain of retries.
  if (m.index >= static_cast<int>(list.size())) m.index = static_cast<int>(list.size()) - 1;
  // Dropped before PlayMusic, which would otherwise detach and close the failed track again.
  m.track.reset();
  OSound::PlayMusic();
}

}  // namespace

namespace {

// Decodes the pending class `name`; a file that cannot be decoded leaves the
// class without a sound, and a trace.
void decode(State& s, const std::string& name) {
  auto it = s.pending.find(name);
  if (it == s.pending.end()) return;
  std::shared_ptr<rt::Sound> sound;
  try {
    sound = rt::Sound::fromAsset(it->second);
  } catch (const std::exception& e) {
    OTrace::write("sound " + name + ": " + e.what());
  }
  // Stored even when null, so a file that failed is not tried again at every play. The erase comes
  // last because the file path is read through the iterator.
  s.sounds[name] = std::move(sound);
  s.pending.erase(it);
}

}  // namespace

bool OSound::RegisterEmbedSounds(const std::vector<OSoundClass>& classes) {
  State& s = state();
  s.classes = classes;
  for (const auto& c : classes) {
    // A missing file is told now; decoding waits.
    std::string missing;
    try {
      const auto file = rt::AssetFiles::instance().resolve(c.file);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) missing = "no file " + file.string();
    } catch (const std::exception& e) {
      missing = e.what();
    }
    // A name registered again starts afresh: its old pending file goes here and its old decoded
    // sound below, so the new file is the one played.
    s.pending.erase(c.name);
    if (!missing.empty()) {
      OTrace::write("sound " + c.name + ": " + missing);
      s.sounds[c.name] = nullptr;
      continue;
    }
    s.sounds.erase(c.name);
    s.pending[c.name] = c.file;
    s.pendingOrder.push_back(c.name);
  }
  return true;
}

bool OSound::DecodeSounds(int count) {
  State& s = state();
  // Names already decoded use up none of the count. With A, B, C queued, A already played and
  // count 2, A is skipped, B and C are decoded, and the result is true.
  for (int decoded = 0; decoded < count && !s.pendingOrder.empty();) {
    const std::string name = std::move(s.pendingOrder.front());
    s.pendingOrder.pop_front();
    if (!s.pending.count(name)) continue;  // decoded at its first play
    decode(s, name);
    ++decoded;
  }
  if (s.pending.empty()) s.pendingOrder.clear();
  return s.pending.empty();
}

bool OSound::PlaySound(const OSoundClass& soundClass, double panning) {
  State& s = state();
  // Tested before decode, so a muted effect costs no decoding and stays pending.
  if (s.soundVolume == 0) return false;
  decode(s, soundClass.name);
  auto it = s.sounds.find(soundClass.name);
  if (it == s.sounds.end() || !it->second) return false;
  it->second->play(0, {s.soundVolume, panning});
  return true;
}

bool OSound::PlaySoundInd(int index, double panning) {
  State& s = state();
  if (s.soundVolume == 0 || s.classes.empty()) return false;
  const int last = static_cast<int>(s.classes.size()) - 1;
  // With 5 classes, index -3 plays class 0 and index 99 plays class 4.
  return PlaySound(s.classes[std::clamp(index, 0, last)], panning);
}

bool OSound::PlaySoundRandom(double panning, int first, int last) {
  State& s = state();
  if (s.soundVolume == 0 || s.classes.empty()) return false;
  const int top = static_cast<int>(s.classes.size()) - 1;
  first = std::clamp(first, 0, top);
  last = std::clamp(last < 0 ? top : last, 0, top);
  static std::mt19937 random{std::random_device{}()};
  const double r = std::uniform_real_distribution<double>(0, 1)(random);
  // r stays below 1 and the cast cuts the fraction: first 2 and last 5 give 2 up to just under 5,
  // so class 2, 3 or 4. Equal bounds give that one class.
  return PlaySound(s.classes[static_cast<int>(first + (last - first) * r)], panning);
}

double OSound::SoundVolume() { return state().soundVolume; }
void OSound::SoundVolume(double volume) { state().soundVolume = volume; }

double OSound::MusicVolume() { return state().music.volume; }

void OSound::MusicVolume(double volume) {
  Music& m = state().music;
  // Stored before the branches because PlayMusic refuses to start at volume 0. Going to 0 and back
  // does not resume the old place: PlayMusic moves on to the next entry and loads it from its
  // start.
  m.volume = volume;
  if (m.channel) {
    if (volume == 0)
      StopMusic();
    else
      m.channel->soundTransform({volume, m.channel->soundTransform().pan});
  } else if (volume > 0) {
    PlayMusic();
  }
}

void OSound::PlayListClear() { state().music.playList.clear(); }

void OSound::PlayListAdd(const std::string& path) {
  Music& m = state().music;
  m.playList.push_back(path);
  m.index = static_cast<int>(m.playList.size()) - 1;
}

void OSound::PlayMusic() {
  Music& m = state().music;
  if (m.volume == 0 || m.playList.empty()) return;
  StopMusic();
  // The modulo also brings an index left over from a longer, cleared list back into range. From -1
  // the result is 0; from the last of three entries, (2 + 1) % 3 is 0 as well.
  m.index = (m.index + 1) % static_cast<int>(m.playList.size());
  if (m.index < 0) m.index = 0;
  if (m.track) {  // a load of the previous track still under way never starts
    detachLoadHandlers(m);
    m.track->close();
  }
  m.track = std::make_shared<rt::Sound>();
  m.trackPath = m.playList[m.index];
  // Both listeners are attached before load, so neither outcome can be missed.
  m.completeKey = m.track->addEventListener(rt::Event::COMPLETE, [](rt::Event&) { onTrackLoaded(); });
  m.errorKey = m.track->addEventListener(rt::IOErrorEvent::IO_ERROR, [](rt::Event&) { onTrackFailed(); });
  m.track->load(m.trackPath);
}

void OSound::StopMusic() {
  Music& m = state().music;
  if (!m.channel) return;
  // Detached before stop, so that no end event of this channel can restart the track through
  // onTrackEnded.
  m.channel->removeEventListener(rt::SoundChannel::SOUND_COMPLETE, m.endKey);
  m.channel->stop();
  m.channel.reset();
}

bool OSound::Mute() { return rt::SoundMixer::soundTransform().volume == 0; }

void OSound::Mute(bool mute) {
  // The current transform is read first so that only its volume changes.
  auto t = rt::SoundMixer::soundTransform();
  t.volume = mute ? 0 : 1;
  rt::SoundMixer::soundTransform(t);
}

const std::vector<std::string>& OSound::PlayList() { return state().music.playList; }
int OSound::PlayListIndex() { return state().music.index; }
bool OSound::MusicPlaying() { return state().music.channel != nullptr; }

void OSound::Reset() {
  StopMusic();
  State& s = state();
  if (s.music.track) {
    detachLoadHandlers(s.music);
    // The load is closed and detached before the state is replaced, or its handlers could still
    // act on the fresh state.
    s.music.track->close();
  }
  // Assigns into the existing object, so references obtained from state() stay valid.
  s = State{};
  Mute(false);  // the mixer starts unmuted too
}
