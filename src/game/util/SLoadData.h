#pragma once
// Loads one content file, by its path relative to the asset root, and sends
// EVENT_COMPLETE or EVENT_ERROR on a later frame, never inside Load(). A file
// of kind "xml" that is not well formed is an error; its document keeps white
// space exactly, accepts a byte-order mark and keeps CDATA as text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/io/Xml.h"

namespace rt {
class FileLoader;
}

class SLoadData : public rt::EventDispatcher {
 public:
  static constexpr const char* EVENT_COMPLETE = "EVENT_COMPLETE";
  static constexpr const char* EVENT_ERROR = "EVENT_ERROR";

  static constexpr const char* FILE_XML = "xml";
  static constexpr const char* FILE_TEXT = "text";
  static constexpr const char* FILE_DATA = "data";
  static constexpr const char* FILE_SOUND = "sound";
  static constexpr const char* FILE_IMAGE = "img";

  // What a file gave: the document for "xml", the text for "text", the bytes
  // for the other kinds. Sounds and pictures are kept as their file's bytes;
  // decoding them is the reader's business.
  struct Content {
    std::optional<rt::XmlDocument> xml;
    std::string text;
    std::vector<uint8_t> bytes;
  };

  SLoadData() = default;
  ~SLoadData() override;

  // Starts loading one file; a load still under way is dropped.
  void Load(const std::string& path, const std::string& id, const std::string& kind);

  // The replacement content when one was set, else what the file gave.
  const Content& getData() const { return replacement_ ? *replacement_ : content_; }
  void setData(Content content) { replacement_ = std::move(content); }

  const std::string& getID() const { return id_; }
  const std::string& getPath() const { return path_; }
  const std::string& getType() const { return kind_; }
  // Why the last load failed.
  const std::string& getError() const { return error_; }

  // Bytes received for the current file (0 while nothing has arrived).
  size_t getBytesLoaded() const { return bytesLoaded_; }
  // Percentage received; files arrive whole, so 0 or 100.
  int getProcess() const { return bytesLoaded_ > 0 || done_ ? 100 : 0; }

  // Drops listeners and the request under way.
  void Free();

  // A path that carries the application package's scheme ("app:/global/x.xml")
  // loses it: the longest run of letters, digits and "_./%|" after the first
  // "a:/" or "p:/". Any other path stays as it is.
  static std::string normalisePath(const std::string& path);

 private:
  void onComplete();
  void fail(const std::string& error);

  std::shared_ptr<rt::FileLoader> loader_;
  std::string id_, path_, kind_, error_;
  Content content_;
  std::optional<Content> replacement_;
  size_t bytesLoaded_ = 0;
  bool done_ = false;
  std::shared_ptr<int> pendingError_;  // an error waiting for the next frame
};
