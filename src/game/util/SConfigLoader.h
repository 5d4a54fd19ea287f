#pragma once
// The start-up content loader and the file registry.
//
// Loading runs in a fixed order, one file at a time: the configuration file
// "global/config.xml", every file it lists (in document order), then the
// level file of every pack of the pack list. Each file that arrives is kept
// in the registry under its file id for the whole run ("config.xml",
// "pack_config.xml", "StarsConfig.xml", "achievements.xml", "gameParams.xml",
// "text_en".."text_uk", "pack1".."pack5") and is read with getXMLFile.
//
// When the configuration file arrives the variables "language", "Lang",
// "area" and "cheatsEnabled" are read into SConfig (a launch parameter wins
// over the file's variable of the same id, "Lang" over "language"). When the
// list is done the language list is built, the language is validated and the
// completion callback runs.
//
// A file that cannot be loaded or parsed is traced with its path. The text
// file of a language other than English may be missing: loading goes on and
// that language is left out of the language list. Without any other file the
// game cannot run, so loading stops and the failure callback gets a message
// naming the file; the completion callback is then never called.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/util/SLoadData.h"
#include "runtime/io/Xml.h"

class SConfigLoader {
 public:
  // Launch parameters: name-value texts given to the application at start
  // (rt::DesktopServices::current().systemInfo().parameters).
  using LaunchParameters = std::map<std::string, std::string>;

  static constexpr const char* CONFIG_ID = "config.xml";
  static constexpr const char* CONFIG_PATH = "global/config.xml";
  static constexpr const char* PACK_LIST_ID = "pack_config.xml";
  static constexpr const char* LANG_TOKEN = "[LANG]";
  static constexpr const char* DEFAULT_UI = "LibraryDefault";

  // One registry entry.
  struct File {
    std::string id;
    std::string kind;
    SLoadData::Content content;
  };

  // Empties the registry and starts loading at once; the first file arrives
  // on a later frame. The callbacks may free or destroy the loader.
  SConfigLoader(std::function<void()> onComplete, LaunchParameters parameters,
                std::function<void(const std::string& message)> onFailure = {});
  ~SConfigLoader();
  SConfigLoader(const SConfigLoader&) = delete;
  SConfigLoader& operator=(const SConfigLoader&) = delete;

  // Drops the callbacks and the file under way.
  void Free();

  // The root element of the first "xml" entry with that id; an invalid node
  // (with a trace) when there is none.
  static rt::XmlNode getXMLFile(const std::string& id);
  // The bytes of the first entry of kind "data", "sound" or "img"; null when
  // there is none (with a trace, except for pictures).
  static const std::vector<uint8_t>* getDataFile(const std::string& id);
  static const std::vector<uint8_t>* getSoundFile(const std::string& id);
  static const std::vector<uint8_t>* getImageFile(const std::string& id);
  // Every entry, in the order the files arrived.
  static const std::vector<File>& files();
  // Why loading stopped; empty unless it did.
  static const std::string& failure();

  // Reads the four variables from the launch parameters and the
  // configuration file's root element into SConfig.
  static void readConfigXML(const LaunchParameters& parameters, const rt::XmlNode& config);
  // A language that is not in the language list becomes "en", with a trace.
  static void ValidLanguage();

  // The language code that fills "[LANG]" in a path: the current language
  // when the configuration file lists it and it is a plain code (letters,
  // digits, "-", "_"); otherwise "en", with a trace.
  static std::string pathLanguage(const std::string& path);

 private:
  struct Pending {
    std::string id, path, kind;
  };

  void requestNext();
  void onFileComplete();
  void onFileError();
  void appendFileList(const rt::XmlNode& list);
  void finish();
  bool optional(const std::string& id) const;

  std::function<void()> onComplete_;
  std::function<void(const std::string&)> onFailure_;
  LaunchParameters parameters_;
  std::shared_ptr<SLoadData> load_;
  std::deque<Pending> list_;
  std::set<std::string> skipped_;  // file ids left out after a failure
  size_t totalBytes_ = 0;
};
