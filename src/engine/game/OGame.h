#pragma once
// The engine's game record: owns the category cache that the save file
// holds, knows the current player and that player's stored records, keeps
// the sound and music volumes, stores named custom values for the engine
// services, and writes the save file on demand.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OCache.h"
#include "engine/game/OPlayer.h"
#include "engine/game/OScoresTable.h"
#include "runtime/core/Value.h"

class OGame {
 public:
  static inline const std::string catGlobal = "Global";
  static inline const std::string catPlayers = "Players";
  static inline const std::string catTmp = "Tmp";
  static inline const std::string keyCurrentPlayer = "Current Player";
  static inline const std::string keyLocalScores = "Local Scores";
  static inline const std::string keySoundVolume = "Sound Volume";
  static inline const std::string keyMusicVolume = "Music Volume";
  static inline const std::string keyResX = "ResX";
  static inline const std::string keyResY = "ResY";
  static inline const std::string keyFullScreen = "Full Screen";
  static inline const std::string customPrefix = "custom_";
  // An unreadable save file is kept aside as saveFileName + damagedSuffix +
  // a number, one higher than the last kept; only the newest kDamagedKept
  // copies stay.
  static inline const std::string damagedSuffix = ".bad.";
  static constexpr int kDamagedKept = 5;
  static constexpr double kSoundVolumeAtStart = 0.6;
  static constexpr double kMusicVolumeAtStart = 0.3;

  // What the player should hear of: a save that could not be written (the
  // file on disk is unchanged, the game goes on in memory), and a damaged
  // save file that made the game start afresh. `detail` says why.
  enum class Trouble { SaveFailed, DamagedReset };
  static inline std::function<void(Trouble, const std::string& detail)> onTrouble;

  // Where the record meets the rest of the engine. The save file is named
  // after the application; the volumes go to the sound system; the first
  // run stores the stage size. Each has a plain default until the shell and
  // the sound system are wired in.
  static inline std::string saveFileName = "Dunmarsh_Coilrun";
  static inline std::function<void(double)> soundVolumeSink;
  static inline std::function<void(double)> musicVolumeSink;
  static inline std::function<std::pair<int, int>()> stageSize;

  // Registers the record classes with AMF3, reads the save file and takes
  // the stored player, or sets the first-run defaults in memory; then hands
  // the stored volumes to the sound system.
  explicit OGame(int modes = 1, int tableSize = 10, int rndFactor = 10);
  // Unbinds itself from the support system's checks.
  virtual ~OGame();
  OGame(const OGame&) = delete;
  OGame& operator=(const OGame&) = delete;

  // "" without a current player. Setting selects (creating when needed)
  // the player of that name, writes the save file and runs the support
  // system's check.
  std::string prPlayerName() const;
  void prPlayerName(const std::string& name);

  int prMode() const;
  void prMode(int mode);
  int prLevel() const;
  std::string prUniqueCode() const;
  void prUniqueCode(const std::string& code);

  // 0 to 1; the first start's value when absent or no number. Setting hands the value to the sound system, stores it
  // and writes the save file at once.
  double prSoundVolume() const;
  void prSoundVolume(double v);
  double prMusicVolume() const;
  void prMusicVolume(double v);

  // The current mode's player record, created as an empty open object when
  // missing; null without a current player or without a record for the mode.
  rt::Value prPlayerData();

  void SetCustomData(const std::string& name, rt::Value value, bool save = true);
  rt::Value GetCustomData(const std::string& name) const;

  // Writes the whole tree at once; false (with a trace, and onTrouble) when
  // it could not be written, in which case the file on disk is unchanged.
  bool SaveCache();
  // SaveCache, unless the tree is the same as at the last write, which
  // leaves the file alone; true when the file holds the tree.
  bool SaveCacheIfChanged();
  // Reads the save file into the cache, after clearing the temporary
  // files that writes cut short left behind. A file that exists but cannot
  // be read as a save tree is first kept aside (see damagedSuffix).
  void LoadCache();

  OCache& cache() { return iCache; }
  std::optional<OPlayer> player() const { return iPlayer; }

 protected:
  // Hooks for a derived record. They run inside the constructor, so the
  // base versions (empty) are the ones called there.
  virtual void DefaultInitLocalScores() {}
  virtual void InitAfterLoadCache() {}

  int iModes;
  int iSTableSize;
  std::optional<OPlayer> iPlayer;
  std::optional<OScoresTable> iScores;
  OCache iCache;

 private:
  // True when the damaged file (its bytes, or the file itself when unreadable) is kept.
  bool keepAside(const std::vector<uint8_t>* bytes, const std::string& why);
  bool write(std::vector<uint8_t> bytes);

  std::vector<uint8_t> written_;  // the bytes of the last write that succeeded
};
