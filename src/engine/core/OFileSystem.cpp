/*
 * Passes the static file calls on to a single backend object. Saving, reading and resolving all go
 * through current(), which installs the shared-object backend when there is none yet, so an init
 * with another backend has to come before the first of these calls. The base operations answer
 * false, null or no path, so a backend overrides only what it supports.
 */
#include "engine/core/OFileSystem.h"

#include <iostream>

#include "engine/core/OFileSystemSharedObject.h"

// A static inside the function exists from its first use, whatever the order of static
// initialization.
std::unique_ptr<OFileSystem>& OFileSystem::backend() {
  static std::unique_ptr<OFileSystem> b;
  return b;
}

OFileSystem& OFileSystem::current() {
  init<OFileSystemSharedObject>();
  return *backend();
}

bool OFileSystem::saveFile(const std::string& name, const std::string& dataType, const rt::Value& data) {
  return current()._saveFile(name, dataType, data);
}

rt::Value OFileSystem::readFile(const std::string& name, const std::string& dataType) {
  return current()._readFile(name, dataType);
}

std::optional<std::filesystem::path> OFileSystem::resolvePath(const std::string& name) {
  return current()._resolvePath(name);
}

rt::Value OFileSystem::bytesValue(Bytes bytes) { return rt::Value::object(std::make_shared<Bytes>(std::move(bytes))); }

std::shared_ptr<OFileSystem::Bytes> OFileSystem::bytesOf(const rt::Value& v) { return v.object<Bytes>(); }

void OFileSystem::release() { backend().reset(); }

bool OFileSystem::_saveFile(const std::string&, const std::string&, const rt::Value&) { return false; }

rt::Value OFileSystem::_readFile(const std::string&, const std::string&) { return {}; }

std::optional<std::filesystem::path> OFileSystem::_resolvePath(const std::string&) { return std::nullopt; }

void OFileSystem::trace(const std::string& line) { std::cerr << line << '\n'; }
