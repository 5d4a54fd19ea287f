/*
 * Plays the online service on this machine: the unlocked ids are read from storage on construction
 * and written back whole at each new unlock. Answers are queued with rt::post and hold the service
 * only weakly, so an answer for a destroyed service is dropped. Unlocks and scores are refused
 * until a sign-in has set signedIn_. The achievements view combines the catalogue with the
 * unlocked set, and a click on it leads back to closeView.
 */
#include "game/util/gamecenter/LocalGameService.h"

#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/core/OGlobal.h"
#include "engine/utils/SStrings.h"
#include "game/util/SConfigLoader.h"
#include "game/util/gamecenter/LocalGameServiceView.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Storage.h"

namespace {

std::string bytesToText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// What an entry of a category asks of the player: the category's text of
// the string table ("strAchieve" and the category's name, first letter in
// capitals) with the entry's thresholds put in: [count], [time] (seconds),
// [minutes], [hours] and [pack] (the pack's name in the current language).
// A category without a text shows its name.
std::string describe(const std::string& category, const rt::XmlNode& a) {
  // The capital below is made at index 10, which exists only when the category has at least one
  // character.
  if (category.empty()) return category;
  std::string id = "strAchieve" + category;
  // "strAchieve" is ten characters long, so index 10 is the category's first letter: "time" gives
  // "strAchieveTime".
  id[10] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[10])));
  std::string text = SStrings::getString(id);
  if (text.empty()) return category;
  auto number = [&](const char* attr) { return rt::Value(a.attributeOr(attr, "0")).toNumber(); };
  // The value is passed as a function and computed only when the text holds the token, so the
  // pack's name is looked up only for texts that ask for it.
  auto put = [&](const std::string& token, const auto& value) {
    if (text.find(token) != std::string::npos) text = SStrings::replace(text, token, value());
  };
  put("[count]", [&] { return a.attributeOr(a.attribute("countLevel") ? "countLevel" : "count", "0"); });
  put("[time]", [&] { return rt::numberToString(number("timeLevel")); });
  // A timeLevel of 7200 gives 7200 for [time], 120 for [minutes] and 2 for [hours]; a missing one
  // counts as 0.
  put("[minutes]", [&] { return rt::numberToString(number("timeLevel") / 60); });
  put("[hours]", [&] { return rt::numberToString(number("timeLevel") / 3600); });
  put("[pack]", [&] { return SStrings::getString(a.attributeOr("namePack", "")); });
  return text;
}

}  // namespace

LocalGameService::LocalGameService(std::string storeName) : storeName_(std::move(storeName)) {
  rt::Storage::ReadResult stored = rt::Storage::read(storeName_);
  std::istringstream lines(bytesToText(stored.bytes));
  // The file holds one id per line; the set absorbs duplicates, and empty content leaves it empty.
  for (std::string id; std::getline(lines, id);)
    if (!id.empty()) unlocked_.insert(id);
}

LocalGameService::~LocalGameService() {
  // The view was added to the stage, so it is detached there before it is freed; letting go of
  // view_ alone does not take it off.
  if (view_) {
    if (auto* parent = view_->parent()) parent->removeChild(view_.get());
    view_->Free();
  }
}

void LocalGameService::answer(std::string type, std::string id, std::string reason) {
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  rt::post([self, type = std::move(type), id = std::move(id), reason = std::move(reason)] {
    if (auto service = self.lock()) service->dispatchEvent(GameServiceEvent(type, id, reason));
  });
}

void LocalGameService::requestSignIn() {
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  rt::post([self] {
    auto service = std::static_pointer_cast<LocalGameService>(self.lock());
    if (!service) return;
    // Signed in once, the player stays signed in; the first sign-in needs the network.
    if (!service->signedIn_ && !connected()) {
      service->dispatchEvent(GameServiceEvent(GameServiceEvent::SIGN_IN_FAILED, "", "no network connection"));
      return;
    }
    // Set before the dispatch, because listeners read playerId and isSignedIn from inside the
    // event and may send requests at once.
    service->signedIn_ = true;
    service->dispatchEvent(GameServiceEvent(GameServiceEvent::SIGN_IN_SUCCEEDED));
  });
}

void LocalGameService::unlockAchievement(const std::string& id) {
  if (!signedIn_) return answer(GameServiceEvent::ACHIEVEMENT_UNLOCK_FAILED, id, "not signed in");
  if (!unlocked_.contains(id)) {
    // The new set is built and written aside, and unlocked_ changes only after the write succeeds.
    // A failed write thus leaves the id locked, and the next call for it tries again.
    std::set<std::string> next = unlocked_;
    next.insert(id);
    std::string text;
    for (const std::string& each : next) text += each + "\n";
    rt::Storage::WriteResult written = rt::Storage::write(storeName_,
                                                          std::span(reinterpret_cast<const uint8_t*>(text.data()),
                                                                    text.size()));
    if (!written.ok) return answer(GameServiceEvent::ACHIEVEMENT_UNLOCK_FAILED, id, written.error);
    unlocked_ = std::move(next);
  }
  // An id that was already unlocked gets the same answer, without another write.
  answer(GameServiceEvent::ACHIEVEMENT_UNLOCKED, id);
}

std::vector<LocalGameService::Entry> LocalGameService::catalogue(const rt::XmlNode& achievements) {
  std::vector<Entry> entries;
  for (const rt::XmlNode& category : achievements.children())
    for (const rt::XmlNode& a : category.children("achieve"))
      entries.push_back({a.attributeOr("id", ""), describe(category.localName(), a)});
  return entries;
}

void LocalGameService::showAchievements() {
  rt::Stage* stage = OGlobal::prStage();
  if (!stage) throw std::runtime_error("no stage to show the achievements on");
  // While a view is open, a further request changes nothing and sends no answer.
  if (view_) return;
  std::vector<LocalGameServiceView::Row> rows;
  for (const Entry& e : catalogue(SConfigLoader::getXMLFile("achievements.xml")))
    rows.push_back({e.title, unlocked_.contains(e.id)});
  // The service owns the view and the view owns this callback, so a strong pointer here would form
  // a cycle that keeps both alive.
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  view_ = OIObject::Create<LocalGameServiceView>(std::move(rows), [self] {
    // Not during the view's own click: the view goes on the next frame.
    rt::post([self] {
      if (auto service = std::static_pointer_cast<LocalGameService>(self.lock())) service->closeView();
    });
  });
  stage->addChild(view_);
}

void LocalGameService::closeView() {
  // Two clicks before the next frame queue two closings; the second finds no view and sends no
  // second event.
  if (!view_) return;
  if (auto* parent = view_->parent()) parent->removeChild(view_.get());
  view_->Free();
  // Emptied before the dispatch, so a listener can open the view again from the event.
  view_.reset();
  dispatchEvent(GameServiceEvent(GameServiceEvent::ACHIEVEMENTS_VIEW_DISMISSED));
}

void LocalGameService::submitScore(const std::string&, int) {
  if (!signedIn_) return answer(GameServiceEvent::SCORE_SUBMIT_FAILED, "", "not signed in");
  answer(GameServiceEvent::SCORE_SUBMITTED);
}

void LocalGameService::showLeaderboard(const std::string&) { answer(GameServiceEvent::LEADERBOARD_VIEW_DISMISSED); }
