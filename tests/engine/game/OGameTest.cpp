#include "engine/game/OGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "SaveFileFixture.h"
#include "runtime/io/Amf3.h"
#include "runtime/io/Zlib.h"

namespace {

class OGameTest : public SaveFileFixture {};

TEST_F(OGameTest, FirstRunHasDefaultsInMemoryUntilThePlayerIsSelected) {
  OGame game(2, 5);
  EXPECT_EQ(game.prPlayerName(), "");
  EXPECT_EQ(sound, std::vector<double>{0.6});
  EXPECT_EQ(music, std::vector<double>{0.3});
  EXPECT_EQ(game.cache().GetCategoryItem("Global", "ResX"), rt::Value(1024));
  EXPECT_EQ(game.cache().GetCategoryItem("Global", "Full Screen"), rt::Value(false));
  EXPECT_FALSE(rt::Storage::exists(OGame::saveFileName));

  game.prPlayerName("snake");
  EXPECT_EQ(game.prPlayerName(), "snake");
  auto bytes = saveBytes();
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], 0x0A);
  rt::Value stored = game.cache().GetCategoryItem("Players", "snake");
  ASSERT_TRUE(OPlayer::isPlayer(stored));
  OPlayer p(stored.record());
  EXPECT_EQ(p.record()->get("iGParams").array()->size(), 2u);
  EXPECT_THAT(p.iUniqueCode(), testing::StartsWith("snake1"));
  EXPECT_EQ(p.iLang(), "en");
  EXPECT_EQ(game.cache().GetCategoryItem("Global", "Current Player"), rt::Value("snake"));
}

TEST_F(OGameTest, SecondRunFindsThePlayerAndTheStoredVolumes) {
  std::string code;
  {
    OGame first(2, 5);
    first.prSoundVolume(1);
    first.prMusicVolume(1);
    first.prPlayerName("snake");
    code = first.prUniqueCode();
  }
  sound.clear();
  music.clear();
  OGame second(2, 5);
  EXPECT_EQ(second.prPlayerName(), "snake");
  EXPECT_EQ(sound, std::vector<double>{1});
  EXPECT_EQ(music, std::vector<double>{1});
  second.prPlayerName("snake");
  EXPECT_EQ(second.prUniqueCode(), code);  // the same player, not a new one
  EXPECT_EQ(second.cache().GetCategoryNames("Players")->size(), 1u);
}

TEST_F(OGameTest, VolumesReachTheSoundSystemAndTheFileAtOnce) {
  OGame game(2, 5);
  game.prPlayerName("snake");  // without a stored player the next start takes the defaults
  sound.clear();
  game.prSoundVolume(0);
  EXPECT_EQ(sound, std::vector<double>{0});
  EXPECT_EQ(OGame(2, 5).prSoundVolume(), 0);
  game.prMusicVolume(0);
  EXPECT_EQ(music.back(), 0);
  EXPECT_EQ(OGame(2, 5).prMusicVolume(), 0);
}

TEST_F(OGameTest, CustomDataWithoutSaveStaysInMemoryUntilTheNextWrite) {
  OGame game;
  game.SetCustomData("x", 7, false);
  EXPECT_EQ(game.GetCustomData("x"), rt::Value(7));
  EXPECT_FALSE(rt::Storage::exists(OGame::saveFileName));
  game.SetCustomData("version", "1.0.0");
  EXPECT_EQ(OGame().GetCustomData("x"), rt::Value(7));
  EXPECT_EQ(game.cache().GetCategoryItem("Global", "custom_version"), rt::Value("1.0.0"));
}

TEST_F(OGameTest, PlayerDataIsCreatedOnceAndTheSupportCheckStoresItsCounter) {
  OGame game(2, 5);
  EXPECT_TRUE(game.prPlayerData().isNull());  // no player yet
  OSupportSystem::gameInstance(&game);
  game.prPlayerName("snake");
  rt::Value data = game.prPlayerData();
  ASSERT_TRUE(data.isRecord());
  EXPECT_EQ(data.record()->get("countLevelsPlayed"), rt::Value(0));
  EXPECT_EQ(game.prPlayerData().record(), data.record());
}

TEST_F(OGameTest, AnUnwritableValueFailsTheWriteAndKeepsTheFile) {
  OGame game;
  game.prPlayerName("snake");
  auto before = saveBytes();
  game.SetCustomData("bad", rt::makeFunction([](const auto&) { return rt::Value(); }), false);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(game.SaveCache());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot write a function"));
  EXPECT_EQ(saveBytes(), before);
}

TEST_F(OGameTest, ZlibCompressedSaveFileReadsLikeThePlainOne) {
  {
    OGame game;
    game.prPlayerName("snake");
  }
  writeSave(rt::Zlib::deflate(saveBytes()));
  OGame again;
  EXPECT_EQ(again.prPlayerName(), "snake");
  EXPECT_FALSE(rt::Storage::exists(OGame::saveFileName + ".bad"));
}

std::vector<uint8_t> validSave() {
  OCache c;
  c.SetCategoryItem("Global", "Current Player", "snake");
  return c.Pack();
}

TEST_F(OGameTest, DamagedFilesGiveAFreshStartAndEachIsKeptUnderItsOwnName) {
  auto valid = validSave();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"truncated", std::vector<uint8_t>(valid.begin(), valid.begin() + valid.size() / 2)},
      {"garbage", {0xDE, 0xAD, 0xBE, 0xEF}},
      {"zlib around garbage", rt::Zlib::deflate(std::vector<uint8_t>{0xFF, 0x00})},
      {"zlib cut short",
       [&] {
         auto z = rt::Zlib::deflate(valid);
         z.resize(z.size() - 3);
         return z;
       }()},
      {"AMF3 null", {0x01}},
      {"not a cache", rt::Amf3::encode(rt::makeRecord({{"a", 1}}))},
  };
  std::vector<std::string> told;
  OGame::onTrouble = [&](OGame::Trouble t, const std::string& detail) {
    EXPECT_EQ(t, OGame::Trouble::DamagedReset);
    told.push_back(detail);
  };
  const auto copy = [](int n) { return OGame::saveFileName + OGame::damagedSuffix + std::to_string(n); };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ++n;
    writeSave(c.bytes);
    testing::internal::CaptureStderr();
    OGame game;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("kept as " + copy(n)));
    ASSERT_EQ(told.size(), static_cast<size_t>(n));
    EXPECT_THAT(told.back(), testing::HasSubstr(copy(n)));
    EXPECT_EQ(game.prPlayerName(), "");
    EXPECT_EQ(game.cache().GetCategoryItem("Global", "Sound Volume"), rt::Value(0.6));
    EXPECT_EQ(rt::Storage::read(copy(n)).bytes, c.bytes);
    game.prPlayerName("snake");  // the new game overwrites only the save file itself
    EXPECT_EQ(rt::Storage::read(copy(n)).bytes, c.bytes);
    EXPECT_EQ(OGame().prPlayerName(), "snake");
  }
  // The newest few copies stay, each with the bytes it was given.
  for (int k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(rt::Storage::exists(copy(k)), k > n - OGame::kDamagedKept);
    if (k > n - OGame::kDamagedKept) {
      EXPECT_EQ(rt::Storage::read(copy(k)).bytes, cases[k - 1].bytes);
    }
  }
  OGame::onTrouble = nullptr;
}

TEST_F(OGameTest, AWriteThatFailsIsToldAndTheGameGoesOnInMemory) {
  OGame game;
  game.prPlayerName("snake");
  const auto before = saveBytes();
  // A directory where the file must go: the replace fails, as on a read-only disk.
  std::filesystem::remove(storage.dir() / OGame::saveFileName);
  std::filesystem::create_directories(storage.dir() / OGame::saveFileName / "in-the-way");
  std::vector<OGame::Trouble> told;
  OGame::onTrouble = [&](OGame::Trouble t, const std::string&) { told.push_back(t); };
  testing::internal::CaptureStderr();
  EXPECT_FALSE(game.SaveCache());
  game.prSoundVolume(0.25);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, (std::vector<OGame::Trouble>{OGame::Trouble::SaveFailed, OGame::Trouble::SaveFailed}));
  EXPECT_EQ(game.prSoundVolume(), 0.25);
  std::filesystem::remove_all(storage.dir() / OGame::saveFileName);
  EXPECT_TRUE(game.SaveCache());  // the next write tries again
  EXPECT_EQ(told.size(), 2u);
  EXPECT_NE(saveBytes(), before);
  OGame::onTrouble = nullptr;
}

TEST_F(OGameTest, OnlyAChangedTreeIsWrittenAgain) {
  OGame game;
  game.prPlayerName("snake");
  const auto mtime = [&] { return std::filesystem::last_write_time(storage.dir() / OGame::saveFileName); };
  std::filesystem::last_write_time(storage.dir() / OGame::saveFileName, mtime() - std::chrono::hours(1));
  const auto old = mtime();
  EXPECT_TRUE(game.SaveCacheIfChanged());
  EXPECT_EQ(mtime(), old);
  game.SetCustomData("seen", 1, false);
  EXPECT_TRUE(game.SaveCacheIfChanged());
  EXPECT_NE(mtime(), old);
  EXPECT_EQ(OGame().GetCustomData("seen"), rt::Value(1));
}

TEST_F(OGameTest, TheStartClearsTemporariesThatAKilledWriteLeft) {
  const auto left = storage.dir() / ("." + OGame::saveFileName + rt::Storage::kTemporaryMark + "k1LLed");
  std::ofstream(left) << "half";
  OGame game;
  EXPECT_FALSE(std::filesystem::exists(left));
}

TEST_F(OGameTest, RandomFilesNeverCrashTheLoad) {
  std::mt19937 rng(2024);
  auto valid = rt::Zlib::deflate(validSave());
  for (int i = 0; i < 120; ++i) {
    std::vector<uint8_t> bytes;
    if (i % 3 == 0) {
      bytes.resize(rng() % 64);
      for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    } else {
      bytes = i % 3 == 1 ? validSave() : valid;
      bytes[rng() % bytes.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
    }
    writeSave(bytes);
    testing::internal::CaptureStderr();
    OGame game;
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game.prPlayerName().empty() || game.prPlayerName() == "snake");
  }
}

TEST_F(OGameTest, UnknownCurrentPlayerMeansAFirstRun) {
  writeSave(validSave());  // names "snake", but "Players" lacks it
  OGame game;
  EXPECT_EQ(game.prPlayerName(), "");
  EXPECT_EQ(game.prLevel(), 0);
}

}  // namespace
