#pragma once
// The default file-system backend, used only when nothing chose another: each
// file name is a named persistent object store holding one value in its slot
// "iData". The data type is ignored. The stores live under "shared/" in the
// storage directory, one AMF3 file each, so a value AMF3 cannot hold (a byte
// array among them) is not stored.

#include "engine/core/OFileSystem.h"

class OFileSystemSharedObject : public OFileSystem {
 protected:
  bool _saveFile(const std::string& name, const std::string& dataType, const rt::Value& data) override;
  rt::Value _readFile(const std::string& name, const std::string& dataType) override;
};
