/*
 * Works through a queue of pending files, one request at a time, and keeps the results in a
 * registry that the static getters read. requestNext hands the front entry to the one SLoadData;
 * its completion event stores the content, lets list files append further entries and calls
 * requestNext again. An error event either substitutes a built-in document, skips the file or ends
 * the run. When the queue is empty, finish builds the language list from the stored configuration,
 * so the configuration has to stay first in the queue.
 */
#include "game/util/SConfigLoader.h"

#include <cctype>
#include <utility>

#include "engine/utils/OTrace.h"
#include "engine/utils/SStrings.h"
#include "game/util/SConfig.h"
#include "game/util/SDefaultXML.h"
#include "runtime/core/Value.h"

namespace {
// One instance serves the whole program, so the entries stay readable after the loader that
// fetched them is gone.
struct Registry {
  std::vector<SConfigLoader::File> files;
  std::string failure;
};

Registry& registry() {
  static Registry r;
  return r;
}

const SConfigLoader::File* findFile(const std::string& id, const std::string& kind) {
  for (const auto& f : registry().files)
    if (f.id == id && f.kind == kind) return &f;
  return nullptr;
}

const std::vector<uint8_t>* bytesOf(const std::string& id, const std::string& kind, const char* traceKind) {
  // The pointer leads into the registry's vector: it holds until the next file is added or a new
  // loader empties the registry.
  if (const auto* f = findFile(id, kind)) return &f->content.bytes;
  if (traceKind) OTrace::write(std::string("ERROR -> ") + traceKind + " FILE -> " + id + " -> NOT FOUND");
  return nullptr;
}

// The configuration file's root element without the lookup's trace (it may
// legitimately be absent while the configuration itself is being loaded).
rt::XmlNode configRoot() {
  const auto* f = findFile(SConfigLoader::CONFIG_ID, SLoadData::FILE_XML);
  return f && f->content.xml ? f->content.xml->root() : rt::XmlNode();
}

// The code becomes part of a file path: "pt-BR" passes, while "../fr" fails at its first dot.
bool plainCode(const std::string& code) {
  if (code.empty()) return false;
  for (unsigned char c : code)
    if (!(std::isalnum(c) || c == '-' || c == '_')) return false;
  return true;
}
}  // namespace

SConfigLoader::SConfigLoader(std::function<void()> onComplete, LaunchParameters parameters,
                             std::function<void(const std::string&)> onFailure)
    : onComplete_(std::move(onComplete)), onFailure_(std::move(onFailure)), parameters_(std::move(parameters)) {
  list_.push_back({CONFIG_ID, CONFIG_PATH, SLoadData::FILE_XML});
  registry() = Registry{};
  // Content XML keeps its white space exactly: the runtime's XML facade
  // always parses that way, so there is nothing to switch here.
  load_ = std::make_shared<SLoadData>();
  load_->addEventListener(SLoadData::EVENT_COMPLETE, [this](rt::Event&) { onFileComplete(); });
  load_->addEventListener(SLoadData::EVENT_ERROR, [this](rt::Event&) { onFileError(); });
  // The queue holds the configuration file here, so this starts a load and cannot reach finish
  // inside the constructor.
  requestNext();
}

SConfigLoader::~SConfigLoader() { Free(); }

void SConfigLoader::Free() {
  onComplete_ = nullptr;
  onFailure_ = nullptr;
  if (load_) {
    load_->removeAllEventListeners();
    load_->Free();
  }
}

void SConfigLoader::requestNext() {
  if (list_.empty()) {
    finish();
    return;
  }
  Pending next = std::move(list_.front());
  list_.pop_front();
  std::string path = next.path;
  // The token is filled in now, not when the entry is queued, because the language is known once
  // the configuration has been read. With "fr" current and listed there, "text/[LANG].xml" becomes
  // "text/fr.xml".
  if (path.find(LANG_TOKEN) != std::string::npos) path = SStrings::replace(path, LANG_TOKEN, pathLanguage(path));
  // Paths stay relative to the asset root: the game has no base URL.
  load_->Load(path, next.id, next.kind);
}

void SConfigLoader::onFileComplete() {
  const std::string id = load_->getID();
  OTrace::write("  Loaded File -> " + load_->getPath());
  totalBytes_ += load_->getBytesLoaded();
  // The content is copied out, because the next Load() clears the SLoadData's own.
  registry().files.push_back({id, load_->getType(), load_->getData()});
  const auto& xml = registry().files.back().content.xml;
  const rt::XmlNode root = xml ? xml->root() : rt::XmlNode();

  if (id == CONFIG_ID) {
    // Variables first: the language has to be set before the next request resolves a "[LANG]"
    // path.
    readConfigXML(parameters_, root);
    appendFileList(root);
  } else if (id == "list_assets.xml" || id == "list_localized.xml") {
    // These entries go to the back of the queue, behind whatever the configuration listed after
    // this file.
    appendFileList(root);
  } else if (id == PACK_LIST_ID && root) {
    for (const auto& pack : root.child("full").children("pack"))
      list_.push_back({pack.attributeOr("id", ""), pack.attributeOr("levels", ""), SLoadData::FILE_XML});
  }
  requestNext();
}

void SConfigLoader::appendFileList(const rt::XmlNode& list) {
  if (!list) return;
  for (const auto& file : list.children("file"))
    list_.push_back({file.attributeOr("id", ""), file.attributeOr("path", ""), file.attributeOr("type", "")});
}

void SConfigLoader::onFileError() {
  const std::string id = load_->getID();
  const std::string path = load_->getPath();
  OTrace::write("Loading Data -> Error");
  if (load_->getType() == SLoadData::FILE_XML) {
    OTrace::write("Change XML File " + path);
    if (auto fallback = SDefaultXML::getXMLFile(path)) {
      OTrace::write("Change Succesfull");
      // Set before onFileComplete, which reads it through getData; the replacement is then
      // registered like a loaded file and adds 0 to the byte total.
      load_->setData(SLoadData::Content{std::move(fallback), {}, {}});
      onFileComplete();
      return;
    }
  }
  const std::string reason = load_->getError();
  if (optional(id)) {
    OTrace::write("Content file \"" + path + "\" (" + id + ") left out: " + reason);
    skipped_.insert(id);
    requestNext();
    return;
  }
  const std::string message = "The game cannot start: its content file \"" + path + "\" (" + id +
                              ") could not be loaded: " + reason;
  registry().failure = message;
  OTrace::write(message);
  list_.clear();
  // Moved to a local first, so the function object survives if the call destroys this loader.
  if (auto onFailure = std::exchange(onFailure_, nullptr)) {
    onComplete_ = nullptr;
    onFailure(message);  // may destroy this loader: touch nothing after it
  }
}

bool SConfigLoader::optional(const std::string& id) const {
  // A language entry with id "fr" and xml "text_fr" makes the file "text_fr" optional; the "en"
  // entry never does this for its own file.
  for (const auto& language : configRoot().children("language"))
    if (language.attributeOr("xml", "") == id && language.attributeOr("id", "") != "en") return true;
  return false;
}

void SConfigLoader::finish() {
  OTrace::write("Loaded -> " + std::to_string(totalBytes_));
  // The list is static and may still hold the entries of an earlier run.
  SConfig::list_language.clear();
  for (const auto& language : configRoot().children("language")) {
    SConfig::LanguageEntry entry{language.attributeOr("id", ""), language.attributeOr("xml", ""),
                                 language.attributeOr("name", ""), language.attributeOr("ui", "")};
    if (entry[SConfig::LANG_UI].empty()) entry[SConfig::LANG_UI] = DEFAULT_UI;
    if (skipped_.count(entry[SConfig::LANG_XML])) {
      OTrace::write("LANGUAGE -> " + entry[SConfig::LANG_ID] + " left out: its text file did not load");
      continue;
    }
    SConfig::list_language.push_back(std::move(entry));
  }
  // Checked after the skipped languages are out: with "fr" current and its text file missing, the
  // language falls back to "en" here.
  ValidLanguage();
  if (auto onComplete = std::exchange(onComplete_, nullptr)) {
    onFailure_ = nullptr;
    onComplete();  // may destroy this loader: touch nothing after it
  }
}

rt::XmlNode SConfigLoader::getXMLFile(const std::string& id) {
  if (const auto* f = findFile(id, SLoadData::FILE_XML); f && f->content.xml) return f->content.xml->root();
  OTrace::write("ERROR -> XML FILE -> " + id + " -> NOT FOUND");
  return rt::XmlNode();
}

const std::vector<uint8_t>* SConfigLoader::getDataFile(const std::string& id) {
  return bytesOf(id, SLoadData::FILE_DATA, "DATA");
}
const std::vector<uint8_t>* SConfigLoader::getSoundFile(const std::string& id) {
  return bytesOf(id, SLoadData::FILE_SOUND, "SOUND");
}
const std::vector<uint8_t>* SConfigLoader::getImageFile(const std::string& id) {
  return bytesOf(id, SLoadData::FILE_IMAGE, nullptr);
}

const std::vector<SConfigLoader::File>& SConfigLoader::files() { return registry().files; }
const std::string& SConfigLoader::failure() { return registry().failure; }

void SConfigLoader::readConfigXML(const LaunchParameters& parameters, const rt::XmlNode& config) {
  auto value = [&](const std::string& id) -> std::string {
    // A parameter that is present wins even when its text is empty; the setting then keeps its
    // value and the file's variable is ignored.
    if (auto it = parameters.find(id); it != parameters.end()) return it->second;
    if (config)
      for (const auto& var : config.children("var"))
        if (var.attributeOr("id", "") == id) return var.text();
    return "";
  };
  if (auto v = value("language"); !v.empty()) SConfig::language(v);
  if (auto v = value("Lang"); !v.empty()) SConfig::language(v);
  if (auto v = value("area"); !v.empty()) SConfig::AREA = v;
  // Other non-empty text, such as "false", switches the cheats off; without the variable the flag
  // keeps its value.
  if (auto v = value("cheatsEnabled"); !v.empty()) SConfig::cheatsEnabled = v == "true" || rt::stringToNumber(v) == 1;
}

void SConfigLoader::ValidLanguage() {
  for (const auto& entry : SConfig::list_language)
    if (entry[SConfig::LANG_ID] == SConfig::language()) return;
  OTrace::write("LANGUAGE -> " + SConfig::language() + " , not found. Use language English");
  SConfig::language("en");
}

// Asks the configuration itself, because SConfig::list_language is not filled until finish, after
// the last path is resolved. The current language stays unchanged here even when "en" is returned.
std::string SConfigLoader::pathLanguage(const std::string& path) {
  const std::string& code = SConfig::language();
  if (plainCode(code))
    for (const auto& language : configRoot().children("language"))
      if (language.attributeOr("id", "") == code) return code;
  OTrace::write("LANGUAGE -> \"" + code + "\" is not a known language code; \"" + path + "\" is loaded in English");
  return "en";
}
