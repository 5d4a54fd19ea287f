/*
 * Keeps players, scores and settings in one cache tree and moves that tree to and from the save
 * file. iPlayer and iScores are handles onto records inside iCache, so their setters change the
 * tree directly, and code that replaces the tree or its players must take the handles anew.
 * Construction loads the file, then picks up the current player or writes the defaults. Some
 * setters save at once, while others change only memory and rely on a later save. The tree can
 * also be turned into plain records for JSON and back, and a damaged save file is put aside under
 * a numbered name before a fresh start.
 */
#include "engine/game/OGame.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/ad/OSupportSystem.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OSavedNumber.h"
#include "runtime/io/Amf3.h"
#include "runtime/io/Storage.h"
#include "runtime/io/Zlib.h"

namespace {

void trace(const std::string& line) { std::cerr << line << '\n'; }

}  // namespace

// Milliseconds since the Unix epoch, unless dateSource is set and supplies the time instead.
double OGame::Now() {
  if (dateSource) return dateSource();
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

OGame::OGame(int modes, int tableSize, int /*rndFactor: not kept*/) : iModes(modes), iSTableSize(tableSize) {
  // The aliases come ahead of LoadCache(), which decodes records of these classes.
  OCache::registerClassAlias();
  OPlayer::registerClassAlias();
  OGameParams::registerClassAlias();
  OScoresTable::registerClassAlias();
  OScoreParams::registerClassAlias();

  LoadCache();

  rt::Value current = iCache.GetCategoryItem(catGlobal, keyCurrentPlayer);
  // A current player's name marks a save already in use. Without one the other branch writes a new
  // score table, volumes, resolution and window mode over what was loaded. A name whose player
  // record is missing still counts as in use, but leaves iPlayer empty.
  if (current.isString() && !current.toString().empty()) {
    rt::Value p = iCache.GetCategoryItem(catPlayers, current.toString());
    if (OPlayer::isPlayer(p)) iPlayer = OPlayer(p.record());
    // The mode picks the player's progress; one the game does not have would
    // leave the progress out of reach, so it reads as the first.
    if (iPlayer) {
      const int mode = OSavedNumber::Index(p.record()->get("iMode"), iModes);
      if (mode != iPlayer->iMode()) iPlayer->iMode(mode);
    }
    rt::Value scores = iCache.GetCategoryItem(catGlobal, keyLocalScores);
    if (scores.isRecord()) iScores = OScoresTable(scores.record());
    InitAfterLoadCache();
  } else {
    iScores = OScoresTable::create(iModes, iSTableSize);
    DefaultInitLocalScores();
    auto [w, h] = stageSize ? stageSize() : std::pair<int, int>{0, 0};
    iCache.SetCategoryItem(catGlobal, keyLocalScores, iScores->record());
    iCache.SetCategoryItem(catGlobal, keySoundVolume, kSoundVolumeAtStart);
    iCache.SetCategoryItem(catGlobal, keyMusicVolume, kMusicVolumeAtStart);
    iCache.SetCategoryItem(catGlobal, keyResX, w);
    iCache.SetCategoryItem(catGlobal, keyResY, h);
    iCache.SetCategoryItem(catGlobal, keyFullScreen, false);
  }

  // Done last and through the getters, so the sinks hear the loaded or default volume after its
  // range check, not the raw stored value.
  if (soundVolumeSink) soundVolumeSink(prSoundVolume());
  if (musicVolumeSink) musicVolumeSink(prMusicVolume());
}

OGame::~OGame() { OSupportSystem::forgetGame(this); }

std::string OGame::prPlayerName() const { return iPlayer ? iPlayer->iName() : std::string(); }

// Switches to the player of this name and makes one when the tree holds no valid player record
// under it; a value of another kind there is replaced. The name is stored as the current one
// before the save, so the next start finds the same player.
void OGame::prPlayerName(const std::string& name) {
  rt::Value stored = iCache.GetCategoryItem(catPlayers, name);
  OPlayer p = OPlayer::isPlayer(stored) ? OPlayer(stored.record()) : [&] {
    // The second argument joins the name and the present time, so a player deleted and made again
    // under the same name gets a different text.
    OPlayer fresh = OPlayer::create(name, name + rt::numberToString(Now()), "", iModes, iSTableSize, 10, "en");
    // The fresh record goes into the tree here; a handle onto a record outside it would collect
    // progress that no save writes.
    iCache.SetCategoryItem(catPlayers, name, fresh.record());
    return fresh;
  }();
  iPlayer = p;
  iCache.SetCategoryItem(catGlobal, keyCurrentPlayer, name);
  SaveCache();
  OSupportSystem::check();
}

int OGame::prMode() const { return iPlayer ? iPlayer->iMode() : 0; }

// Changes the record in memory only; without a player the call does nothing.
void OGame::prMode(int mode) {
  if (iPlayer) iPlayer->iMode(mode);
}

int OGame::prLevel() const {
  auto params = iPlayer ? iPlayer->currentParams() : std::nullopt;
  return params ? params->iLevel() : 0;
}

std::string OGame::prUniqueCode() const { return iPlayer ? iPlayer->iUniqueCode() : std::string(); }

void OGame::prUniqueCode(const std::string& code) {
  if (iPlayer) iPlayer->iUniqueCode(code);
}

// A volume is a share of full loudness; what is no number reads as the first start's.
double OGame::prSoundVolume() const {
  return OSavedNumber::Number(iCache.GetCategoryItem(catGlobal, keySoundVolume), 0, 1, kSoundVolumeAtStart);
}

void OGame::prSoundVolume(double v) {
  if (soundVolumeSink) soundVolumeSink(v);
  iCache.SetCategoryItem(catGlobal, keySoundVolume, v);
  SaveCache();
}

double OGame::prMusicVolume() const {
  return OSavedNumber::Number(iCache.GetCategoryItem(catGlobal, keyMusicVolume), 0, 1, kMusicVolumeAtStart);
}

void OGame::prMusicVolume(double v) {
  if (musicVolumeSink) musicVolumeSink(v);
  iCache.SetCategoryItem(catGlobal, keyMusicVolume, v);
  SaveCache();
}

// Gives the live extended record of the current progress, so what a caller sets in it lands in the
// tree and is written by the next save. A missing record is made and attached first; without a
// player or progress the result is null.
rt::Value OGame::prPlayerData() {
  auto params = iPlayer ? iPlayer->currentParams() : std::nullopt;
  if (!params) return {};
  rt::Value data = params->iExtended();
  if (!data.isRecord()) {
    data = rt::makeRecord();
    params->iExtended(data);
  }
  return data;
}

void OGame::SetCustomData(const std::string& name, rt::Value value, bool save) {
  // Custom values share the global category with the game's own settings, and the prefix sets
  // their names apart. Passing save as false lets a caller store several values and pay for one
  // write.
  iCache.SetCategoryItem(catGlobal, customPrefix + name, std::move(value));
  if (save) SaveCache();
}

rt::Value OGame::GetCustomData(const std::string& name) const {
  return iCache.GetCategoryItem(catGlobal, customPrefix + name);
}

// Empty when there is no player or the player's mode has no progress; the getters built on it then
// answer 0 or nothing, and the setters skip their change.
std::optional<OGameParams> OGame::params() const { return iPlayer ? iPlayer->currentParams() : std::nullopt; }

std::string OGame::prPassword() const { return iPlayer ? iPlayer->iPassword() : std::string(); }

void OGame::prPassword(const std::string& password) {
  if (iPlayer) iPlayer->iPassword(password);
}

int OGame::prScore() const {
  auto p = params();
  return p ? p->iScore() : 0;
}

int OGame::prLevelScore() const {
  auto p = params();
  return p ? p->iLevelScore() : 0;
}

std::optional<std::string> OGame::prSavedGame() const {
  auto p = params();
  return p ? p->iSavedGame() : std::nullopt;
}

int OGame::prGamesStartCount() const {
  auto p = params();
  return p ? p->iCGamesStart() : 0;
}

int OGame::prGamesEndCount() const {
  auto p = params();
  return p ? p->iCGamesEnd() : 0;
}

int OGame::prRNDFactor() const { return iPlayer ? iPlayer->iRNDFactor() : 0; }

int OGame::prResX() const { return iCache.GetCategoryItem(catGlobal, keyResX).toInt(); }
// Like the height and full-screen setters, this leaves the file alone until something else saves.
void OGame::prResX(int v) { iCache.SetCategoryItem(catGlobal, keyResX, v); }
int OGame::prResY() const { return iCache.GetCategoryItem(catGlobal, keyResY).toInt(); }
void OGame::prResY(int v) { iCache.SetCategoryItem(catGlobal, keyResY, v); }
bool OGame::prFullScreen() const { return iCache.GetCategoryItem(catGlobal, keyFullScreen).toBool(); }
void OGame::prFullScreen(bool v) { iCache.SetCategoryItem(catGlobal, keyFullScreen, v); }

std::optional<std::vector<std::string>> OGame::prPlayerNames() const { return iCache.GetCategoryNames(catPlayers); }

rt::Value OGame::prPlayersData() const {
  rt::Value players = iCache.GetItem(catPlayers);
  if (!players.isRecord()) return {};
  try {
    // The trip through encoding, compression and back yields a deep copy, so a caller can change
    // the result without touching the live players. A failure on the way is traced and gives null.
    auto packed = rt::Zlib::inflate(rt::Zlib::deflate(rt::Amf3::encode(players)));
    if (packed.ok()) return rt::Amf3::decode(packed.bytes);
    trace("prPlayersData: " + packed.error);
  } catch (const rt::Amf3::Error& e) {
    trace(std::string("prPlayersData: ") + e.what());
  }
  return {};
}

void OGame::prPlayersData(const rt::Value& players) {
  iCache.SetItem(catPlayers, players);
  // The current player must be the one the tree holds, or its changes
  // would never reach the save file.
  if (!iPlayer) return;
  // Matched by name; when the new players lack it, the game goes on without a current player.
  rt::Value same = iCache.GetCategoryItem(catPlayers, iPlayer->iName());
  if (OPlayer::isPlayer(same))
    iPlayer = OPlayer(same.record());
  else
    iPlayer.reset();
}

void OGame::Write(const std::string& category, const std::string& name, rt::Value value) {
  iCache.SetCategoryItem(category, name, std::move(value));
}

rt::Value OGame::Read(const std::string& category, const std::string& name) const {
  return iCache.GetCategoryItem(category, name);
}

// Call this rather than reading iScores where a table is needed: iScores can be empty after a
// load. The new table is put into the tree at once, so scores added through the reference are
// saved.
OScoresTable& OGame::localScores() {
  if (!iScores) {
    // A record without its table (written by hand, or by an older build) gets a fresh one.
    iScores = OScoresTable::create(iModes, iSTableSize);
    iCache.SetCategoryItem(catGlobal, keyLocalScores, iScores->record());
  }
  return *iScores;
}

// Offers the score to the shared local table and to the player's own one, under the player's
// present mode and level, and answers true when either took it.
bool OGame::AddScoreInTable(int score) {
  if (!iPlayer) return false;
  const std::string name = iPlayer->iName();
  const int mode = prMode(), level = prLevel();
  const bool local = localScores().AddScore(name, score, mode, level);
  if (local) iCache.SetCategoryItem(catGlobal, keyLocalScores, iScores->record());
  auto own = iPlayer->iScoreTable();
  // Worked out in its own statement: joined to the local result with ||, a score accepted locally
  // would never reach the personal table.
  const bool personal = own && own->AddScore(name, score, mode, level, true);
  if (personal) iCache.SetCategoryItem(catPlayers, name, iPlayer->record());
  SaveCache();
  return local || personal;
}

std::optional<OScoreParams> OGame::GetLocalScores(int mode, size_t index) const {
  return iScores ? iScores->GetScore(mode, index) : std::nullopt;
}

std::optional<OScoreParams> OGame::GetPersonalScores(int mode, size_t index) const {
  auto own = iPlayer ? iPlayer->iScoreTable() : std::nullopt;
  return own ? own->GetScore(mode, index) : std::nullopt;
}

void OGame::ClearLocalScores(int mode) {
  if (iScores) iScores->Clear(mode);
}

// Clears in memory without saving, as ClearLocalScores() does.
void OGame::ClearPersonalScores(int mode) {
  if (auto own = iPlayer ? iPlayer->iScoreTable() : std::nullopt) own->Clear(mode);
}

// A player without a score table has nothing to beat, so any score counts as a record;
// GetPersonalRecord() answers 0 in that case.
bool OGame::IsPersonalRecord(int mode, int score) const {
  auto own = iPlayer ? iPlayer->iScoreTable() : std::nullopt;
  return !own || own->IsRecord(mode, score);
}

int OGame::GetPersonalRecord(int mode) const {
  auto own = iPlayer ? iPlayer->iScoreTable() : std::nullopt;
  return own ? own->GetRecord(mode) : 0;
}

void OGame::Start() {
  if (auto p = params()) p->iCGamesStart(p->iCGamesStart() + 1);
}

void OGame::End() {
  if (auto p = params()) p->iCGamesEnd(p->iCGamesEnd() + 1);
}

// Resets level, scores and saved game but keeps the extended data and the count of finished games.
// It counts the start itself, so calling Start() as well would take the count from 4 to 6 for one
// game.
void OGame::NewGame() {
  auto p = params();
  if (!p) return;
  p->iLevel(0);
  p->iScore(0);
  p->iLevelScore(0);
  p->iSavedGame(std::nullopt);
  p->iCGamesStart(p->iCGamesStart() + 1);
}

// The result is true even without a player, so it does not prove that a level was advanced.
bool OGame::NextLevel() {
  if (auto p = params()) p->iLevel(p->iLevel() + 1);
  return true;
}

// Replaces the level score and leaves the total alone; adding to the total is the work of
// AddScore().
void OGame::SetLevelScore(int score) {
  if (auto p = params()) p->iLevelScore(score);
  SaveCache();
}

void OGame::AddScore(int score) {
  if (auto p = params()) p->iScore(p->iScore() + score);
  SaveCache();
}

void OGame::SetSaveGame(const std::optional<std::string>& game) {
  if (auto p = params()) p->iSavedGame(game);
  SaveCache();
}

// Removing another player leaves the current one in place. Removing the current one passes the
// role to the first remaining valid player: with Ann and Bob, deleting Ann gives "Bob", and
// deleting Bob next gives no name. Nothing is saved here.
std::optional<std::string> OGame::DeletePlayer(const std::string& name) {
  iCache.DeleteCategoryItem(catPlayers, name);
  if (iPlayer && iPlayer->iName() == name) {
    iPlayer.reset();
    iCache.DeleteCategoryItem(catGlobal, keyCurrentPlayer);
    if (auto names = prPlayerNames())
      for (const std::string& next : *names) {
        // The names were read after the deletion, so the removed player cannot be chosen again;
        // entries that are not player records are passed over.
        rt::Value p = iCache.GetCategoryItem(catPlayers, next);
        if (!OPlayer::isPlayer(p)) continue;
        iPlayer = OPlayer(p.record());
        iCache.SetCategoryItem(catGlobal, keyCurrentPlayer, next);
        break;
      }
  }
  return iPlayer ? std::optional<std::string>(iPlayer->iName()) : std::nullopt;
}

namespace {

// The classes a cache tree is made of, besides plain records ("Object"),
// arrays and dates.
bool isRecordClass(const std::string& name) {
  return name == OCache::CLASS_ALIAS || name == OPlayer::CLASS_ALIAS || name == OGameParams::CLASS_ALIAS ||
         name == OScoresTable::CLASS_ALIAS || name == OScoreParams::CLASS_ALIAS;
}

constexpr const char* kObject = "Object";
constexpr const char* kArray = "Array";
constexpr const char* kDate = "Date";

// These are the kinds JSON can hold by itself, so their keys need no class mark.
bool isPlain(const rt::Value& v) { return v.isNull() || v.isBool() || v.isNumber() || v.isString(); }

// Declared ahead because putJson() and toJson() call each other, one level deeper each time.
rt::Value toJson(const rt::Value& v, int depth);

// One entry of the converted record: the key carries the class of a value that is not plain.
void putJson(const rt::Record& out, const std::string& key, const rt::Value& v, int depth) {
  // A number 7 under "a" stays "a": 7, a date of 5 ms becomes "a|Date": 5, and an array becomes
  // "a|Array" with a record as its value.
  if (isPlain(v)) {
    out->set(key, v);
  } else if (v.isDate()) {
    out->set(key + "|" + kDate, v.date().ms);
  } else if (v.isArray()) {
    out->set(key + "|" + kArray, toJson(v, depth + 1));
  } else if (v.isRecord()) {
    // A record without a class name is marked "Object", which fromJson() turns back into an empty
    // name.
    const std::string& c = v.record()->className;
    out->set(key + "|" + (c.empty() ? std::string(kObject) : c), toJson(v, depth + 1));
  }
  // Functions, classes and display objects are no part of a save tree: left out.
}

rt::Value toJson(const rt::Value& v, int depth) {
  // Stops a record that contains itself from recursing without end; the limit is the one the AMF3
  // code declares.
  if (depth > rt::Amf3::kMaxDepth) throw std::runtime_error("the tree is nested too deeply");
  rt::Record out = rt::makeRecord();
  if (v.isArray()) {
    const rt::Array& a = v.array();
    // The array [4, true] becomes a record with "0": 4 and "1": true, followed by the named
    // entries under their own names.
    for (size_t i = 0; i < a->items.size(); ++i) putJson(out, std::to_string(i), a->items[i], depth);
    for (const auto& [name, item] : a->named) putJson(out, name, item, depth);
  } else if (v.isRecord()) {
    for (const auto& [name, item] : v.record()->fields) putJson(out, name, item, depth);
  }
  return out;
}

rt::Value fromJson(const rt::Value& v, const std::string& cls, int depth);

// The key and the class of one converted entry: the class is what follows
// the last "|" when that names one; otherwise the key is the whole text.
std::pair<std::string, std::string> splitKey(const std::string& key) {
  // Searching from the end lets a name contain "|" itself: "a|b|Date" gives "a|b" and Date, while
  // "a|b" stays whole because "b" is no known class.
  size_t bar = key.rfind('|');
  if (bar != std::string::npos) {
    std::string cls = key.substr(bar + 1);
    if (cls == kObject || cls == kArray || cls == kDate || isRecordClass(cls)) return {key.substr(0, bar), cls};
  }
  return {key, ""};
}

// Rebuilds one value from the class found in its key, and throws when value and class do not fit,
// which makes the whole import fail rather than load in part.
rt::Value entryFromJson(const std::string& cls, const rt::Value& v, int depth) {
  if (cls.empty()) {
    // Only a plain value goes without a class: anything else names its own.
    if (isPlain(v)) return v;
    throw std::runtime_error(v.isRecord() ? "an object of no known class" : "an entry is neither plain nor converted");
  }
  if (cls == kDate) {
    if (!v.isNumber()) throw std::runtime_error("a date is no number");
    return rt::Date{v.toNumber()};
  }
  if (!v.isRecord()) throw std::runtime_error("a " + cls + " is no record");
  return fromJson(v, cls, depth + 1);
}

rt::Value fromJson(const rt::Value& v, const std::string& cls, int depth) {
  if (depth > rt::Amf3::kMaxDepth) throw std::runtime_error("the tree is nested too deeply");
  if (!v.isRecord()) throw std::runtime_error("the object is no record");
  if (cls == kArray) {
    rt::Array a = rt::makeArray();
    for (const auto& [key, item] : v.record()->fields) {
      auto [name, itemClass] = splitKey(key);
      rt::Value value = entryFromJson(itemClass, item, depth);
      // At most nine digits, so stoul() cannot overflow; a longer number or any other text is kept
      // as a named entry.
      const bool index = !name.empty() && name.size() < 10 && name.find_first_not_of("0123456789") == std::string::npos;
      if (index) {
        // A converted array holds each of its indices once, so none lies
        // beyond its count of entries; a larger one would only make a huge array.
        const size_t at = std::stoul(name);
        if (at >= v.record()->size()) throw std::runtime_error("an array index beyond its entries");
        a->set(at, std::move(value));
      } else
        a->named.emplace_back(name, std::move(value));
    }
    return a;
  }
  rt::Record r = rt::makeRecord({}, cls == kObject ? std::string() : cls);
  for (const auto& [key, item] : v.record()->fields) {
    auto [name, itemClass] = splitKey(key);
    r->set(name, entryFromJson(itemClass, item, depth));
  }
  return r;
}

}  // namespace

// The result shares no records with the live tree, since toJson() builds new ones. A tree nested
// too deeply is traced and gives null.
rt::Value OGame::SaveCacheToJSON() const {
  try {
    return toJson(iCache.value(), 0);
  } catch (const std::runtime_error& e) {
    trace(std::string("SaveCacheToJSON: ") + e.what());
    return {};
  }
}

bool OGame::LoadCacheFromJSON(const rt::Value& object) {
  rt::Value root;
  try {
    // The whole tree is rebuilt in a local value first, so a failure returns with cache, player
    // and scores untouched. A successful import is not written to the file here.
    root = fromJson(object, OCache::CLASS_ALIAS, 0);
  } catch (const std::exception& e) {
    trace(std::string("LoadCacheFromJSON: ") + e.what());
    return false;
  }
  iCache = OCache(root.record());
  // The player and the local table are handles into the tree: take them from the new one.
  iPlayer.reset();
  rt::Value current = iCache.GetCategoryItem(catGlobal, keyCurrentPlayer);
  if (current.isString()) {
    rt::Value p = iCache.GetCategoryItem(catPlayers, current.toString());
    if (OPlayer::isPlayer(p)) iPlayer = OPlayer(p.record());
  }
  rt::Value scores = iCache.GetCategoryItem(catGlobal, keyLocalScores);
  // Without a score record the handle is left empty, and localScores() makes a table when one is
  // first needed.
  iScores = scores.isRecord() ? std::optional<OScoresTable>(OScoresTable(scores.record())) : std::nullopt;
  return true;
}

namespace {

// Passes a problem to the onTrouble hook when one is set; callers trace separately where they want
// a log line.
void tell(OGame::Trouble trouble, const std::string& detail) {
  if (OGame::onTrouble) OGame::onTrouble(trouble, detail);
}

}  // namespace

// Packs and writes the whole tree each time, changed or not, and answers false after reporting
// when packing or writing fails.
bool OGame::SaveCache() {
  std::vector<uint8_t> bytes;
  try {
    bytes = iCache.Pack();
  } catch (const rt::Amf3::Error& e) {
    // Nothing is written: the last complete file stays as it was.
    trace("Error in save File: " + saveFileName + " (" + e.what() + ")");
    tell(Trouble::SaveFailed, e.what());
    return false;
  }
  return write(std::move(bytes));
}

bool OGame::SaveCacheIfChanged() {
  std::vector<uint8_t> bytes;
  try {
    bytes = iCache.Pack();
  } catch (const rt::Amf3::Error&) {
    return SaveCache();  // which reports it
  }
  // An empty written_ means nothing has been written since the load, so the first call writes even
  // an unchanged tree. After that, equal packed bytes stand for an unchanged tree.
  if (!written_.empty() && bytes == written_) return true;
  return write(std::move(bytes));
}

bool OGame::write(std::vector<uint8_t> bytes) {
  if (OFileSystem::saveFile(saveFileName, OFileSystem::DATATYPE_BYTEARRAY, OFileSystem::bytesValue(bytes))) {
    // Remembered only after a successful write, so after a failure SaveCacheIfChanged() still sees
    // a difference from the last good save and tries again.
    written_ = std::move(bytes);
    return true;
  }
  tell(Trouble::SaveFailed, "the save file " + saveFileName + " could not be written");
  return false;
}

// Starts from an empty tree and replaces it only when the file decodes to a cache. A missing file
// is an ordinary first start and reports nothing; a damaged one is kept aside and reported.
void OGame::LoadCache() {
  iCache = OCache();
  written_.clear();
  rt::Storage::clearStaleTemporaries();
  rt::Value read = OFileSystem::readFile(saveFileName, OFileSystem::DATATYPE_BYTEARRAY);
  auto bytes = OFileSystem::bytesOf(read);
  if (!bytes) {
    // Missing, or there but unreadable; only the second is kept aside.
    auto path = OFileSystem::resolvePath(saveFileName);
    std::error_code ec;
    // No bytes can be handed over here, so the null pointer makes keepAside() rename the file
    // instead of writing a copy.
    if (path && std::filesystem::exists(*path, ec)) keepAside(nullptr, "cannot be read");
    return;
  }
  // Stays empty as long as the data is good; a text here is the reason passed to keepAside(). The
  // fresh tree is saved only if the old file was kept, otherwise the damaged file stays in place
  // until a later save.
  std::string why;
  try {
    // Data that is not zlib at all is decoded as bare AMF3, so an uncompressed save loads too. Any
    // other inflate error counts as damage and is not tried that way.
    auto inflated = rt::Zlib::inflate(*bytes);
    rt::Value root;
    if (inflated.ok())
      root = rt::Amf3::decode(inflated.bytes);
    else if (inflated.status == rt::Zlib::Status::NotZlib)
      root = rt::Amf3::decode(*bytes);
    else
      why = inflated.error;
    if (why.empty()) {
      if (OCache::isCache(root)) {
        iCache = OCache(root.record());
        return;
      }
      why = root.isNull() ? "holds no save tree" : "its root is not a cache";
    }
  } catch (const rt::Amf3::Error& e) {
    why = e.what();
  }
  // The copy kept aside is the file as found; the fresh tree takes its place
  // at once, so a start that ends early neither tells it again nor keeps
  // another copy.
  if (keepAside(bytes.get(), why)) SaveCache();
}

// Puts the unusable save file under a numbered name, prunes old copies and reports the reset. With
// bytes it writes a copy and leaves the original; without them it renames the original. The result
// tells LoadCache() whether the old data survives elsewhere and may be overwritten.
bool OGame::keepAside(const std::vector<uint8_t>* bytes, const std::string& why) {
  // Numbered after the newest copy kept, so no earlier copy is overwritten.
  std::vector<long> numbers;
  const std::string prefix = saveFileName + damagedSuffix;
  const auto home = OFileSystem::resolvePath(saveFileName);
  std::error_code ec;
  if (home)
    for (auto it = std::filesystem::directory_iterator(home->parent_path(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      const std::string n = it->path().filename().string();
      if (n.size() <= prefix.size() || n.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string digits = n.substr(prefix.size());
      // Names with anything but digits after the prefix belong to other files. Nine digits at most
      // keep stol() within the range of long.
      if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
      numbers.push_back(std::stol(digits));
    }
  std::sort(numbers.begin(), numbers.end());
  // One above the highest number, not the count: copies 2, 3 and 5 give 6, and gaps are never
  // refilled.
  const long number = numbers.empty() ? 1 : numbers.back() + 1;
  std::string aside = prefix + std::to_string(number);
  bool kept = false;
  if (bytes) {
    kept = OFileSystem::saveFile(aside, OFileSystem::DATATYPE_BYTEARRAY, OFileSystem::bytesValue(*bytes));
  } else if (auto from = OFileSystem::resolvePath(saveFileName), to = OFileSystem::resolvePath(aside); from && to) {
    std::error_code ec;
    std::filesystem::rename(*from, *to, ec);
    kept = !ec;
  }
  if (kept) {
    numbers.push_back(number);
    // The numbers are sorted with the new one last, so the oldest go first. Were kDamagedKept 3,
    // the numbers 2, 3, 5 and 6 would lose only 2. Adding on the left avoids an unsigned
    // subtraction that would wrap when there are fewer copies than the limit. Nothing is pruned
    // unless the new copy was kept.
    for (size_t i = 0; i + kDamagedKept < numbers.size(); ++i)
      if (auto old = OFileSystem::resolvePath(prefix + std::to_string(numbers[i]))) std::filesystem::remove(*old, ec);
  }
  const std::string said = "Save file " + saveFileName + " " + why + "; starting afresh" +
                           (kept ? ", the old file is kept as " + aside : ", and it could not be kept aside");
  trace(said);
  tell(Trouble::DamagedReset, said);
  return kept;
}
