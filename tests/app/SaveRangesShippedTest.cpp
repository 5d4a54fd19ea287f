// Numbers in the save file that decode but lie outside what they can mean:
// the game keeps each to its range where it reads it, so the screens that
// add them up (the pack and level selections' star totals, the pack locks)
// show sound figures. Each save is made by a real run, then every numeric
// field is set to one extreme, and the game is started on it again and
// driven to the pack and level selection as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "../runtime/io/TempStorage.h"
#include "../support/ShippedGame.h"
#include "../support/StaticReset.h"
#include "app/OCGame.h"
#include "app/UI.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/display/OBitmap.h"
#include "engine/game/OGame.h"
#include "engine/utils/OSound.h"
#include "game/util/PacksManagerCustom.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWSelectPack.h"

namespace {

constexpr int kLargestAmf3Int = 268435455;

// Sets every number the game reads back from its save to `v`: each level's
// stars, moves and best moves, the solution and analytics counters, the
// achievements' counters, the player's mode and both volumes.
void ForgeSave(const rt::Value& v) {
  OFileSystem::init<OFileSystemANDROID>();
  {
    OCGame game;
    rt::Value data = game.loadData();
    ASSERT_TRUE(data.isRecord());
    rt::Record record = data.record();
    rt::Value packs = record->get("pack");
    ASSERT_TRUE(packs.isRecord());
    for (const auto& [n, pack] : packs.record()->fields) {
      rt::Value levels = pack.isRecord() ? pack.record()->get("level") : rt::Value();
      ASSERT_TRUE(levels.isRecord());
      for (const auto& [j, level] : levels.record()->fields) {
        ASSERT_TRUE(level.isRecord());
        for (const char* key : {"stars", "moves", "bestMoves"}) level.record()->set(key, v);
      }
    }
    for (const char* key : {"solutionNumber", "usedSolutionNumber", "levelsPassed"}) record->set(key, v);
    rt::Value achievements = record->get("achievements");
    ASSERT_TRUE(achievements.isRecord());
    for (const char* key : {"countMoves", "countDeadEnd", "countLittleStones", "countStrawBerrys", "countGates",
                            "countLevelStones", "countSuperSolutions", "skipLevels", "totalTime"})
      achievements.record()->set(key, v);
    achievements.record()->set("countSpeedLevelComplete", rt::makeArray({v, v, v}));
    rt::Value player = game.cache().GetCategoryItem(OGame::catPlayers, "snake");
    ASSERT_TRUE(player.isRecord());
    player.record()->set("iMode", v);
    game.cache().SetCategoryItem(OGame::catGlobal, OGame::keySoundVolume, v);
    game.cache().SetCategoryItem(OGame::catGlobal, OGame::keyMusicVolume, v);
    ASSERT_TRUE(game.SaveCache());
  }
  test_support::ResetStatics();
}

class SaveRangesShippedTest : public ::testing::Test {
 protected:
  TempStorage storage;
  ShippedGame game{{.width = 1280, .height = 720, .language = "en", .storage = storage.dir()}};
};

TEST_F(SaveRangesShippedTest, EveryNumberOfTheSaveIsKeptToItsRangeUpToTheLevelSelection) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    rt::Value value;
    int levelStars;  // what each level's stars read as
    double volume;   // what both volumes read as; -1: the first start's
  };
  const std::vector<Case> cases = {
      {"zero", 0, 0, 0},
      {"negative", -1, -1, 0},
      {"smallest AMF3 integer", -kLargestAmf3Int - 1, -1, 0},
      {"largest AMF3 integer", kLargestAmf3Int, 3, 1},
      {"largest 32-bit integer as a double", 2147483647.0, 3, 1},
      {"huge double", 1e300, 3, 1},
      {"NaN", nan, -1, -1},
      {"a text", "many", -1, -1},
      {"a number in a text", "2", 2, 1},
  };
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.SkipStory());
  const int total = PacksManagerCustom::instance().totalStars();
  const int levels = total / PacksManagerCustom::MAX_STARS_LEVEL;
  game.End();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgeSave(c.value);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(game.Start());
    testing::internal::GetCapturedStderr();
    PacksManagerCustom& packs = PacksManagerCustom::instance();
    EXPECT_GE(packs.solutionNumber, 0);
    EXPECT_LE(packs.solutionNumber, PacksManagerCustom::kSolutionsAtStart);
    EXPECT_GE(packs.usedSolutionNumber, 0);
    EXPECT_GE(packs.levelsPassed, 0);
    EXPECT_LT(packs.levelsPassed, std::numeric_limits<int>::max());
    EXPECT_EQ(UI::iGAME->prMode(), 0);
    const double volume = c.volume < 0 ? OGame::kSoundVolumeAtStart : c.volume;
    EXPECT_EQ(UI::iGAME->prSoundVolume(), volume);
    EXPECT_EQ(OSound::SoundVolume(), volume);
    ASSERT_TRUE(game.SkipStory());
    ASSERT_TRUE(game.Tap(*game.Window<OWMenu>()->iPlay));
    ASSERT_TRUE(game.WaitForWindow(UI::miSelectPack));
    const std::string counter = std::to_string(std::max(c.levelStars, 0) * levels) + "/" + std::to_string(total);
    EXPECT_TRUE(game.Find<OBitmap>([&](const OBitmap& b) { return b.iText == counter; })) << counter;
    // The first pack always opens; its levels are open up to the first never finished.
    ASSERT_TRUE(game.TapTile(*game.Window<OWSelectPack>()->scroller, 1));
    ASSERT_TRUE(game.WaitForWindow(UI::miSelectLevel));
    EXPECT_TRUE(game.Find<OBitmap>([&](const OBitmap& b) { return b.iText == counter; })) << counter;
    EXPECT_EQ(packs.getInfoPack(0)->getMaxPlayedLevel(), c.levelStars < 0 ? 0 : packs.getPackLevelsLength(0));
    game.End();
  }
}

}  // namespace
