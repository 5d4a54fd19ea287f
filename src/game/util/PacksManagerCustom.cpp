/*
 * Builds the packs from the configuration files, moves results between them and the player record,
 * and steps through levels. init must run before loadData, since saved results are matched to
 * existing packs and levels by position. Star totals and locks are computed from the levels when
 * asked, so they need no updating after a finish. Packs and levels are downcast unchecked to their
 * custom types, so nothing else may be added to this registry.
 */
#include "game/util/PacksManagerCustom.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/core/OSavedNumber.h"
#include "game/WindowIds.h"
#include "game/host/NavigationHost.h"
#include "game/board/Slevel.h"
#include "game/util/PlayerRecord.h"
#include "game/util/SConfigLoader.h"

namespace {

// Holds the one registry for instance, Reset and Release. The last two destroy the old object, so
// a reference kept from instance() must not outlive them.
std::unique_ptr<PacksManagerCustom>& slot() {
  static std::unique_ptr<PacksManagerCustom> registry;
  return registry;
}

int intAttribute(const rt::XmlNode& node, std::string_view name) {
  return rt::Value(node.attributeOr(name, "")).toInt();
}

// The first entry of a food list, blanks removed, read as a leading integer.
int firstFood(std::string list) {
  // Taking unsigned char keeps bytes above 127 within the range isspace accepts.
  std::erase_if(list, [](unsigned char c) { return std::isspace(c); });
  list = list.substr(0, list.find(','));
  // " 12, 7" becomes "12,7", then "12", and gives 12; text without a leading number gives 0.
  return static_cast<int>(std::strtol(list.c_str(), nullptr, 10));
}

rt::Record recordOf(const rt::Value& v) { return v.isRecord() ? v.record() : nullptr; }

// A level as stored, without the lock refresh of the pack's getLevel.
std::shared_ptr<LevelInfoCustom> stored(PackInfoCustom& pack, int j) {
  // The qualified call bypasses the virtual override, whose lock refresh scans the pack's levels
  // again for each one handed out.
  return std::static_pointer_cast<LevelInfoCustom>(pack.PackInfo::getLevel(j));
}

}  // namespace

std::string PacksManagerCustom::defaultPackName(const std::string& id) {
  size_t start = id.find_first_of("123456789");
  std::string digits = "0";
  if (start != std::string::npos) {
    size_t end = id.find_first_not_of("123456789", start);
    digits = id.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  return "strNamePack" + digits;
}

PacksManagerCustom& PacksManagerCustom::instance() {
  if (!slot()) slot() = std::make_unique<PacksManagerCustom>();
  return *slot();
}

void PacksManagerCustom::Reset() { slot() = std::make_unique<PacksManagerCustom>(); }

void PacksManagerCustom::Release() { slot().reset(); }

void PacksManagerCustom::init() {
  packList = SConfigLoader::getXMLFile(SConfigLoader::PACK_LIST_ID).child("full");
  starTable = SConfigLoader::getXMLFile("StarsConfig.xml").child("full");
  // Without a pack list the packs already built stay in place; clearing comes only after this
  // test.
  if (!packList) return;
  packsInfo_.clear();
  std::vector<rt::XmlNode> packs = packList.children("pack");
  for (size_t i = 0; i < packs.size(); ++i) {
    std::string nameId = packs[i].attributeOr("packName", "");
    if (nameId.empty()) nameId = defaultPackName(packs[i].attributeOr("id", ""));
    rt::XmlNode file = SConfigLoader::getXMLFile("pack" + std::to_string(i + 1));
    // The file number follows the position in the list, not the pack's id. The first missing file
    // ends the build, keeping the packs made before it.
    if (!file) return;
    auto pack = std::make_shared<PackInfoCustom>(intAttribute(file, "unlockStars"), nameId);
    std::optional<std::string> food = file.attribute("indexImage");
    pack->indexSnake = food ? firstFood(*food) : 0;
    addPack(pack);
    for (rt::XmlNode lvl : file.children("level")) {
      // The level parser reads the food list from the level element alone.
      if (food && !lvl.hasAttribute("indexImage")) lvl.setAttribute("indexImage", *food);
      pack->addLevel(std::make_shared<LevelInfoCustom>(lvl));
    }
  }
}

void PacksManagerCustom::saveData(bool defaultData) {
  rt::Value data = PlayerRecord::Load();
  // Values are set through record but data is what gets saved, so record has to refer to data's
  // own object. Keys not set below are left as they were.
  rt::Record record = recordOf(data);
  if (!record) return;
  rt::Record packs = rt::makeRecord();
  for (int n = 0; n < packsLength(); ++n) {
    auto pack = getInfoPack(n);
    rt::Record levels = rt::makeRecord();
    for (int j = 0; j < pack->levelLength(); ++j) {
      auto lvl = stored(*pack, j);
      // Only the three results take default values; the solution mark is written from memory
      // either way. Memory itself is not changed here.
      levels->set(std::to_string(j), rt::makeRecord({{"stars", defaultData ? -1 : lvl->stars},
                                                     {"moves", defaultData ? LevelInfo::kNoMoves : lvl->moves},
                                                     {"bestMoves", defaultData ? LevelInfo::kSkipped : lvl->bestMoves},
                                                     {"solutionUsed", lvl->solutionUsed}}));
    }
    packs->set(std::to_string(n), rt::makeRecord({{"level", levels}, {"bonusHintAdded", pack->bonusHintAdded}}));
  }
  record->set("pack", packs);
  record->set("solutionNumber", solutionNumber);
  record->set("usedSolutionNumber", usedSolutionNumber);
  record->set("levelsPassed", levelsPassed);
  record->set("lastHintSended", lastHintSended);
  record->set("helpDeadEnd", helpDeadEnd);
  PlayerRecord::Save(data);
}

void PacksManagerCustom::loadData() {
  rt::Record record = recordOf(PlayerRecord::Load());
  if (!record) return;
  // A record without packs is filled from memory, and there is then nothing to read back.
  if (!record->has("pack")) {
    saveData();
    return;
  }
  rt::Record packs = recordOf(record->get("pack"));
  for (int n = 0; packs && n < packsLength(); ++n) {
    rt::Record entry = recordOf(packs->get(std::to_string(n)));
    // A pack with no entry keeps its results in memory, whereas a level missing from an existing
    // entry is cleared below.
    if (!entry) continue;
    auto pack = getInfoPack(n);
    pack->bonusHintAdded = entry->get("bonusHintAdded").toBool();
    rt::Record levels = recordOf(entry->get("level"));
    for (int j = 0; j < pack->levelLength(); ++j) {
      auto lvl = stored(*pack, j);
      rt::Record saved = levels ? recordOf(levels->get(std::to_string(j))) : nullptr;
      // Cleared before the saved entry is tested, so a level without one doesn't keep results from
      // an earlier load.
      lvl->clearResults();
      lvl->solutionUsed = false;
      if (!saved) continue;
      // Each result to what it can mean; a value that is no number reads as
      // never finished, so no sum of stars or count of moves runs over.
      lvl->stars = OSavedNumber::Int(saved->get("stars"), -1, MAX_STARS_LEVEL, -1);
      lvl->moves = OSavedNumber::Int(saved->get("moves"), LevelInfo::kNoMoves, LevelInfo::kSkipped,
                                     LevelInfo::kNoMoves);
      lvl->bestMoves = OSavedNumber::Int(saved->get("bestMoves"), LevelInfo::kNoMoves, LevelInfo::kSkipped,
                                         LevelInfo::kSkipped);
      lvl->solutionUsed = saved->get("solutionUsed").toBool();
    }
  }
  // A key our own writer always stores; one missing from a damaged record
  // keeps the value in memory rather than reading as 0.
  // The solutions left only go down from their start; the two analytics
  // counters only grow by one.
  auto take = [&](const char* key, auto& field, int most = OSavedNumber::kCountLimit) {
    if (!record->has(key)) return;
    rt::Value v = record->get(key);
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>)
      field = v.toBool();
    else
      field = OSavedNumber::Int(v, 0, most, field);
  };
  take("helpDeadEnd", helpDeadEnd);
  take("solutionNumber", solutionNumber, kSolutionsAtStart);
  take("usedSolutionNumber", usedSolutionNumber);
  take("levelsPassed", levelsPassed);
  take("lastHintSended", lastHintSended);
}

void PacksManagerCustom::resetData() {
  helpDeadEnd = false;
  // The order matters: defaults go into the record first, init then replaces the pack and level
  // objects, and loadData reads the record back. Solution marks survive the rebuild only by way of
  // the record. Pointers to levels obtained earlier no longer belong to the registry afterwards.
  saveData(true);
  init();
  loadData();
}

std::shared_ptr<PackInfoCustom> PacksManagerCustom::getInfoPack(int i) const {
  return std::static_pointer_cast<PackInfoCustom>(PacksManager::getInfoPack(i));
}

std::shared_ptr<LevelInfoCustom> PacksManagerCustom::getInfoLevel(int pack, int level) const {
  return getInfoPack(pack)->level(level);
}

// Moves only the registry's indexes; the pack's own currentLevel is set by startLevel. When the
// next pack is still locked, nothing changes. The end of the game is tested first, so the last
// branch can't ask for a pack beyond the last one.
void PacksManagerCustom::nextLevel(NavigationHost& host) {
  if (packsLength() == 0) return;
  int lastPack = packsLength() - 1;
  int lastLevel = getPackLevelsLength(currentPack_) - 1;
  if (currentPack_ == lastPack && currentLevel_ >= lastLevel) {
    host.CloseAllWindows();
    host.Push(WindowIds::miEndGame);
  } else if (currentLevel_ < lastLevel) {
    ++currentLevel_;
  } else if (!getInfoPack(currentPack_ + 1)->locked()) {
    ++currentPack_;
    currentLevel_ = 0;
  }
}

// From level 0 of pack 2, with 20 levels in pack 1, this gives {1, 19}. At the very first level it
// gives {0, 0} again, so stepping back stops there.
std::pair<int, int> PacksManagerCustom::prevIndexes() const {
  if (currentLevel_ > 0) return {currentPack_, currentLevel_ - 1};
  if (currentPack_ > 0) return {currentPack_ - 1, getPackLevelsLength(currentPack_ - 1) - 1};
  return {0, 0};
}

std::shared_ptr<LevelInfoCustom> PacksManagerCustom::getPrevLevel() const {
  auto [pack, level] = prevIndexes();
  return getInfoLevel(pack, level);
}

void PacksManagerCustom::prevLevel() { std::tie(currentPack_, currentLevel_) = prevIndexes(); }

// PackInfoCustom::locked compares this sum with the pack's threshold, so stars won in one pack can
// open another.
int PacksManagerCustom::currentStars() const {
  int sum = 0;
  for (int i = 0; i < packsLength(); ++i) sum += getInfoPack(i)->stars();
  return sum;
}

int PacksManagerCustom::totalStars() const {
  int levels = 0;
  for (int i = 0; i < packsLength(); ++i) levels += getPackLevelsLength(i);
  return levels * MAX_STARS_LEVEL;
}

// Passing -1 counts the levels never finished, and 0 those finished or skipped without stars.
int PacksManagerCustom::getLevelsCompleteOn(int stars) const {
  int count = 0;
  for (int i = 0; i < packsLength(); ++i) {
    auto pack = getInfoPack(i);
    for (int j = 0; j < pack->levelLength(); ++j)
      if (stored(*pack, j)->stars == stars) ++count;
  }
  return count;
}

int PacksManagerCustom::getStarsOnLevel(int moves) const {
  for (const rt::XmlNode& row : starTable.children("level")) {
    // The table counts packs and levels from 1, the registry from 0.
    if (intAttribute(row, "pack") != currentPack_ + 1 || intAttribute(row, "level") != currentLevel_ + 1) continue;
    int stars3 = intAttribute(row, "stars3");
    // With bounds stars3 = 10 and stars2 = 14, 9 moves give 4, 10 give 3, 11 to 14 give 2, and 15
    // fall through to 1. A level without a row also gives 1.
    if (moves < stars3) return 4;
    if (moves <= stars3) return 3;
    if (moves <= intAttribute(row, "stars2")) return 2;
  }
  return 1;
}

bool PacksManagerCustom::useSolution() {
  auto lvl = getCurrentLevel();
  // Help levels and solutions already watched are free, even with the counter at 0. The mark set
  // here makes later views free too.
  if (Slevel(lvl->level).help || lvl->solutionUsed) {
    lvl->useSolution();
    return true;
  }
  // Tested before anything changes, so a refusal leaves the level unmarked and the counter never
  // drops below 0 here.
  if (solutionNumber <= 0) return false;
  lvl->useSolution();
  --solutionNumber;
  return true;
}
