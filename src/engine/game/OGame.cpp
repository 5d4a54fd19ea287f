#include "engine/game/OGame.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "engine/ad/OSupportSystem.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OSavedNumber.h"
#include "runtime/io/Amf3.h"
#include "runtime/io/Storage.h"
#include "runtime/io/Zlib.h"

namespace {

void trace(const std::string& line) { std::cerr << line << '\n'; }

double nowMs() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

OGame::OGame(int modes, int tableSize, int /*rndFactor: not kept*/) : iModes(modes), iSTableSize(tableSize) {
  OCache::registerClassAlias();
  OPlayer::registerClassAlias();
  OGameParams::registerClassAlias();
  OScoresTable::registerClassAlias();
  OScoreParams::registerClassAlias();

  LoadCache();

  rt::Value current = iCache.GetCategoryItem(catGlobal, keyCurrentPlayer);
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

  if (soundVolumeSink) soundVolumeSink(prSoundVolume());
  if (musicVolumeSink) musicVolumeSink(prMusicVolume());
}

OGame::~OGame() { OSupportSystem::forgetGame(this); }

std::string OGame::prPlayerName() const { return iPlayer ? iPlayer->iName() : std::string(); }

void OGame::prPlayerName(const std::string& name) {
  rt::Value stored = iCache.GetCategoryItem(catPlayers, name);
  OPlayer p = OPlayer::isPlayer(stored) ? OPlayer(stored.record()) : [&] {
    OPlayer fresh = OPlayer::create(name, name + rt::numberToString(nowMs()), "", iModes, iSTableSize, 10, "en");
    iCache.SetCategoryItem(catPlayers, name, fresh.record());
    return fresh;
  }();
  iPlayer = p;
  iCache.SetCategoryItem(catGlobal, keyCurrentPlayer, name);
  SaveCache();
  OSupportSystem::check();
}

int OGame::prMode() const { return iPlayer ? iPlayer->iMode() : 0; }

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
  iCache.SetCategoryItem(catGlobal, customPrefix + name, std::move(value));
  if (save) SaveCache();
}

rt::Value OGame::GetCustomData(const std::string& name) const {
  return iCache.GetCategoryItem(catGlobal, customPrefix + name);
}

namespace {

void tell(OGame::Trouble trouble, const std::string& detail) {
  if (OGame::onTrouble) OGame::onTrouble(trouble, detail);
}

}  // namespace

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
  if (!written_.empty() && bytes == written_) return true;
  return write(std::move(bytes));
}

bool OGame::write(std::vector<uint8_t> bytes) {
  if (OFileSystem::saveFile(saveFileName, OFileSystem::DATATYPE_BYTEARRAY, OFileSystem::bytesValue(bytes))) {
    written_ = std::move(bytes);
    return true;
  }
  tell(Trouble::SaveFailed, "the save file " + saveFileName + " could not be written");
  return false;
}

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
    if (path && std::filesystem::exists(*path, ec)) keepAside(nullptr, "cannot be read");
    return;
  }
  std::string why;
  try {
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
      if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
      numbers.push_back(std::stol(digits));
    }
  std::sort(numbers.begin(), numbers.end());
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
    for (size_t i = 0; i + kDamagedKept < numbers.size(); ++i)
      if (auto old = OFileSystem::resolvePath(prefix + std::to_string(numbers[i]))) std::filesystem::remove(*old, ec);
  }
  const std::string said = "Save file " + saveFileName + " " + why + "; starting afresh" +
                           (kept ? ", the old file is kept as " + aside : ", and it could not be kept aside");
  trace(said);
  tell(Trouble::DamagedReset, said);
  return kept;
}
