#pragma once
// The game's one sound facade: effects registered by class, one music track
// at a time streamed from a play list and looped, an effect volume, a music
// volume, and a mute that goes through the runtime's global mixer.
//
// Music loads complete on a later frame, never inside PlayMusic. Only the
// latest PlayMusic's track can start: an earlier load still under way is
// dropped. A track that fails to load is taken off the play list and the
// next entry is tried, so a list of missing files ends in silence. The
// current track loops until StopMusic or the next PlayMusic; the list never
// advances by itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/utils/OSoundClass.h"

class OSound {
 public:
  OSound() = delete;

  // Keeps `classes` for the index-based operations, one sound per class. A
  // class whose file is missing is kept with no sound (and a trace). The
  // files are decoded later, so that registering freezes no frame: a few at
  // a time by DecodeSounds, or each at its class's first play, which then
  // sounds as it would have. A file that cannot be decoded leaves its class
  // with no sound (and a trace) then. Classes of earlier calls stay
  // playable. Always true.
  static bool RegisterEmbedSounds(const std::vector<OSoundClass>& classes);
  // Decodes up to `count` registered files not decoded yet, in the order
  // they were registered; true once none is left.
  static bool DecodeSounds(int count);

  // Plays a registered effect once from its beginning at the effect volume
  // with `panning` (-1 left .. 1 right) on a channel nobody keeps. False
  // with the effect volume 0 (nothing plays) and for a class with no sound.
  static bool PlaySound(const OSoundClass& soundClass, double panning = 0);
  // The class at `index` (clamped) of the last registered list.
  static bool PlaySoundInd(int index, double panning = 0);
  // A class picked at random from first up to, not including, last (a
  // negative last means the last class); both clamped to the list.
  static bool PlaySoundRandom(double panning = 0, int first = 0, int last = -1);

  // The effect volume 0..1; effects already playing keep theirs.
  static double SoundVolume();
  static void SoundVolume(double volume);
  // The music volume 0..1. Setting it reaches the playing track, stops it at
  // 0, and with nothing playing and a volume above 0 starts PlayMusic.
  static double MusicVolume();
  static void MusicVolume(double volume);

  // Empties the play list; the index stays as it was.
  static void PlayListClear();
  // Appends `path` and points the index at it, so the next PlayMusic plays entry 0.
  static void PlayListAdd(const std::string& path);
  // Advances the index by one (wrapping) and starts loading that entry; the
  // track starts when the load completes. Nothing with the music volume 0 or
  // an empty list.
  static void PlayMusic();
  // Stops the playing track. A load under way goes on and its track starts
  // when it completes.
  static void StopMusic();

  // Whether the global mixer is silent. Setting it silences or restores at
  // once everything, sounds already playing included; unmuting always gives
  // full mixer volume. The effect and music volumes are not touched.
  static bool Mute();
  static void Mute(bool mute);

  // The play list, its index, and whether a track is heard now.
  static const std::vector<std::string>& PlayList();
  static int PlayListIndex();
  static bool MusicPlaying();

  // Back to the state of a fresh start: no classes, default volumes, empty
  // play list, no track, the mixer unmuted.
  static void Reset();
};
