/*
 * Drives the progress registry over three small packs of 4, 3 and 2 levels: building them,
 * locking, moving between levels, rating, spending solutions and storing progress. Locks and
 * totals are derived from the stars held by the levels, so many tests write stars directly and
 * then ask the registry. Calls that act on the current level need startLevel first. Progress goes
 * from memory to the game record with saveData and back with loadData, and reaches the save file
 * only through the game's SaveCache. Pack and level indexes count from zero.
 */
#include "game/util/PacksManagerCustom.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/interface/OApplication.h"
#include "game/board/Slevel.h"
#include "ProgressFixture.h"
#include "support/FakeHost.h"

namespace {

class PacksManagerCustomTest : public ProgressFixture {};

TEST_F(PacksManagerCustomTest, BuildsPacksFromTheListAndTheLevelFiles) {
  ASSERT_EQ(packs().packsLength(), 3);
  struct Expect {
    const char* nameId;
    int unlockStars, indexSnake, levels;
  };
  // Name ids count packs from one while numPack counts from zero, so index 0 goes with
  // strNamePack1.
  const Expect expected[] = {{"strNamePack1", 0, 3, 4}, {"strNamePack2", 5, 0, 3}, {"strNamePack3", 9, 0, 2}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto pack = packs().getInfoPack(i);
    EXPECT_EQ(pack->numPack, i);
    EXPECT_EQ(pack->nameId, expected[i].nameId);
    EXPECT_EQ(pack->unlockStars, expected[i].unlockStars);
    EXPECT_EQ(pack->indexSnake, expected[i].indexSnake);
    EXPECT_EQ(pack->levelLength(), expected[i].levels);
  }
  EXPECT_EQ(packs().getInfoPack(0)->name(), "Pantry");
  // Three stars for each of the 4 + 3 + 2 levels: 9 x 3 = 27. The fourth star of a super solution
  // is not part of the total.
  EXPECT_EQ(packs().totalStars(), 27);

  // A level without its own food list gets the file's, blank included;
  // one with a list, even an empty one, keeps it.
  EXPECT_EQ(level(0, 0).level.attributeOr("indexImage", "?"), "3,8, 26");
  // The attribute keeps the file's text as it is, blank included, and Slevel still reads " 26" as
  // the number 26.
  EXPECT_EQ(Slevel(level(0, 0).level).indexImage, (std::vector<int32_t>{3, 8, 26}));
  EXPECT_EQ(level(0, 1).level.attributeOr("indexImage", "?"), "1,2");
  EXPECT_EQ(level(0, 2).level.attributeOr("indexImage", "?"), "");
  EXPECT_FALSE(level(2, 0).level.hasAttribute("indexImage"));  // the file has no list either
  EXPECT_EQ(level(1, 2).numLevel, 2);
  EXPECT_EQ(level(1, 2).numPack, 1);
}

TEST(PacksManagerCustomNameTest, APackWithoutANameTakesTheDigitsOfItsId) {
  // The rows fit the first run of digits 1 to 9, with a zero either passed over or ending the run:
  // "pack10" gives 1, and "p0ack27b9" gives 27 without the later 9. With no such digit the number
  // is 0.
  const std::pair<const char*, const char*> cases[] = {{"pack3", "strNamePack3"},
                                                       {"pack10", "strNamePack1"},
                                                       {"p0ack27b9", "strNamePack27"},
                                                       {"packX", "strNamePack0"}};
  for (const auto& [id, name] : cases) EXPECT_EQ(PacksManagerCustom::defaultPackName(id), name) << id;
}

TEST_F(PacksManagerCustomTest, AFreshRegistryOpensOnlyTheFirstLevels) {
  EXPECT_EQ(packs().currentPack(), 0);
  EXPECT_EQ(packs().currentLevel(), 0);
  EXPECT_EQ(packs().currentStars(), 0);
  for (int p = 0; p < packs().packsLength(); ++p)
    for (int l = 0; l < packs().getPackLevelsLength(p); ++l) {
      LevelInfoCustom& lvl = level(p, l);
      EXPECT_EQ(lvl.stars, -1);
      EXPECT_EQ(lvl.moves, -1);
      // The largest 32-bit signed integer, so a first finish with any smaller move count becomes
      // the best.
      EXPECT_EQ(lvl.bestMoves, 2147483647);
      // A level's lock looks only at its own pack: the first level of pack 1 is unlocked here
      // although the pack itself is locked.
      EXPECT_EQ(lvl.lock, l > 0) << p << "/" << l;
    }
  EXPECT_FALSE(packs().getInfoPack(0)->locked());
  EXPECT_TRUE(packs().getInfoPack(1)->locked());
}

TEST_F(PacksManagerCustomTest, LevelLocksAndPackCompletion) {
  struct Case {
    std::vector<int> stars;
    std::vector<bool> locks;
    bool complete;
    int packStars;
  };
  // A lock carries forward: in {-1, 2, 2, 2} the third level stays locked although the one before
  // it has 2 stars, because that one is locked too. Completion needs at least 1 star on every
  // level. An unfinished level's -1 adds nothing to the sum, so {2, -1, 3, -1} gives 5.
  const Case cases[] = {
      {{-1, -1, -1, -1}, {false, true, true, true}, false, 0},
      {{3, 0, -1, -1}, {false, false, false, true}, false, 3},  // a 0 opens the next but does not complete
      {{2, -1, 3, -1}, {false, false, true, true}, false, 5},   // locked although it holds stars
      {{-1, 2, 2, 2}, {false, true, true, true}, false, 6},
      {{1, 2, 3, 1}, {false, false, false, false}, true, 7},
      {{1, 2, 3, 0}, {false, false, false, false}, false, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stars));
    setStars(0, c.stars);
    auto pack = packs().getInfoPack(0);
    for (int l = 0; l < 4; ++l) EXPECT_EQ(pack->level(l)->lock, c.locks[l]) << l;
    EXPECT_EQ(pack->bonus(), c.complete);
    // The total runs over all packs, and equals this pack's stars only because the other two are
    // still unfinished.
    EXPECT_EQ(packs().currentStars(), c.packStars);
  }
}

TEST_F(PacksManagerCustomTest, APackOpensAtExactlyItsThreshold) {
  // Pack 1 needs 5 stars: 3 + 1 = 4 leaves it locked, 3 + 2 = 5 opens it, and 6 keeps it open.
  const std::pair<std::vector<int>, bool> cases[] = {{{3, 1, -1, -1}, true},
                                                     {{3, 2, -1, -1}, false},
                                                     {{3, 3, 0, -1}, false}};
  for (const auto& [stars, locked] : cases) {
    setStars(0, stars);
    EXPECT_EQ(packs().getInfoPack(1)->locked(), locked) << packs().currentStars();
  }
}

TEST_F(PacksManagerCustomTest, NextLevelUpToTheEndOfTheGame) {
  FakeHost host;
  struct Case {
    int pack, level;
    int starsOfPack1;  // best stars on each level of the first pack
    int toPack, toLevel;
    bool end;
  };
  // Only the first pack holds stars, so the total is four times the third column: 1, 2 and 3 give
  // 4, 8 and 12 against thresholds of 5 and 9. When the next pack is locked the position stays put
  // and no window is closed. The row notes count packs from one.
  const Case cases[] = {
      {0, 0, 1, 0, 1, false}, {0, 3, 1, 0, 3, false},  // 4 stars: pack 2 needs 5, nothing changes
      {0, 3, 2, 1, 0, false},                          // 8 stars: pack 2 opens
      {1, 2, 2, 1, 2, false},                          // pack 3 needs 9
      {1, 2, 3, 2, 0, false}, {2, 0, 3, 2, 1, false}, {2, 1, 3, 2, 1, true},  // the last level of the last pack
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pack << "/" << c.level << " with " << c.starsOfPack1);
    setStars(0, std::vector<int>(4, c.starsOfPack1));
    packs().startLevel(c.pack, c.level);
    // One host serves all rows, so its count starts again before each call.
    host.closedAll = 0;
    packs().nextLevel(host);
    EXPECT_EQ(packs().currentPack(), c.toPack);
    EXPECT_EQ(packs().currentLevel(), c.toLevel);
    EXPECT_EQ(host.closedAll, c.end ? 1 : 0);
  }
}

TEST_F(PacksManagerCustomTest, TheEndOfTheGameClosesAllWindowsThenAsksForTheEndScreen) {
  // Every window is closed before the end screen is asked for.
  struct Host : FakeHost {
    // Notes how many windows had been pushed at the time of closing. "close:0" therefore proves
    // the order; pushing the end screen first would give "close:1".
    void CloseAllWindows() override { calls.push_back("close:" + std::to_string(pushed.size())); }
  } host;
  // No level has stars here: the end is reached by standing on the last level of the last pack,
  // not by a star total.
  packs().startLevel(2, 1);
  packs().nextLevel(host);
  EXPECT_EQ(host.calls, std::vector<std::string>{"close:0"});
  EXPECT_EQ(host.pushed, std::vector<int>{WindowIds::miEndGame});
}

TEST_F(PacksManagerCustomTest, ChoosingAPackKeepsTheLevelUntilALevelStarts) {
  packs().startLevel(0, 3);
  // Pack 2 has only levels 0 and 1, so the level index 3 kept here does not belong to it. Call
  // startLevel, which sets both, before asking for the current level.
  packs().setCurrentPack(2);
  EXPECT_EQ(packs().currentLevel(), 3);
  packs().startLevel(2, 1);
  // Compares addresses: the registry hands out its own level object, so changes made through it
  // are seen everywhere.
  EXPECT_EQ(packs().getCurrentLevel().get(), &level(2, 1));
  EXPECT_EQ(packs().getInfoPack(2)->currentLevel, 1);
}

TEST_F(PacksManagerCustomTest, PreviousLevelAcrossPacks) {
  // From the first level of a pack the step goes to the last level of the pack before, 1/0 to 0/3.
  // At 0/0 there is nothing earlier and the position stays.
  const std::array<int, 4> cases[] = {{0, 2, 0, 1}, {1, 0, 0, 3}, {0, 0, 0, 0}};
  for (const auto& [pack, lvl, toPack, toLevel] : cases) {
    packs().startLevel(pack, lvl);
    // getPrevLevel only looks. If it moved the position, prevLevel would then go one level too
    // far, from 0/2 to 0/0.
    EXPECT_EQ(packs().getPrevLevel().get(), &level(toPack, toLevel));
    packs().prevLevel();
    EXPECT_EQ(packs().currentPack(), toPack);
    EXPECT_EQ(packs().currentLevel(), toLevel);
  }
}

TEST_F(PacksManagerCustomTest, SaveAndLoadRoundTripThroughTheSaveFile) {
  level(0, 0).levelComplete({4, 2});
  level(0, 1).levelComplete({0, LevelInfo::kSkipped});
  level(1, 2).useSolution();
  packs().getInfoPack(1)->bonusHintAdded = true;
  packs().solutionNumber = 7;
  packs().usedSolutionNumber = 3;
  packs().levelsPassed = 5;
  packs().lastHintSended = true;
  record()->set("foreign", "kept");  // another writer's key
  // saveData puts progress into the game's record beside foreign keys, and SaveCache then writes
  // it to the file. Both are needed before the game is replaced.
  packs().saveData();
  ASSERT_TRUE(game->SaveCache());

  // A new run: the save file read again, the registry rebuilt.
  game = std::make_unique<OCGame>();
  // The fixture's PlayerRecord hooks look up the game member at each call, so they already reach
  // the new game. Without Reset the old values would still be in memory and the checks could pass
  // with nothing loaded. init comes before loadData so that there are levels to fill.
  PacksManagerCustom::Reset();
  packs().init();
  packs().loadData();
  EXPECT_EQ(level(0, 0).stars, 3);
  EXPECT_EQ(level(0, 0).moves, 2);
  EXPECT_EQ(level(0, 0).bestMoves, 2);
  EXPECT_FALSE(level(0, 0).superSolution);  // the last finish is not stored
  EXPECT_EQ(level(0, 1).stars, 0);
  EXPECT_EQ(level(0, 1).moves, LevelInfo::kSkipped);
  EXPECT_TRUE(level(1, 2).solutionUsed);
  // Watching a solution marks the level but is not a finish, so its stars stay at -1.
  EXPECT_EQ(level(1, 2).stars, -1);
  EXPECT_TRUE(packs().getInfoPack(1)->bonusHintAdded);
  EXPECT_FALSE(packs().getInfoPack(0)->bonusHintAdded);
  EXPECT_EQ(packs().solutionNumber, 7);
  EXPECT_EQ(packs().usedSolutionNumber, 3);
  EXPECT_EQ(packs().levelsPassed, 5);
  EXPECT_TRUE(packs().lastHintSended);
  EXPECT_EQ(record()->get("foreign").toString(), "kept");
  EXPECT_EQ(packs().currentPack(), 0);  // not stored
}

TEST_F(PacksManagerCustomTest, LoadingReadsMissingLevelsAsNeverFinishedAndIgnoresExtraEntries) {
  level(0, 0).stars = 2;
  level(2, 0).stars = 3;  // its pack has no entry in the record: memory stays
  // Pack 0 has an entry for level 1 but none for level 0, whose 2 stars in memory must fall back
  // to -1. Level 7 and pack 5 do not exist in the fixture and must be passed over.
  rt::Record saved = rt::makeRecord(
      {{"level",
        rt::makeRecord({{"1", rt::makeRecord({{"stars", 1}, {"moves", 9}, {"bestMoves", 8}, {"solutionUsed", true}})},
                        {"7", rt::makeRecord({{"stars", 3}})}})},
       {"bonusHintAdded", false}});
  record()->set("pack", rt::makeRecord({{"0", saved}, {"5", saved}}));
  packs().loadData();
  EXPECT_EQ(level(0, 0).stars, -1);
  EXPECT_EQ(level(0, 1).stars, 1);
  EXPECT_EQ(level(0, 1).bestMoves, 8);
  EXPECT_TRUE(level(0, 1).solutionUsed);
  EXPECT_EQ(level(2, 0).stars, 3);
  EXPECT_EQ(packs().solutionNumber, 10);  // not in the record: memory stays
}

TEST_F(PacksManagerCustomTest, ARecordWithoutProgressReceivesTheMemory) {
  packs().solutionNumber = 4;
  level(0, 0).stars = 2;
  packs().loadData();
  EXPECT_EQ(packs().solutionNumber, 4);
  EXPECT_EQ(level(0, 0).stars, 2);
  // Packs and levels are stored under their indexes as text keys: pack, "0", level, "0", stars.
  // Finding the 2 there shows that loadData wrote memory out when the record had no progress.
  rt::Record pack0 = record()->get("pack").record()->get("0").record();
  EXPECT_EQ(pack0->get("level").record()->get("0").record()->get("stars").toInt(), 2);
  EXPECT_EQ(record()->get("solutionNumber").toInt(), 4);
}

TEST_F(PacksManagerCustomTest, DefaultDataKeepsSolutionMarksAndTheCounter) {
  level(0, 0).levelComplete({2, 3});
  level(0, 0).useSolution();
  packs().solutionNumber = 6;
  // With true, default results go into the record in place of those in memory; loadData then
  // brings them back, so the check covers what was written.
  packs().saveData(true);
  packs().loadData();
  EXPECT_EQ(level(0, 0).stars, -1);
  EXPECT_EQ(level(0, 0).moves, -1);
  EXPECT_EQ(level(0, 0).bestMoves, 2147483647);
  EXPECT_TRUE(level(0, 0).solutionUsed);
  EXPECT_EQ(packs().solutionNumber, 6);
}

TEST_F(PacksManagerCustomTest, ResetClearsResultsAndKeepsCountersMarksAndCurrentLevel) {
  setStars(0, {3, 3, 3, 3});
  level(0, 2).useSolution();
  packs().solutionNumber = 2;
  packs().helpDeadEnd = true;
  packs().startLevel(1, 1);
  packs().resetData();
  EXPECT_EQ(packs().currentStars(), 0);
  EXPECT_TRUE(packs().getInfoPack(1)->locked());
  EXPECT_TRUE(level(0, 1).lock);
  EXPECT_TRUE(level(0, 2).solutionUsed);
  EXPECT_EQ(packs().solutionNumber, 2);
  EXPECT_FALSE(packs().helpDeadEnd);
  // The position survives even though pack 1, opened by 12 stars, is locked again at 0.
  EXPECT_EQ(packs().currentPack(), 1);
  EXPECT_EQ(packs().currentLevel(), 1);
}

TEST_F(PacksManagerCustomTest, StarRatingByTheLevelsBounds) {
  struct Case {
    int pack, level, moves, rating;
  };
  // With bounds 4 and 3, fewer than 3 moves rate 4, exactly 3 rate 3, up to 4 rate 2 and more rate
  // 1. Equal bounds of 1 and 1 leave no count that rates 2. A level without a row rates 1 even at
  // 0 moves.
  const Case cases[] = {
      {0, 1, 2, 4}, {0, 1, 3, 3},  {0, 1, 4, 2}, {0, 1, 5, 1},  // bounds 4 and 3
      {0, 0, 0, 4}, {0, 0, 1, 3},  {0, 0, 2, 1},                // bounds 1 and 1
      {1, 0, 9, 2}, {1, 0, 10, 1},                              // the second pack's row
      {0, 2, 3, 1},                                             // its row is in the second `full`, which is not read
      {2, 1, 0, 1},                                             // no row
  };
  for (const Case& c : cases) {
    packs().startLevel(c.pack, c.level);
    EXPECT_EQ(packs().getStarsOnLevel(c.moves), c.rating) << c.pack << "/" << c.level << " in " << c.moves;
  }
}

TEST_F(PacksManagerCustomTest, WatchingASolution) {
  struct Case {
    int level;
    bool alreadyUsed;
    int solutions;
    bool allowed;
    int solutionsAfter;
  };
  const Case cases[] = {
      {0, false, 3, true, 2},   // costs one
      {0, true, 3, true, 3},    // watched before: free
      {2, false, 0, true, 0},   // help level: free
      {1, false, 0, false, 0},  // none left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    packs().startLevel(0, c.level);
    // Rows reuse level 0, which the first row leaves marked, so the mark is set explicitly each
    // time.
    level(0, c.level).solutionUsed = c.alreadyUsed;
    packs().solutionNumber = c.solutions;
    EXPECT_EQ(packs().useSolution(), c.allowed);
    EXPECT_EQ(packs().solutionNumber, c.solutionsAfter);
    // The mark follows permission, not payment: the free help level is marked too, and a refused
    // request leaves the level unmarked.
    EXPECT_EQ(level(0, c.level).solutionUsed, c.allowed);
  }
  // Twice on the same level: one solution spent.
  packs().startLevel(1, 0);
  packs().solutionNumber = 3;
  packs().useSolution();
  packs().useSolution();
  // The first call takes 3 down to 2 and marks the level; the second finds the mark and is free.
  EXPECT_EQ(packs().solutionNumber, 2);
}

}  // namespace
