#pragma once
// The achievements registry, one for the run. It counts what the player does,
// compares the counts with the thresholds of "achievements.xml" and unlocks
// each reached achievement once at the online game service, with one
// analytics event "achievement" per unlock. Counters and achievement ids live
// in the player record under "achievements".
//
//   Achievements::instance().init();          // at start: the service client signs in
//   Achievements::instance().addMove();       // the board and the screens report
//   Achievements::instance().saveData();      // at deactivation, before the save file
//   Achievements::instance().showAchivments();
//
// An achievement reached while the player is not signed in waits in
// "pendingAchievements" (kept in the record too) and is sent at the next
// successful sign-in; an id counts as done ("completeAchievements") once the
// service has confirmed it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/io/Xml.h"

class SGameCenterGoogle;
namespace rt {
class Timer;
}

class Achievements {
 public:
  // How long the achievements view holds the global input lock at most.
  static constexpr int kViewLockTime = 2000;

  static Achievements& instance();
  // A fresh registry in place of the old one, loaded from the record (tests,
  // a full restart).
  static void Reset();
  // No registry until the next instance() makes one, as at start.
  static void Release();

  // Test mode (the "cheatsEnabled" setting): an id counts as done as soon as
  // it is reached, whatever the service answers.
  static inline bool testMode = false;
  // Where a failed unlock is shown in test mode (the root's debug text field).
  static inline std::function<void(const std::string&)> debugText;

  Achievements();
  ~Achievements();
  Achievements(const Achievements&) = delete;
  Achievements& operator=(const Achievements&) = delete;

  // Creates the online game service client, which signs in at once when the
  // machine is connected.
  void init();
  // Every counter and both id lists into the player record (memory only).
  void saveData();
  // Empties the whole player record and every counter.
  void resetProgress();
  void authenticateLocalUser() {}

  void addMove();
  void addDeadEnd();
  void addLittleStone();
  void addStrawBerry();
  void addGate();
  void addLevelStone();
  void addSuperSolution();
  // Milliseconds from the level's start to the win.
  void addTimeCompleteLevel(int time);
  // The stars of a finish, 0 to 3, after the level has recorded it.
  void addLevelComplete(int stars);
  // A complete pack's name text id.
  void openPack(const std::string& name);
  // Milliseconds played since the previous call, time away left out.
  void addGameTimeTotal(int time);
  // Milliseconds since the application was last activated or started.
  void gameTimeSession(int time);

  // Takes the global input lock (no blocker) for at most kViewLockTime ms
  // and asks the service for its achievements view.
  void showAchivments();

  int countMoves() const { return countMoves_; }
  int countDeadEnd() const { return countDeadEnd_; }
  int countLittleStones() const { return countLittleStones_; }
  int countStrawBerrys() const { return countStrawBerrys_; }
  int countGates() const { return countGates_; }
  int countLevelStones() const { return countLevelStones_; }
  int countSuperSolutions() const { return countSuperSolutions_; }
  int skipLevels() const { return skipLevels_; }
  int64_t totalTime() const { return totalTime_; }
  std::vector<int> countSpeedLevelComplete() const;
  std::vector<std::string> completeAchievements() const;
  std::vector<std::string> pendingAchievements() const;
  SGameCenterGoogle* gameCenter() const { return client_.get(); }

 private:
  void load();
  // Unlocks every entry of `category` whose `attribute` is reached by `value`
  // (at most `value`, or below it when `strict`).
  void check(const char* category, const char* attribute, double value, bool strict = false);
  void unlock(const std::string& id);
  void send(const std::string& id);
  void sendPending();
  void confirmed(const std::string& id);

  rt::XmlNode file_;
  int countMoves_ = 0;
  int countDeadEnd_ = 0;
  int countLittleStones_ = 0;
  int countStrawBerrys_ = 0;
  int countGates_ = 0;
  int countLevelStones_ = 0;
  int countSuperSolutions_ = 0;
  int skipLevels_ = 0;
  int64_t totalTime_ = 0;  // milliseconds; past 24 days of play it no longer fits an int
  // Shared with the player record when it holds them.
  rt::Array countSpeed_;
  rt::Array complete_;
  rt::Array pending_;
  std::unique_ptr<SGameCenterGoogle> client_;
  std::vector<std::shared_ptr<rt::Timer>> lockTimers_;
};
