/*
 * Loads the packed list of promoted games, turns it into entries and answers with weighted random
 * picks. init creates the single instance, whose constructor starts the load; the completion or
 * failure handler runs later and sets loaded_, and until then both random queries return null.
 * readList splits the game's own entry off into myGameData and keeps the others in entries_. The
 * queries draw from entries_ through random() and hand out what record() makes of an entry, so
 * callers do not see the entries themselves.
 */
#include "engine/ad/OAdController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>

#include "engine/core/OConfiguration.h"
#include "engine/utils/OTrace.h"
#include "runtime/io/FileLoader.h"
#include "runtime/io/IOErrorEvent.h"
#include "runtime/io/Xml.h"

namespace {

std::unique_ptr<OAdController>& slot() {
  static std::unique_ptr<OAdController> instance;
  return instance;
}

// Kept apart from the instance, so a source can be set before init and outlives reset.
std::function<double()>& randomSource() {
  static std::function<double()> source;
  return source;
}

std::string trim(const std::string& s) {
  // For a text of blanks both searches find nothing, so testing `b` is enough. For " 12 " b is 1
  // and e is 2, which gives "12".
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string lower(std::string s) {
  // The cast keeps bytes above 127 from reaching tolower as negative numbers, for which it is
  // undefined.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A picture number names a file in the list's folder: nothing that could
// reach another folder.
bool plainName(const std::string& s) {
  // all_of is true for an empty range, so the empty name needs its own test.
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// The fields an entry's pictures and captions may not replace.
bool reservedField(const std::string& type) {
  // The names are compared in lower case because readEntry has already lowered the types.
  return type.empty() || type == "id" || type == "gameid" || type == "url" || type == "weight";
}

int wholeNumberOr0(const std::string& text) {
  // A sign, a point or a blank inside the text gives 0, as "-3" and "1.5" do. Weights are
  // therefore never negative, which the draws below depend on.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;  // out of range
  }
}

// stoi stops at the first character it cannot use, so "12a" would give 12; comparing `used` with
// the length turns that into the fallback. Empty and out-of-range texts throw and end there as
// well.
int intOr(const std::string& text, int fallback) {
  try {
    size_t used = 0;
    int v = std::stoi(text, &used);
    return used == text.size() ? v : fallback;
  } catch (...) {
    return fallback;
  }
}

}  // namespace

OAdController* OAdController::instanse() { return slot().get(); }

void OAdController::init(int gameId, int platformId, const std::string&, const std::string& adLanguage) {
  if (slot()) return;
  // The constructor is private, so make_unique could not call it.
  slot().reset(new OAdController(gameId, platformId, adLanguage));
}

void OAdController::reset() { slot().reset(); }

void OAdController::setRandom(std::function<double()> random) { randomSource() = std::move(random); }

double OAdController::random() {
  if (randomSource()) return randomSource()();
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

// Members are initialised in the order the class declares them, and appAdDir_ is built from
// gamePlatformId, so that one must stay declared first. Platform 5 gives "ad/5" and loads
// "ad/5/list.xml".
OAdController::OAdController(int id, int platformId, std::string adLanguage)
    : gamePlatformId(platformId != 0 ? platformId : OConfiguration::prPlatformId()),
      gameId(id),
      appAdDir_(sAdPath + std::to_string(gamePlatformId)),
      iAdLang(std::move(adLanguage)),
      iListLoader(std::make_shared<rt::FileLoader>(rt::FileLoader::Format::Text)) {
  iListLoader->addEventListener(rt::Event::COMPLETE, [this](rt::Event& e) { onListLoaded(e); });
  iListLoader->addEventListener(rt::IOErrorEvent::IO_ERROR, [this](rt::Event& e) { onListFailed(e); });
  std::string path = appAdDir_ + "/" + sXMLName;
  OTrace::write("Load list: " + path);
  iListLoader->load(path);
}

OAdController::~OAdController() {
  if (iListLoader) {
    // The listeners hold a bare `this`, so they must be gone before the object is.
    iListLoader->close();
    iListLoader->removeAllEventListeners();
  }
}

void OAdController::onListFailed(rt::Event& event) {
  auto* error = dynamic_cast<rt::IOErrorEvent*>(&event);
  OTrace::write("[AD] ERROR: list not loaded" + (error ? " (" + error->text + ")" : std::string()));
  entries_.clear();
  // A failed load counts as arrived and empty: the list query then returns an empty array instead
  // of null.
  loaded_ = true;
}

void OAdController::onListLoaded(rt::Event&) {
  OTrace::write("[AD] MoreGamesXML updated");
  std::string why;
  auto doc = rt::XmlDocument::tryParse(iListLoader->text(), &why);
  if (!doc) {
    // The list stays as not arrived: the window shows no entries.
    OTrace::write("[AD] ERROR: list is not XML: " + why);
    return;
  }
  readList(doc->root());
  loaded_ = true;
}

void OAdController::readList(const rt::XmlNode& root) {
  entries_.clear();
  const std::string own = std::to_string(gameId);
  bool ownFound = false;
  for (const auto& games : root.children("games"))
    for (const auto& game : games.children("game")) {
      Entry entry = readEntry(game);
      // The ids are compared as text, so "012" does not match game 12. After the first match a
      // further entry with the same id stays in the list.
      if (!ownFound && entry.gameId == own) {
        OTrace::write("[AD] INFO: Was found advertising of this game, and it has been deleted");
        myGameData = record(&entry, false);
        ownFound = true;
        continue;
      }
      entries_.push_back(std::move(entry));
    }
}

OAdController::Entry OAdController::readEntry(const rt::XmlNode& game) {
  Entry entry;
  auto field = [&](const char* name) { return trim(game.child(name).text()); };
  entry.id = field("id");
  entry.gameId = field("game-id");
  entry.url = field("url");
  entry.weight = wholeNumberOr0(field("weight"));
  for (const auto& images : game.children("images"))
    for (const auto& image : images.children("image")) {
      std::string type = image.attributeOr("type", "");
      std::string number = trim(image.text());
      if (!plainName(number)) {
        OTrace::write("[AD] ERROR: picture \"" + number + "\" of entry " + entry.id + " ignored: not a plain name");
        continue;
      }
      // Set only after the name check, so an entry whose "screen" picture was ignored cannot be
      // featured on its account.
      if (type == "screen") entry.hasScreen = true;
      entry.images.emplace_back(lower(type), number);
    }
  for (const auto& texts : game.children("texts"))
    for (const auto& text : texts.children("text"))
      entry.texts.emplace_back(lower(text.attributeOr("type", "")), text.text());
  return entry;
}

rt::Value OAdController::record(const Entry* entry, bool withPictures) const {
  // These defaults are what a caller reads for a field the entry lacks, and are the whole record
  // when there is no entry.
  rt::Record r = rt::makeRecord(
      {{"id", -1}, {"url", ""}, {"icon", ""}, {"screen", ""}, {"small_caption", ""}, {"big_caption", ""}});
  if (!entry) return r;
  r->set("id", intOr(entry->id, -1));
  r->set("gameId", intOr(entry->gameId, 0));
  r->set("url", entry->url);
  r->set("weight", entry->weight);
  if (withPictures)
    for (const auto& [type, number] : entry->images)
      if (!reservedField(type)) r->set(type, appAdDir_ + "/" + number + sFileType);
  for (const auto& [type, caption] : entry->texts)
    if (!reservedField(type)) r->set(type, caption);
  return r;
}

rt::Value OAdController::getGameDataRandom() {
  if (!loaded_) return nullptr;
  std::vector<const Entry*> candidates;
  long long sum = 0;
  for (const auto& e : entries_)
    if (e.hasScreen) {
      candidates.push_back(&e);
      sum += e.weight;
    }
  // r runs over 0 .. sum - 1; a candidate wins once r has come down to 0,
  // so the first one also takes r = its weight.
  long long r = static_cast<long long>(std::floor(random() * static_cast<double>(sum)));
  // With weights 3 and 2 the sum is 5: r of 0 to 3 picks the first and r = 4 the second. When the
  // weights add up to 0, r is 0 and the first candidate wins.
  for (const Entry* c : candidates) {
    r -= c->weight;
    if (r <= 0) return record(c);
  }
  return nullptr;
}

rt::Value OAdController::getGameListRandom() {
  if (!loaded_) return nullptr;
  std::vector<const Entry*> pool;
  long long total = 0;
  for (const auto& e : entries_) {
    pool.push_back(&e);
    total += e.weight;
  }
  rt::Array result = rt::makeArray();
  // Fixed before the pool shrinks, so the result ends with one record per entry.
  const size_t count = pool.size();
  while (result->items.size() < count) {
    long long r = static_cast<long long>(std::floor(random() * static_cast<double>(total)));
    // The entry at place r when each entry stands there as often as its weight.
    auto chosen = pool.end();
    // With weights 3 and 2, r of 0 to 2 picks the first entry, and 3 or 4 picks the second.
    for (auto it = pool.begin(); it != pool.end(); ++it) {
      if (r < (*it)->weight) {
        chosen = it;
        break;
      }
      r -= (*it)->weight;
    }
    // A total of 0 gives r = 0, which is not below a weight of 0, so nothing is chosen.
    if (chosen == pool.end()) {
      // Only entries of weight 0 are left: they are never drawn.
      result->push(record(nullptr));
      continue;
    }
    result->push(record(*chosen));
    // The total must shrink with the pool, or r could run past the weights that are left.
    total -= (*chosen)->weight;
    pool.erase(chosen);
  }
  return result;
}

std::optional<std::string> OAdController::getMyGameIconURL() const {
  if (myGameData.isNull()) return std::nullopt;
  return myGameData.record()->get("icon").toString();
}
