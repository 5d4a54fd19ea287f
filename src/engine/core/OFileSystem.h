#pragma once
// The engine's access to persistent files: save a whole file, read a whole
// file, resolve a name to its location, over one backend chosen once per run.
// The file-system backends derive from this class and override the three
// protected operations; the base versions do nothing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

class OFileSystem {
 public:
  // How the content is encoded in the file.
  static inline const std::string DATATYPE_BYTEARRAY = "datatype_bytearray";  // the bytes as they are
  static inline const std::string DATATYPE_STRING = "datatype_string";        // UTF-8 text, no prefix or mark
  static inline const std::string DATATYPE_OBJECT = "datatype_object";        // one AMF3 value

  using Bytes = std::vector<uint8_t>;

  virtual ~OFileSystem() = default;

  // Chooses the backend for the run; once one exists, later calls change nothing.
  template <class Backend>
  static void init() {
    if (!backend()) backend() = std::make_unique<Backend>();
  }

  // True when the file was written. A data type other than the three, or
  // data the type cannot encode, writes nothing, leaves the old file as it
  // was and gives false.
  static bool saveFile(const std::string& name, const std::string& dataType, const rt::Value& data);
  // The content, or null when the file does not exist or cannot be read.
  static rt::Value readFile(const std::string& name, const std::string& dataType);
  // The file's location (it need not exist), or nullopt with a backend that has no directory.
  static std::optional<std::filesystem::path> resolvePath(const std::string& name);

  // A byte array travels as a value holding the bytes.
  static rt::Value bytesValue(Bytes bytes);
  // The bytes a value holds, or null when it holds none.
  static std::shared_ptr<Bytes> bytesOf(const rt::Value& v);

  // Forgets the backend, so that the next init chooses again (tests only).
  static void release();

 protected:
  virtual bool _saveFile(const std::string& name, const std::string& dataType, const rt::Value& data);
  virtual rt::Value _readFile(const std::string& name, const std::string& dataType);
  virtual std::optional<std::filesystem::path> _resolvePath(const std::string& name);

  // One line of the debug trace.
  static void trace(const std::string& line);

 private:
  static std::unique_ptr<OFileSystem>& backend();
  static OFileSystem& current();
};
