/*
 * Exercises the game's saved state: the current player, volumes, counters, score tables, damaged
 * files and the JSON conversion. Many tests change one OGame and then construct another, whose
 * constructor loads the save file, to see what really reached the disk. Comparing saveBytes()
 * before and after a call separates changes that are written at once from those that stay in
 * memory until the next write. The sound and music vectors collect the volumes handed to the sound
 * system, including those a constructor applies. OGame::onTrouble and OGame::dateSource are
 * static, so they act on every game constructed while they are set.
 */
#include "engine/game/OGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "SaveFileFixture.h"
#include "runtime/io/Amf3.h"
#include "runtime/io/Zlib.h"

namespace {

class OGameTest : public SaveFileFixture {};

TEST_F(OGameTest, FirstRunHasDefaultsInMemoryUntilThePlayerIsSelected) {
  // The first argument gives the number of game modes, seen below as two entries in iGParams. The
  // second limits a score table's length: OGame(1, 3) further down keeps three scores per table.
  OGame game(2, 5);
  EXPECT_EQ(game.prPlayerName(), "");
  EXPECT_EQ(sound, std::vector<double>{0.6});
  EXPECT_EQ(music, std::vector<double>{0.3});
  EXPECT_EQ(game.cache().GetCategoryItem("Global", "ResX"), rt::Value(1024));
  EXPECT_EQ(game.cache().GetCategoryItem("Global", "Full Screen"), rt::Value(false));
  // Constructing a game writes nothing; selecting a player creates the file.
  EXPECT_FALSE(rt::Storage::exists(OGame::saveFileName));

  game.prPlayerName("snake");
  EXPECT_EQ(game.prPlayerName(), "snake");
  auto bytes = saveBytes();
  ASSERT_FALSE(bytes.empty());
  // 0x0A is the AMF3 marker for an object, so the file is written plain, without zlib around it.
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
  // The first game has already reported its volumes here. Clearing leaves only what the second
  // constructor applies from the file.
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
  // The temporary game loads the file while the first one is still alive, so the volume must
  // already be on disk. Its constructor also reports volumes, which is why sound is compared
  // before this line.
  EXPECT_EQ(OGame(2, 5).prSoundVolume(), 0);
  game.prMusicVolume(0);
  // music was not cleared and holds earlier entries as well, so only the latest one counts.
  EXPECT_EQ(music.back(), 0);
  EXPECT_EQ(OGame(2, 5).prMusicVolume(), 0);
}

TEST_F(OGameTest, CustomDataWithoutSaveStaysInMemoryUntilTheNextWrite) {
  OGame game;
  game.SetCustomData("x", 7, false);
  EXPECT_EQ(game.GetCustomData("x"), rt::Value(7));
  EXPECT_FALSE(rt::Storage::exists(OGame::saveFileName));
  // Saving is the default here. A write stores the whole tree, so the pending "x" goes to the file
  // together with "version".
  game.SetCustomData("version", "1.0.0");
  EXPECT_EQ(OGame().GetCustomData("x"), rt::Value(7));
  // Custom values share the "Global" category with the settings; the "custom_" prefix keeps their
  // keys apart.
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
  // This compares the identity of the records, not their contents: a second call must return the
  // same object, or changes made through the first would be lost.
  EXPECT_EQ(game.prPlayerData().record(), data.record());
}

TEST_F(OGameTest, AnUnwritableValueFailsTheWriteAndKeepsTheFile) {
  OGame game;
  game.prPlayerName("snake");
  auto before = saveBytes();
  // A function has no AMF3 form here. Passing false keeps this call from attempting the write
  // itself, so the failure belongs to SaveCache alone.
  game.SetCustomData("bad", rt::makeFunction([](const auto&) { return rt::Value(); }), false);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(game.SaveCache());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot write a function"));
  // Encoding fails before the file is touched, so the last good save survives byte for byte.
  EXPECT_EQ(saveBytes(), before);
}

TEST_F(OGameTest, ZlibCompressedSaveFileReadsLikeThePlainOne) {
  {
    OGame game;
    game.prPlayerName("snake");
  }
  // The game is gone by now, and its plain file is replaced by the same bytes compressed. The
  // loader has to recognise the format from the content.
  writeSave(rt::Zlib::deflate(saveBytes()));
  OGame again;
  EXPECT_EQ(again.prPlayerName(), "snake");
  EXPECT_FALSE(rt::Storage::exists(OGame::saveFileName + ".bad"));
}

// Builds a well-formed cache that names a current player but has no "Players" category. It decodes
// without trouble, yet a game that loads it finds no player to select.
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
  // The cases fail at different stages: some bytes cannot be decoded, some break in or after
  // decompression, and the last two are valid AMF3 whose content is no cache.
  const Case cases[] = {
      {"empty", {}},
      {"truncated", std::vector<uint8_t>(valid.begin(), valid.begin() + valid.size() / 2)},
      {"garbage", {0xDE, 0xAD, 0xBE, 0xEF}},
      {"zlib around garbage", rt::Zlib::deflate(std::vector<uint8_t>{0xFF, 0x00})},
      {"zlib cut short",
       [&] {
         // A zlib stream ends in a four-byte checksum. Cutting three bytes leaves the compressed
         // data whole, so the loader must notice the incomplete end and not accept the data alone.
         auto z = rt::Zlib::deflate(valid);
         z.resize(z.size() - 3);
         return z;
       }()},
      {"AMF3 null", {0x01}},
      {"not a cache", rt::Amf3::encode(rt::makeRecord({{"a", 1}}))},
  };
  std::vector<std::string> told;
  // The callback must be in place before a game is constructed, because loading, and so the
  // report, happens in the constructor.
  OGame::onTrouble = [&](OGame::Trouble t, const std::string& detail) {
    EXPECT_EQ(t, OGame::Trouble::DamagedReset);
    told.push_back(detail);
  };
  // Copies are numbered from 1 and the numbers go on rising, even after older copies have been
  // removed.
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
    // The file is sound again after the reset, so each round starts from a good save that the next
    // case then overwrites.
    EXPECT_EQ(OGame().prPlayerName(), "snake");
  }
  // The newest few copies stay, each with the bytes it was given.
  for (int k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    // With n = 7 a copy remains when k > 7 - kDamagedKept, which leaves exactly the newest
    // kDamagedKept copies.
    EXPECT_EQ(rt::Storage::exists(copy(k)), k > n - OGame::kDamagedKept);
    if (k > n - OGame::kDamagedKept) {
      EXPECT_EQ(rt::Storage::read(copy(k)).bytes, cases[k - 1].bytes);
    }
  }
  // The callback holds references to locals of this test, so it must not outlive them.
  OGame::onTrouble = nullptr;
}

TEST_F(OGameTest, AWriteThatFailsIsToldAndTheGameGoesOnInMemory) {
  OGame game;
  game.prPlayerName("snake");
  const auto before = saveBytes();
  // A directory where the file must go: the replace fails, as on a read-only disk.
  std::filesystem::remove(storage.dir() / OGame::saveFileName);
  // The inner directory keeps the outer one from being empty, so it cannot be removed like an
  // empty directory to make room.
  std::filesystem::create_directories(storage.dir() / OGame::saveFileName / "in-the-way");
  std::vector<OGame::Trouble> told;
  OGame::onTrouble = [&](OGame::Trouble t, const std::string&) { told.push_back(t); };
  testing::internal::CaptureStderr();
  EXPECT_FALSE(game.SaveCache());
  // Setting a volume saves at once and so fails a second time. The call returns no result; the
  // trouble callback is how the failure shows.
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
  // Moving the time back an hour makes any rewrite visible, even on a file system with coarse
  // timestamps. The value is then read back, since the system may have rounded it.
  std::filesystem::last_write_time(storage.dir() / OGame::saveFileName, mtime() - std::chrono::hours(1));
  const auto old = mtime();
  EXPECT_TRUE(game.SaveCacheIfChanged());
  EXPECT_EQ(mtime(), old);
  // This changes the tree without writing it, which is the state SaveCacheIfChanged must detect.
  game.SetCustomData("seen", 1, false);
  EXPECT_TRUE(game.SaveCacheIfChanged());
  EXPECT_NE(mtime(), old);
  EXPECT_EQ(OGame().GetCustomData("seen"), rt::Value(1));
}

TEST_F(OGameTest, TheStartClearsTemporariesThatAKilledWriteLeft) {
  // The name follows the pattern of an unfinished write: a dot, the save file's name, the
  // temporary mark and a random tail.
  const auto left = storage.dir() / ("." + OGame::saveFileName + rt::Storage::kTemporaryMark + "k1LLed");
  std::ofstream(left) << "half";
  OGame game;
  EXPECT_FALSE(std::filesystem::exists(left));
}

TEST_F(OGameTest, RandomFilesNeverCrashTheLoad) {
  // The fixed seed makes every run try the same files, so a failure can be repeated.
  std::mt19937 rng(2024);
  auto valid = rt::Zlib::deflate(validSave());
  for (int i = 0; i < 120; ++i) {
    std::vector<uint8_t> bytes;
    // Every third round uses 0 to 63 random bytes, possibly none. The others take a plain or a
    // compressed save and damage one byte.
    if (i % 3 == 0) {
      bytes.resize(rng() % 64);
      for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    } else {
      bytes = i % 3 == 1 ? validSave() : valid;
      // The mask runs from 1 to 255 and is never 0, so the chosen byte always changes.
      bytes[rng() % bytes.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
    }
    writeSave(bytes);
    // Damaged files are reported on stderr; capturing keeps up to 120 messages out of the test
    // log.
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

// The steps run in order on one game, and each row gives the totals after its step: the two
// AddScore calls add up to 40 + 2 = 42. End keeps the level, scores and saved game, while NewGame
// resets them, drops the saved game and counts a second start.
TEST_F(OGameTest, TheModesCountersFollowEachOperation) {
  OGame game(2, 5);
  game.prPlayerName("snake");
  struct Step {
    const char* what;
    std::function<void()> run;
    int level, score, levelScore, started, ended;
    const char* saved;  // null: no saved game
    bool writes;        // the save file is written at once
  };
  const Step steps[] = {
      {"Start", [&] { game.Start(); }, 0, 0, 0, 1, 0, nullptr, false},
      {"NextLevel", [&] { EXPECT_TRUE(game.NextLevel()); }, 1, 0, 0, 1, 0, nullptr, false},
      {"AddScore", [&] { game.AddScore(40); }, 1, 40, 0, 1, 0, nullptr, true},
      {"AddScore", [&] { game.AddScore(2); }, 1, 42, 0, 1, 0, nullptr, true},
      {"SetLevelScore", [&] { game.SetLevelScore(7); }, 1, 42, 7, 1, 0, nullptr, true},
      {"SetSaveGame", [&] { game.SetSaveGame("board 3"); }, 1, 42, 7, 1, 0, "board 3", true},
      {"End", [&] { game.End(); }, 1, 42, 7, 1, 1, "board 3", false},
      {"NewGame", [&] { game.NewGame(); }, 0, 0, 0, 2, 1, nullptr, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const auto before = saveBytes();
    s.run();
    EXPECT_EQ(game.prLevel(), s.level);
    EXPECT_EQ(game.prScore(), s.score);
    EXPECT_EQ(game.prLevelScore(), s.levelScore);
    EXPECT_EQ(game.prGamesStartCount(), s.started);
    EXPECT_EQ(game.prGamesEndCount(), s.ended);
    EXPECT_EQ(game.prSavedGame(), s.saved ? std::optional<std::string>(s.saved) : std::nullopt);
    // This checks both directions: a step that must write has to change the file, and one that
    // must not has to leave it alone.
    EXPECT_EQ(saveBytes() != before, s.writes);
  }
  game.prMode(1);  // the other mode keeps its own counters
  EXPECT_EQ(game.prScore(), 0);
  EXPECT_EQ(game.prGamesStartCount(), 0);
  game.prMode(0);
  // The last End and NewGame stayed in memory, so without this save the reloaded counters would
  // not be 2 and 1.
  game.SaveCache();
  OGame again(2, 5);
  EXPECT_EQ(again.prGamesStartCount(), 2);
  EXPECT_EQ(again.prGamesEndCount(), 1);
}

TEST_F(OGameTest, ScoresGoToTheLocalTableOncePerNameAndToThePlayersOwnTableEachTime) {
  double now = 1700000000000;
  // The clock reads the local variable by reference, so advancing now changes the time the game
  // sees.
  OGame::dateSource = [&] { return now; };
  OGame game(1, 3);
  EXPECT_FALSE(game.AddScoreInTable(10));  // no player yet
  EXPECT_FALSE(rt::Storage::exists(OGame::saveFileName));
  game.prPlayerName("ann");
  game.NextLevel();
  struct Case {
    const char* player;
    int score;
    bool changed;
    std::vector<int> local, personal;  // the player's own table after the score
  };
  const Case cases[] = {
      {"ann", 30, true, {30}, {30}},
      {"ann", 20, true, {30}, {30, 20}},  // lower than ann's entry: only her own table takes it
      {"ann", 50, true, {50}, {50, 30, 20}},
      {"bob", 40, true, {50, 40}, {40}},
      {"bob", 10, true, {50, 40}, {40, 10}},
      {"ann", 5, false, {50, 40}, {50, 30, 20}},  // her own table is full and 5 is below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + std::to_string(c.score));
    if (game.prPlayerName() != c.player) game.prPlayerName(c.player);
    now += 1000;
    // The result is true if either table changed. Ann's 20 leaves the local table alone but enters
    // her own, so it still counts.
    EXPECT_EQ(game.AddScoreInTable(c.score), c.changed);
    std::vector<int> local, personal;
    // A missing entry comes back empty, and that ends the loop at the table's length.
    for (size_t i = 0; auto e = game.GetLocalScores(0, i); ++i) local.push_back(e->iScore());
    for (size_t i = 0; auto e = game.GetPersonalScores(0, i); ++i) personal.push_back(e->iScore());
    EXPECT_EQ(local, c.local);
    EXPECT_EQ(personal, c.personal);
    EXPECT_EQ(game.GetPersonalRecord(0), c.personal.front());
  }
  EXPECT_EQ(game.GetLocalScores(0, 0)->iName(), rt::Value("ann"));
  EXPECT_EQ(game.GetLocalScores(0, 0)->iLevel(), 1);  // ann's level when she scored
  // Bob's 40 was the fourth case, at 1700000000000 + 4 * 1000. His later 10 did not replace the
  // entry or its time.
  EXPECT_EQ(game.GetLocalScores(0, 1)->iTime(), 1700000004000);
  // Equalling the best score counts as a record, so on an empty table, whose record is 0, even 0
  // passes.
  EXPECT_TRUE(game.IsPersonalRecord(0, 50));
  EXPECT_FALSE(game.IsPersonalRecord(0, 49));

  OGame again(1, 3);  // both tables are in the file
  EXPECT_EQ(again.GetLocalScores(0, 1)->iScore(), 40);
  EXPECT_EQ(again.GetPersonalScores(0, 2)->iScore(), 20);
  again.ClearLocalScores(0);
  again.ClearPersonalScores(0);
  EXPECT_FALSE(again.GetLocalScores(0, 0));
  EXPECT_FALSE(again.GetPersonalScores(0, 0));
  EXPECT_EQ(again.GetPersonalRecord(0), 0);
  EXPECT_TRUE(again.IsPersonalRecord(0, 0));
}

TEST_F(OGameTest, DeletingThePlayerMakesTheFirstRemainingNameCurrent) {
  OGame game;
  for (const char* name : {"cleo", "ann", "bob"}) game.prPlayerName(name);
  // The names come back sorted, not in the order of creation.
  EXPECT_EQ(game.prPlayerNames(), (std::vector<std::string>{"ann", "bob", "cleo"}));
  const auto before = saveBytes();
  // The first remaining name becomes current: without "ann" that is "bob". An unknown name, as in
  // the next deletion, changes nothing.
  EXPECT_EQ(game.DeletePlayer("ann"), std::optional<std::string>("bob"));
  EXPECT_EQ(game.prPlayerName(), "bob");
  EXPECT_EQ(game.DeletePlayer("nobody"), std::optional<std::string>("bob"));
  EXPECT_EQ(game.DeletePlayer("bob"), std::optional<std::string>("cleo"));
  EXPECT_EQ(game.Read("Global", "Current Player"), rt::Value("cleo"));
  EXPECT_EQ(game.DeletePlayer("cleo"), std::nullopt);
  EXPECT_EQ(game.prPlayerName(), "");
  EXPECT_TRUE(game.Read("Global", "Current Player").isNull());
  // With no player left the list itself is absent, rather than present and empty.
  EXPECT_FALSE(game.prPlayerNames());
  EXPECT_EQ(saveBytes(), before);  // no save
}

TEST_F(OGameTest, DirectValuesAreReadAsWrittenAndStayInMemory) {
  OGame game;
  game.prPlayerName("snake");
  const auto before = saveBytes();
  EXPECT_EQ(game.prResX(), 1024);
  EXPECT_EQ(game.prResY(), 768);
  EXPECT_FALSE(game.prFullScreen());
  game.prResX(1920);
  game.prResY(1080);
  game.prFullScreen(true);
  // The value holds é as two UTF-8 bytes. The hex escape ends only because t is no hex digit; a
  // letter from a to f there would be read as part of it.
  game.prPassword("s3cr\xc3\xa9t");
  game.Write("Tmp", "note", rt::makeArray({1, "two"}));
  EXPECT_EQ(saveBytes(), before);
  EXPECT_EQ(game.prPassword(), "s3cr\xc3\xa9t");
  EXPECT_EQ(game.Read("Tmp", "note").array()->get(1), rt::Value("two"));
  EXPECT_TRUE(game.Read("Tmp", "nothing").isNull());
  EXPECT_GE(game.prRNDFactor(), 0);
  EXPECT_LE(game.prRNDFactor(), 9);

  game.SaveCache();
  OGame again;
  EXPECT_EQ(again.prResX(), 1920);
  EXPECT_EQ(again.prResY(), 1080);
  EXPECT_TRUE(again.prFullScreen());
  EXPECT_EQ(again.prPassword(), "s3cr\xc3\xa9t");
  EXPECT_EQ(again.Read("Tmp", "note").array()->get(0), rt::Value(1));
  // The factor is stored with the save and not drawn again at each start.
  EXPECT_EQ(again.prRNDFactor(), game.prRNDFactor());
  again.Write("Global", "ResX", nullptr);  // absent reads as 0
  EXPECT_EQ(again.prResX(), 0);
  EXPECT_EQ(OGame().prPassword(), "s3cr\xc3\xa9t");
}

TEST_F(OGameTest, PlayersDataIsAnIndependentCopyAndSettingItRebindsThePlayer) {
  OGame game;
  EXPECT_TRUE(game.prPlayersData().isNull());
  game.prPlayerName("snake");
  rt::Value copy = game.prPlayersData();
  ASSERT_TRUE(copy.isRecord());
  rt::Value snake = copy.record()->get("snake");
  ASSERT_TRUE(OPlayer::isPlayer(snake));
  // The records differ in identity, while the next line shows that their contents match.
  EXPECT_NE(snake.record(), game.cache().GetCategoryItem("Players", "snake").record());
  EXPECT_EQ(OPlayer(snake.record()).iUniqueCode(), game.prUniqueCode());
  snake.record()->set("iPassword", "changed");
  EXPECT_EQ(game.prPassword(), "");  // the copy is the caller's own

  game.prPlayersData(copy);
  EXPECT_EQ(game.prPassword(), "changed");
  // If the game still held the record from before the replacement, the score would go there and
  // the file would miss it.
  game.AddScore(5);  // reaches the tree that the file holds
  EXPECT_EQ(OGame().prScore(), 5);
  game.prPlayersData(rt::makeRecord({}, OCache::CLASS_ALIAS));
  EXPECT_EQ(game.prPlayerName(), "");  // the new category lacks the player
}

TEST_F(OGameTest, TheCacheSurvivesItsJsonConversion) {
  OGame game(2, 5);
  // The conversion appends "|" and a class name to keys. For "a|b|OPlayerClass" only the last bar
  // may separate the two, or the player's name would be cut to "a".
  game.prPlayerName("a|b");  // a bar in a key of its own
  game.AddScoreInTable(12);
  game.SetCustomData("when", rt::Value(rt::Date{1700000000123.0}));
  rt::Array mixed = rt::makeArray({1, 2.5, "x", nullptr, rt::makeRecord({{"k", true}})});
  // This gives the array a named entry besides its indexed ones, so the conversion has to carry
  // both kinds.
  mixed->named = {{"extra", 3}};
  game.Write("Global", "mixed", mixed);
  const auto packed = game.cache().Pack();

  rt::Value json = game.SaveCacheToJSON();
  ASSERT_TRUE(json.isRecord());
  rt::Value global = json.record()->get("Global|OCacheClass");
  ASSERT_TRUE(global.isRecord());
  EXPECT_EQ(global.record()->get("custom_when|Date"), rt::Value(1700000000123.0));
  EXPECT_EQ(global.record()->get("Sound Volume"), rt::Value(0.6));
  rt::Value list = global.record()->get("mixed|Array");
  // The record is the fifth element, hence index 4 as its key; array elements carry a class suffix
  // just as named keys do.
  EXPECT_EQ(list.record()->get("4|Object").record()->get("k"), rt::Value(true));
  EXPECT_TRUE(json.record()->get("Players|OCacheClass").record()->has("a|b|OPlayerClass"));

  OGame other(2, 5);
  ASSERT_TRUE(other.LoadCacheFromJSON(json));
  // Equal packed bytes show that types and order came back too, not only the values picked out
  // above.
  EXPECT_EQ(other.cache().Pack(), packed);
  EXPECT_EQ(other.prPlayerName(), "a|b");
  EXPECT_EQ(other.GetLocalScores(0, 0)->iScore(), 12);
}

TEST_F(OGameTest, AJsonObjectThatIsNoCacheLeavesTheCacheAsItWas) {
  OGame game;
  game.prPlayerName("snake");
  const auto packed = game.cache().Pack();
  // Wraps a value in a record with a single key, so that each case differs from a usable cache in
  // one point.
  auto with = [](const std::string& key, rt::Value v) { return rt::Value(rt::makeRecord({{key, std::move(v)}})); };
  const std::pair<const char*, rt::Value> cases[] = {
      {"not a record", "text"},
      {"an unknown class", with("x|Evil", rt::makeRecord())},
      {"a date that is no number", with("x|Date", "today")},
      {"a converted value that is no record", with("x|Array", 3)},
      {"an index past its entries", with("x|Array", with("999999999", 1))},
      {"a function", with("x", rt::makeFunction([](const auto&) { return rt::Value(); }))},
  };
  for (const auto& [what, json] : cases) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game.LoadCacheFromJSON(json)) << what;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("LoadCacheFromJSON")) << what;
    // A refusal must leave no partial result: both the tree and the current player stay as they
    // were.
    EXPECT_EQ(game.cache().Pack(), packed) << what;
    EXPECT_EQ(game.prPlayerName(), "snake") << what;
  }
  rt::Value deep = rt::makeRecord();
  // Each round wraps the value once more, which takes the nesting past the limit. The conversion
  // must refuse it instead of recursing without bound.
  for (int i = 0; i < rt::Amf3::kMaxDepth + 5; ++i) deep = with("d|Object", deep);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(game.LoadCacheFromJSON(deep));
  testing::internal::GetCapturedStderr();
}

}  // namespace
