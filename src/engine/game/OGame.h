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
  // The date now, in milliseconds since 1970-01-01 00:00 UTC: the wall clock
  // unless a test (or a replay) sets another. Every date the records take
  // (a player's creation, a score's time, the daily bonus) comes from Now().
  static inline std::function<double()> dateSource;
  static double Now();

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

  // The current player's password, "" without a player or password. It is
  // a secret: nothing traces or shows it. The save file keeps it as the
  // player record always has, as plain text.
  std::string prPassword() const;
  void prPassword(const std::string& password);

  // The current mode's counters (0, or no saved game, without a player).
  int prScore() const;
  int prLevelScore() const;
  std::optional<std::string> prSavedGame() const;
  int prGamesStartCount() const;
  int prGamesEndCount() const;
  int prRNDFactor() const;

  // The stage size and the full-screen flag stored on the first run; absent
  // reads as 0 or false. Setting does not write the save file.
  int prResX() const;
  void prResX(int v);
  int prResY() const;
  void prResY(int v);
  bool prFullScreen() const;
  void prFullScreen(bool v);

  // The stored players' names, sorted; nullopt when there is none.
  std::optional<std::vector<std::string>> prPlayerNames() const;
  // Getting gives an independent copy of the "Players" category, made by
  // writing it out, compressing, inflating and reading it back (null when
  // there is no such category or it cannot be written). Setting replaces the
  // category; the current player becomes the new category's entry of the
  // same name, or none when it lacks one.
  rt::Value prPlayersData() const;
  void prPlayersData(const rt::Value& players);

  // Direct access to a category's item; no save.
  void Write(const std::string& category, const std::string& name, rt::Value value);
  rt::Value Read(const std::string& category, const std::string& name) const;

  // Enters the score under the current player's name, mode and level in the
  // local table (one entry per name) and in the player's own table (every
  // qualifying score), then writes the save file; true when either changed.
  // False, and nothing written, without a current player.
  bool AddScoreInTable(int score);
  std::optional<OScoreParams> GetLocalScores(int mode, size_t index) const;
  std::optional<OScoreParams> GetPersonalScores(int mode, size_t index) const;
  void ClearLocalScores(int mode);
  void ClearPersonalScores(int mode);
  bool IsPersonalRecord(int mode, int score) const;
  int GetPersonalRecord(int mode) const;

  // The current mode's game counters; none of these writes the save file.
  void Start();
  void End();
  // Level, score and level score back to 0, no saved game, one more game started.
  void NewGame();
  bool NextLevel();
  // Each of these writes the save file.
  void SetLevelScore(int score);
  void AddScore(int score);
  void SetSaveGame(const std::optional<std::string>& game);

  // Removes the player. When it was the current one, the first remaining
  // name in sorted order becomes current, or there is none. Gives the
  // current name afterwards (nullopt: none). No save.
  std::optional<std::string> DeletePlayer(const std::string& name);

  // The cache as an open record of plain values: an entry that is not plain
  // gets "|" and its class name appended to its key ("Object" for a plain
  // record, "Array", "Date" holding the time in ms, or the record's class
  // alias) and holds its own conversion; an array becomes a record keyed by
  // index. LoadCacheFromJSON makes the cache from such a record, each value
  // by its class name; a record it cannot read (an unknown class name, a
  // date that is no number, nesting deeper than AMF3 allows) leaves the cache
  // as it was and gives false, with a trace.
  rt::Value SaveCacheToJSON() const;
  bool LoadCacheFromJSON(const rt::Value& object);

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
  std::optional<OGameParams> params() const;  // the current mode's record
  OScoresTable& localScores();
  // True when the damaged file (its bytes, or the file itself when unreadable) is kept.
  bool keepAside(const std::vector<uint8_t>* bytes, const std::string& why);
  bool write(std::vector<uint8_t> bytes);

  std::vector<uint8_t> written_;  // the bytes of the last write that succeeded
};
