#pragma once
// The cross-promotion catalogue packed with the application: the list file
// "ad/<platform>/list.xml" and its pictures "ad/<platform>/<number>.jpg".
// It is loaded once, at the service set-up, and answers the cross-promotion
// window: which entry to feature (weighted among the entries that have a
// "screen" picture) and in which order to show all entries (weighted, each
// once). The game's own entry is taken out of the list when it arrives.
//
//   OAdController::init(gameId, OAdPlatform::ANDROID, serverUrl);
//   ...                                   // the list arrives on a later frame
//   rt::Value featured = OAdController::instanse()->getGameDataRandom();
//
// A record is an rt::Value record with `id` (-1 when there is none), `gameId`,
// `url`, `weight`, one field per picture type ("icon", "screen": the picture's
// path) and one per caption type ("small_caption", "big_caption", "body").
//
// The list comes from a file, so its input is checked: a picture number that
// is not a plain name (letters, digits, '-' and '_') is ignored with a trace,
// so no path outside the list's folder can be formed; picture and caption
// types never overwrite the entry's id, game id, link or weight; a weight that
// is not a whole number of 0 or more counts as 0.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Value.h"

namespace rt {
class Event;
class FileLoader;
class XmlNode;
}  // namespace rt

class OAdController {
 public:
  static inline const std::string sAdPath = "ad/";
  static inline const std::string sFileType = ".jpg";
  static inline const std::string sXMLName = "list.xml";

  // The one instance; null before init.
  static OAdController* instanse();
  // Creates the instance and starts loading the list; later calls change
  // nothing. A platform id of 0 takes the configuration's. The server URL is
  // not used.
  static void init(int gameId, int platformId, const std::string& serverUrl, const std::string& adLanguage = "");
  // Engine-internal, for tests: drops the instance.
  static void reset();
  // Engine-internal, for tests: the source of random numbers in [0, 1); an
  // empty function restores the default generator.
  static void setRandom(std::function<double()> random);

  ~OAdController();

  // The featured record, or null (list not arrived, no entry with a "screen").
  rt::Value getGameDataRandom();
  // One record per entry in weighted random order, or null (list not arrived).
  rt::Value getGameListRandom();
  // The icon of the game's own entry ("" because that record has no picture
  // paths) when the list held it, else nothing.
  std::optional<std::string> getMyGameIconURL() const;

  // Whether the list has arrived (a list that failed to load arrives empty).
  bool loaded() const { return loaded_; }
  const std::string& appAdDir() const { return appAdDir_; }

 private:
  struct Entry {
    std::string id;
    std::string gameId;
    std::string url;
    int weight = 0;
    std::vector<std::pair<std::string, std::string>> images;  // type, picture number
    std::vector<std::pair<std::string, std::string>> texts;   // type, caption
    bool hasScreen = false;
  };

  OAdController(int gameId, int platformId, std::string adLanguage);
  void onListLoaded(rt::Event& event);
  void onListFailed(rt::Event& event);
  void readList(const rt::XmlNode& root);
  static Entry readEntry(const rt::XmlNode& game);
  rt::Value record(const Entry* entry, bool withPictures = true) const;
  static double random();

  rt::Value myGameData;
  int gamePlatformId;
  int gameId;
  std::string appAdDir_;
  std::string iAdLang;
  std::shared_ptr<rt::FileLoader> iListLoader;
  bool loaded_ = false;
  std::vector<Entry> entries_;
};
