#pragma once
// The file-system backend over the application's storage directory
// (rt::Storage): one file per name, "/" naming sub-directories.

#include "engine/core/OFileSystem.h"

class OFileSystemANDROID : public OFileSystem {
 protected:
  // Replaces the file atomically; missing directories are created.
  bool _saveFile(const std::string& name, const std::string& dataType, const rt::Value& data) override;
  rt::Value _readFile(const std::string& name, const std::string& dataType) override;
  std::optional<std::filesystem::path> _resolvePath(const std::string& name) override;
};
