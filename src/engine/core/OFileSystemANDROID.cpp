/*
 * Converts values to and from file bytes by data type and leaves the disk work to rt::Storage.
 * Saving encodes first and writes only when that succeeded; reading loads the bytes and then
 * decodes them. A failure at either stage ends in one trace line and a false or null result.
 */
#include "engine/core/OFileSystemANDROID.h"

#include "runtime/io/Amf3.h"
#include "runtime/io/Storage.h"

namespace {

// The file's bytes for the data type, or an explanation of why there are none.
std::optional<OFileSystem::Bytes> encode(const std::string& dataType, const rt::Value& data, std::string& error) {
  if (dataType == OFileSystem::DATATYPE_BYTEARRAY) {
    if (auto bytes = OFileSystem::bytesOf(data)) return *bytes;
    error = "the data is not a byte array";
    return std::nullopt;
  }
  if (dataType == OFileSystem::DATATYPE_STRING) {
    // Any value is accepted and saved as its text, so a number saved this way is read back as a
    // text.
    std::string s = data.toString();
    return OFileSystem::Bytes(s.begin(), s.end());
  }
  if (dataType == OFileSystem::DATATYPE_OBJECT) {
    // The exception becomes an error text, so that the caller of saveFile gets false instead.
    try {
      return rt::Amf3::encode(data);
    } catch (const rt::Amf3::Error& e) {
      error = e.what();
      return std::nullopt;
    }
  }
  error = "unknown data type \"" + dataType + "\"";
  return std::nullopt;
}

}  // namespace

bool OFileSystemANDROID::_saveFile(const std::string& name, const std::string& dataType, const rt::Value& data) {
  std::string error;
  // Finished before storage is touched, so data that cannot be encoded leaves the old file alone.
  auto bytes = encode(dataType, data, error);
  if (bytes) {
    auto written = rt::Storage::write(name, *bytes);
    if (written.ok) return true;
    error = written.error;
  }
  trace("Error in save File: " + name + " (" + error + ")");
  return false;
}

rt::Value OFileSystemANDROID::_readFile(const std::string& name, const std::string& dataType) {
  auto read = rt::Storage::read(name);
  // A missing file gives null without a trace line, unlike a read that failed.
  if (read.status == rt::Storage::ReadResult::Status::Missing) return {};
  // Holds the storage error at first; after a successful read, a decoding failure or an unknown
  // type fills it instead.
  std::string error = read.error;
  if (read.ok()) {
    if (dataType == DATATYPE_BYTEARRAY) return bytesValue(std::move(read.bytes));
    if (dataType == DATATYPE_STRING) return rt::Value(std::string(read.bytes.begin(), read.bytes.end()));
    if (dataType == DATATYPE_OBJECT) {
      try {
        return rt::Amf3::decode(read.bytes);
      } catch (const rt::Amf3::Error& e) {
        error = e.what();
      }
    } else {
      error = "unknown data type \"" + dataType + "\"";
    }
  }
  trace("Error in read File: " + name + " (" + error + ")");
  return {};
}

std::optional<std::filesystem::path> OFileSystemANDROID::_resolvePath(const std::string& name) {
  return rt::Storage::resolve(name);
}
