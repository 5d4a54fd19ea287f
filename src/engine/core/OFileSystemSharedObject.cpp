/*
 * Wraps each value in a record with one slot, encodes that as AMF3, and unwraps the slot again on
 * reading. Without a _resolvePath of its own, it resolves each name to nullopt.
 */
#include "engine/core/OFileSystemSharedObject.h"

#include "runtime/io/Amf3.h"
#include "runtime/io/Storage.h"

namespace {
// Saving and reading must both use this name: "a" is kept as "shared/a".
std::string storeName(const std::string& name) { return "shared/" + name; }
}  // namespace

bool OFileSystemSharedObject::_saveFile(const std::string& name, const std::string&, const rt::Value& data) {
  std::string error;
  try {
    auto bytes = rt::Amf3::encode(rt::makeRecord({{"iData", data}}));
    auto written = rt::Storage::write(storeName(name), bytes);
    if (written.ok) return true;
    error = written.error;
  } catch (const rt::Amf3::Error& e) {
    error = e.what();
  }
  trace("OFileSystemSharedObject._saveFile -> Error -> " + error);
  return false;
}

rt::Value OFileSystemSharedObject::_readFile(const std::string& name, const std::string&) {
  auto read = rt::Storage::read(storeName(name));
  // Read failures give null without a trace line, whereas failed saves are traced.
  if (!read.ok()) return {};
  try {
    rt::Value store = rt::Amf3::decode(read.bytes);
    return store.isRecord() ? store.record()->get("iData") : rt::Value();
  } catch (const rt::Amf3::Error&) {
    return {};
  }
}
