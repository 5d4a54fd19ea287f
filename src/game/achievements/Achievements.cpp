/*
 * Turns reported play events into counters, compares them with the thresholds in the achievements
 * file and unlocks what is reached. Most reports go through check to unlock, which files the id as
 * pending, sends an analytics event and passes the id to the service client. The client's
 * callbacks close the circle: a sign-in resends the pending ids, and a confirmation moves an id to
 * the complete list. Changes live in memory until saveData writes them to the player record, and
 * init must have run before an id can reach the service.
 */
#include "game/achievements/Achievements.h"

#include <algorithm>
#include <cmath>

#include "engine/core/OGlobal.h"
#include "engine/core/OSavedNumber.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/utils/OTrace.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/PlayerRecord.h"
#include "game/util/SConfigLoader.h"
#include "game/util/gamecenter/SGameCenterGoogle.h"
#include "runtime/core/Timer.h"

namespace {

// Owns the single registry. Reset and Release destroy the object held here, so a reference
// obtained from instance() must not be kept across them.
std::unique_ptr<Achievements>& slot() {
  static std::unique_ptr<Achievements> registry;
  return registry;
}

// A threshold of the achievements file; missing or unreadable reads as 0.
double threshold(const rt::XmlNode& achieve, const char* attribute) {
  double v = rt::Value(achieve.attributeOr(attribute, "")).toNumber();
  return std::isfinite(v) ? v : 0;
}

rt::Array listOr(const rt::Record& data, const char* key, std::vector<rt::Value> fallback) {
  rt::Value v = data->get(key);
  return v.isArray() ? v.array() : rt::makeArray(std::move(fallback));
}

bool contains(const rt::Array& list, const std::string& id) {
  return std::any_of(list->items.begin(), list->items.end(),
                     [&](const rt::Value& v) { return v.isString() && v.toString() == id; });
}

std::vector<std::string> texts(const rt::Array& list) {
  std::vector<std::string> out;
  for (const rt::Value& v : list->items) out.push_back(v.toString());
  return out;
}

}  // namespace

Achievements& Achievements::instance() {
  if (!slot()) slot() = std::make_unique<Achievements>();
  return *slot();
}

void Achievements::Reset() { slot() = std::make_unique<Achievements>(); }

void Achievements::Release() { slot().reset(); }

Achievements::Achievements() { load(); }

Achievements::~Achievements() = default;

// Runs from the constructor and again after a progress reset, so it has to assign each counter and
// list rather than rely on the members' initial values.
void Achievements::load() {
  file_ = SConfigLoader::getXMLFile("achievements.xml");
  rt::Value stored = PlayerRecord::Load();
  rt::Record data;
  if (stored.isRecord()) {
    rt::Value existing = stored.record()->get("achievements");
    if (existing.isRecord()) {
      data = existing.record();
    } else {
      data = rt::makeRecord();
      stored.record()->set("achievements", data);
    }
  } else {
    data = rt::makeRecord();
  }
  // Counters that grow by one: never below 0 and never near the largest int.
  auto count = [&](const char* key) { return OSavedNumber::Int(data->get(key), 0, OSavedNumber::kCountLimit, 0); };
  countMoves_ = count("countMoves");
  countDeadEnd_ = count("countDeadEnd");
  countLittleStones_ = count("countLittleStones");
  countStrawBerrys_ = count("countStrawBerrys");
  countGates_ = count("countGates");
  countLevelStones_ = count("countLevelStones");
  countSuperSolutions_ = count("countSuperSolutions");
  skipLevels_ = count("skipLevels");
  double total = data->get("totalTime").toNumber();
  // NaN, infinity and negative totals become 0 before the cast, since converting NaN or infinity
  // to an integer is undefined.
  totalTime_ = std::isfinite(total) && total > 0 ? static_cast<int64_t>(total) : 0;
  // One slot per entry of the "speedTimeLevel" category, matched by position; three zeros stand in
  // when nothing is stored.
  countSpeed_ = listOr(data, "countSpeedLevelComplete", {0, 0, 0});
  // A copy: the stored list stays as read until the next save replaces it.
  countSpeed_ = rt::makeArray(countSpeed_->items);
  for (rt::Value& v : countSpeed_->items) v = OSavedNumber::Int(v, 0, OSavedNumber::kCountLimit, 0);
  // These two lists are not copied, unlike the speed counts above, so later pushes and erasures
  // act on the stored lists when the record has them.
  complete_ = listOr(data, "completeAchievements", {});
  pending_ = listOr(data, "pendingAchievements", {});
}

// Until this has run there is no client: unlocks are still recorded, but send returns at once. The
// callbacks capture this object, which also owns the client.
void Achievements::init() {
  client_ = std::make_unique<SGameCenterGoogle>();
  client_->onSignedIn = [this] { sendPending(); };
  client_->onAchievementUnlocked = [this](const std::string& id) { confirmed(id); };
}

void Achievements::saveData() {
  rt::Value stored = PlayerRecord::Load();
  if (!stored.isRecord()) return;
  // The whole "achievements" entry is replaced, so a new counter must be added both here and in
  // load, or it is lost at the next save.
  stored.record()->set("achievements", rt::makeRecord({{"countSpeedLevelComplete", countSpeed_},
                                                       {"countLevelStones", countLevelStones_},
                                                       {"countStrawBerrys", countStrawBerrys_},
                                                       {"countLittleStones", countLittleStones_},
                                                       {"countGates", countGates_},
                                                       {"countMoves", countMoves_},
                                                       {"countDeadEnd", countDeadEnd_},
                                                       {"countSuperSolutions", countSuperSolutions_},
                                                       {"totalTime", static_cast<long long>(totalTime_)},
                                                       {"skipLevels", skipLevels_},
                                                       {"completeAchievements", complete_},
                                                       {"pendingAchievements", pending_}}));
  PlayerRecord::Save(stored);
}

void Achievements::resetProgress() {
  // The empty record must be saved before load reads it back; that is what brings the counters to
  // 0 and empties both id lists, pending ids included.
  PlayerRecord::Save(rt::makeRecord());
  load();
}

// Scans the whole category at each call, so entries reached earlier come up again and unlock has
// to filter them out. With thresholds 10 and 50, a value of 10 unlocks the first only; with strict
// set, 10 would not be enough for it.
void Achievements::check(const char* category, const char* attribute, double value, bool strict) {
  for (const rt::XmlNode& achieve : file_.child(category).children("achieve")) {
    double t = threshold(achieve, attribute);
    if (strict ? t < value : t <= value) unlock(achieve.attributeOr("id", ""));
  }
}

// The counters are incremented before the call, so the check sees the new count and a threshold of
// 1 is met by the first event.
void Achievements::addMove() { check("maxMoves", "count", ++countMoves_); }
void Achievements::addDeadEnd() { check("deadEnd", "count", ++countDeadEnd_); }
void Achievements::addLittleStone() { check("levelLittleStones", "count", ++countLittleStones_); }
void Achievements::addStrawBerry() { check("levelStrawBerry", "count", ++countStrawBerrys_); }
void Achievements::addGate() { check("levelGates", "count", ++countGates_); }
void Achievements::addLevelStone() { check("levelStones", "countLevel", ++countLevelStones_); }
void Achievements::addSuperSolution() { check("SuperSolution", "count", ++countSuperSolutions_); }

// The first pass adds one to the slot of each entry whose time limit was beaten: a win in 45000 ms
// is 45 seconds and counts for a limit of 60 but not for 30 or 45. The second pass compares each
// slot with the number of wins required. Slots follow the file's entry order, so reordering the
// entries would attach stored counts to other achievements.
void Achievements::addTimeCompleteLevel(int time) {
  std::vector<rt::XmlNode> entries = file_.child("speedTimeLevel").children("achieve");
  const double seconds = time / 1000.0;
  for (size_t i = 0; i < entries.size(); ++i)
    if (threshold(entries[i], "timeLevel") > seconds) countSpeed_->set(i, countSpeed_->get(i).toInt() + 1);
  for (size_t i = 0; i < entries.size(); ++i)
    if (threshold(entries[i], "countLevel") <= countSpeed_->get(i).toInt()) unlock(entries[i].attributeOr("id", ""));
}

void Achievements::addLevelComplete(int stars) {
  const PacksManagerCustom& packs = PacksManagerCustom::instance();
  // Level totals are read from the packs manager rather than counted here, so they are not part of
  // the saved data; only the count of zero-star finishes is kept by this class.
  if (stars == 3) check("maxStarsLevel", "countLevel", packs.getLevelsCompleteOn(3));
  if (stars >= 1 && stars <= 3)
    check("completeLevels", "countLevel",
          packs.getLevelsCompleteOn(1) + packs.getLevelsCompleteOn(2) + packs.getLevelsCompleteOn(3));
  if (stars == 0) check("skipLevels", "countLevel", ++skipLevels_);
}

void Achievements::openPack(const std::string& name) {
  for (const rt::XmlNode& achieve : file_.child("openPack").children("achieve"))
    if (achieve.attributeOr("namePack", "") == name) unlock(achieve.attributeOr("id", ""));
}

void Achievements::addGameTimeTotal(int time) {
  // A clock that went back gives a negative span; it takes nothing away.
  if (time > 0) totalTime_ += time;
  // The total is in milliseconds and the thresholds in seconds. The comparison is strict: 3600000
  // ms does not reach a threshold of 3600, but 3600001 ms does.
  check("gameTimeMax", "timeLevel", static_cast<double>(totalTime_) / 1000.0, true);
}

void Achievements::gameTimeSession(int time) { check("levelTimeMax", "timeLevel", time / 1000.0, true); }

void Achievements::unlock(const std::string& id) {
  OTrace::write("AchiveId " + id);
  // Makes repeated calls harmless: an id in either list gets no second event and no second send
  // from here.
  if (contains(complete_, id) || contains(pending_, id)) return;
  (testMode ? complete_ : pending_)->push(id);
  // The id is already listed at this point, so a failing event neither loses the achievement nor
  // stops the send below.
  try {
    OStatisticSystem::customEvent("achievement", rt::makeRecord({{"id", id}}));
  } catch (const std::exception& e) {
    OTrace::write(std::string("[Achievements] the analytics event failed: ") + e.what());
  }
  send(id);
}

// A failure is traced and goes no further; a pending id stays in its list and is tried again at
// the next sign-in.
void Achievements::send(const std::string& id) {
  if (!client_) return;  // waits for the first sign-in after init
  try {
    client_->SendAchievements(id);
  } catch (const std::exception& e) {
    OTrace::write("[Achievements] Error send achieve " + id + ": " + e.what());
    if (debugText) debugText("Error send achieve" + id + "\n");
  }
}

void Achievements::sendPending() {
  // Walks a copy of the ids, because a confirmation arriving during a send erases from the pending
  // list and would break a loop over it.
  for (const std::string& id : texts(pending_)) send(id);
}

// Removes each copy of the id from the pending list and adds it to the complete list once, so a
// repeated confirmation changes nothing. An id that was not pending is accepted too.
void Achievements::confirmed(const std::string& id) {
  std::erase_if(pending_->items, [&](const rt::Value& v) { return v.isString() && v.toString() == id; });
  if (!contains(complete_, id)) complete_->push(id);
}

void Achievements::showAchivments() {
  OGlobal::Lock(false);
  // Finished timers are cleared out at the next call. Running ones stay in the list, which keeps
  // them owned until they have released their lock.
  std::erase_if(lockTimers_, [](const std::shared_ptr<rt::Timer>& t) { return !t->running(); });
  auto timer = std::make_shared<rt::Timer>(kViewLockTime, 1);
  // The timer alone releases the lock, so input returns after the delay even when there is no
  // client or its view never opens.
  timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, [](rt::Event&) { OGlobal::Unlock(); });
  timer->start();
  lockTimers_.push_back(timer);
  if (client_) client_->ShowAchievements();
}

std::vector<int> Achievements::countSpeedLevelComplete() const {
  std::vector<int> out;
  for (const rt::Value& v : countSpeed_->items) out.push_back(v.toInt());
  return out;
}

// Both lists are returned as copies, so later unlocks and confirmations do not change what a
// caller holds.
std::vector<std::string> Achievements::completeAchievements() const { return texts(complete_); }
std::vector<std::string> Achievements::pendingAchievements() const { return texts(pending_); }
