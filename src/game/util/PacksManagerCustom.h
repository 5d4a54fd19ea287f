#pragma once
// The game's progress registry, one for the run: the packs and levels from
// the pack list and the level files, the current pack and level, the player's
// stars, the solution counter and the counters the game screen keeps for
// analytics. Everything lives in memory; saveData and loadData copy it into
// and out of the player record, and only the callers write the save file.
//
//   auto& packs = PacksManagerCustom::instance();
//   packs.init();       // after the content has loaded and the player is chosen
//   packs.loadData();   // the saved results
//   packs.startLevel(0, 3);
//   int stars = packs.getStarsOnLevel(moves);
//   packs.getCurrentLevel()->levelComplete({stars, moves});
//   packs.nextLevel(host);
//   packs.saveData();   // at deactivation, then the save file is written
//
// Player record keys written here (no others): "pack", "solutionNumber",
// "usedSolutionNumber", "levelsPassed", "lastHintSended", "helpDeadEnd".
#include <functional>
#include <memory>

#include "game/util/LevelInfoCustom.h"
#include "game/util/PackInfoCustom.h"
#include "game/util/PacksManager.h"
#include "runtime/io/Xml.h"

class NavigationHost;

class PacksManagerCustom : public PacksManager {
 public:
  static constexpr int MAX_STARS_LEVEL = 3;

  static PacksManagerCustom& instance();
  // A fresh registry in place of the old one (a full restart, tests).
  static void Reset();
  // No registry until the next instance() makes one, as at start.
  static void Release();

  static constexpr int kSolutionsAtStart = 10;
  int solutionNumber = kSolutionsAtStart;  // solutions the player may still watch; only goes down
  int usedSolutionNumber = 0;
  int levelsPassed = 0;
  bool lastHintSended = false;
  bool helpDeadEnd = false;
  rt::XmlNode packList;   // the pack list's first `full` element
  rt::XmlNode starTable;  // the star table's first `full` element

  // Builds the packs and levels from "pack_config.xml", "StarsConfig.xml" and
  // "pack1" onwards of the file registry. The current indexes and the
  // counters are not touched.
  void init();
  // Saved results and counters from the player record; a record without
  // "pack" receives the memory instead.
  void loadData();
  // Every level's result and the counters into the player record (memory
  // only). With defaultData the results are written as never finished.
  void saveData(bool defaultData = false);
  // Every level back to never finished; counters and solution marks stay.
  void resetData();

  std::shared_ptr<PackInfoCustom> getInfoPack(int i) const;
  std::shared_ptr<LevelInfoCustom> getInfoLevel(int pack, int level) const;
  std::shared_ptr<PackInfoCustom> getCurrentPack() const { return getInfoPack(currentPack_); }
  std::shared_ptr<LevelInfoCustom> getCurrentLevel() const { return getInfoLevel(currentPack_, currentLevel_); }

  // The next level, the first of the next pack when that pack is open, or the
  // end of the game after the last level of the last pack: every window of
  // `host` closes, then the end-of-game screen's id is pushed.
  void nextLevel(NavigationHost& host);
  // The level before the current one (across packs, without a lock test).
  std::shared_ptr<LevelInfoCustom> getPrevLevel() const;
  void prevLevel();

  // The name text id of a pack whose list entry names none: "strNamePack"
  // and the first run of the digits 1 to 9 in its id ("pack10" gives
  // "strNamePack1"), or 0 when the id has none of them.
  static std::string defaultPackName(const std::string& id);

  // Sum of every level's positive stars.
  int currentStars() const;
  // MAX_STARS_LEVEL for every level.
  int totalStars() const;
  // Levels whose best stars equal `stars`.
  int getLevelsCompleteOn(int stars) const;

  // 1 to 4 for a win in `moves` on the current level, by its star bounds:
  // 4 below the three-star bound, 3 at it, 2 up to the two-star bound.
  int getStarsOnLevel(int moves) const;
  // Whether the current level's solution may be watched, spending one
  // solution when the view costs one.
  bool useSolution();

 private:
  std::pair<int, int> prevIndexes() const;
};
