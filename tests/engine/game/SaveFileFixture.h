#pragma once
// A test with its own storage directory, the storage backend chosen, and the
// volumes that reach the sound system recorded.

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/ad/OSupportSystem.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/game/OGame.h"
#include "runtime/io/Storage.h"
#include "../../runtime/io/TempStorage.h"

class SaveFileFixture : public testing::Test {
 protected:
  void SetUp() override {
    OFileSystem::release();
    OFileSystem::init<OFileSystemANDROID>();
    OGame::soundVolumeSink = [this](double v) { sound.push_back(v); };
    OGame::musicVolumeSink = [this](double v) { music.push_back(v); };
    OGame::stageSize = [] { return std::pair<int, int>{1024, 768}; };
  }

  std::vector<uint8_t> saveBytes() const { return rt::Storage::read(OGame::saveFileName).bytes; }
  // A plain write: the tests need no atomic replace, and it is faster.
  void writeSave(const std::vector<uint8_t>& bytes) const {
    std::ofstream(storage.dir() / OGame::saveFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  TempStorage storage;
  std::vector<double> sound, music;
};
