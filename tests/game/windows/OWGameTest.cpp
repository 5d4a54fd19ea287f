/*
 * Runs the playing screen from loading to its results. A test picks a level with startLevel, opens
 * the screen, drags across board cells or taps HUD controls, and steps the frames by hand, since
 * loading, demonstrations and the finish take frames to run. Outcomes are read from the screen's
 * state, the move text, the level's record, the logged events and the pushed window ids. Reading
 * the pushed ids empties their list, so a later read sees only what came after it.
 */
#include "game/windows/OWGame.h"

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "game/effects/AnimationScale.h"

namespace {

using OWGameTest = GameWindowFixture;

// The cat comes on the first frame step; its gaping clip is drawn a slice
// per frame under "LOADING...", and the board comes when it is ready.
TEST_F(OWGameTest, TheCatComesOnTheFirstFrameStepAndTheBoardOnceItsGapeIsDrawn) {
  // Opened with 0, the screen still waits for its first frame step; the tests that call Open()
  // without a number find a board ready to play.
  Open(0);
  EXPECT_EQ(game->State(), OWGame::ST_BEFORE_LOADING);
  EXPECT_EQ(log->Last("start_level")->get("pack_level").toString(), "001_001");
  // A level without a result has -1 stars, which keeps it apart from one finished with 0.
  EXPECT_EQ(log->Last("start_level")->get("old_stars").toInt(), -1);
  frame();
  EXPECT_EQ(game->State(), OWGame::ST_LOADING);
  ASSERT_TRUE(game->catGame);
  EXPECT_EQ(game->catGame->state, CatGame::ST_CAT_WATCH);
  int loading = 0;
  // The cap of 100 frames turns a load that never ends into a failed state check below instead of
  // a hang.
  for (; loading < 100 && game->State() == OWGame::ST_LOADING; ++loading) {
    EXPECT_FALSE(game->field);
    EXPECT_TRUE(background->parent());
    EXPECT_TRUE(game->iLoading->visible());
    EXPECT_EQ(game->catGame->state, CatGame::ST_CAT_WATCH);
    frame();
  }
  // More frames than one slice of the clip holds, and the board's frame draws none.
  ASSERT_TRUE(game->catGame->catGape);
  EXPECT_GT(game->catGame->catGape->totalFrames(), OWGame::kGapeFramesPerStep);
  // A clip longer than one slice takes at least two drawing frames, and the board's own frame
  // makes three.
  EXPECT_GE(loading, 3);
  EXPECT_EQ(game->State(), OWGame::ST_PLAY);
  ASSERT_TRUE(game->field);
  EXPECT_EQ(game->field->parent(), game->fieldLayer.get());
  EXPECT_FALSE(game->iLoading->visible());
  EXPECT_EQ(game->catGame->state, CatGame::ST_CAT_GAPE);
  EXPECT_EQ(packs().levelsPassed, 1);
  EXPECT_TRUE(host->showInGameMenu);  // no help on this level
  EXPECT_FALSE(background->parent());

  // The background was detached when play began; freeing the screen must hand it back to the root
  // at index 0, beneath everything else there.
  game->Free();
  EXPECT_EQ(background->parent(), root.get());
  EXPECT_EQ(root->getChildIndex(background.get()), 0);
}

TEST_F(OWGameTest, TheMoveCountFollowsTheBoardEveryFrame) {
  Open();
  EXPECT_EQ(MovesText(), "0");
  Drag({{0, 1}, {0, 2}});
  frame();
  EXPECT_EQ(MovesText(), "1");
  EXPECT_EQ(game->catGame->state, CatGame::ST_CAT_WATCH);  // the press on a head
  frames(20);
  Tap(*Hud("btnUndo"));  // an undo counts as a move
  // The count goes from 1 up to 2, not back to 0.
  EXPECT_EQ(MovesText(), "2");
  EXPECT_EQ(log->Last("InGame")->get("Event").toString(), "undo");
}

TEST_F(OWGameTest, RestartReturnsToTheStartAndSwallowsTheNextPlay) {
  Open();
  Drag({{0, 1}, {0, 2}});
  frames(20);
  Tap(*Hud("btnReload"));
  EXPECT_EQ(MovesText(), "0");
  EXPECT_EQ(log->Last("InGame")->get("Event").toString(), "reload");
  // The restart's own tap reached the screen's one-shot handler: watching again.
  EXPECT_EQ(game->catGame->state, CatGame::ST_CAT_WATCH);
  // The restored record's "play" came before the flag; the next press is swallowed.
  EXPECT_TRUE(game->reloadClicked);
  // Only the flag is used up by this press: the drag itself still moves and counts as 1.
  Drag({{0, 1}, {0, 2}});
  frame();
  EXPECT_FALSE(game->reloadClicked);
  EXPECT_EQ(MovesText(), "1");
}

TEST_F(OWGameTest, AHelpLevelDemonstratesUnderTheBlockerUntilATap) {
  // Level 1 of the pack has a help text and a demonstration, unlike level 0, which most tests here
  // play.
  packs().startLevel(0, 1);
  Open();
  EXPECT_TRUE(game->blockerSprite->visible());
  EXPECT_TRUE(game->levelHelpLayer->visible());
  ASSERT_TRUE(game->textHelp);
  EXPECT_EQ(game->textHelp->parent(), game->levelHelpLayer.get());
  EXPECT_FALSE(host->showInGameMenu);  // the device keys wait for the first press
  frames(70);
  EXPECT_GT(board().getMoves(), 0);  // the demonstration moves the mouse

  // The tap also takes back the demonstrated moves, so the player starts from 0 although the board
  // had counted some.
  Tap(*game->blockerSprite);
  EXPECT_FALSE(game->blockerSprite->visible());
  EXPECT_FALSE(game->levelHelpLayer->visible());
  EXPECT_TRUE(host->showInGameMenu);
  EXPECT_EQ(MovesText(), "0");
  EXPECT_EQ(game->catGame->state, CatGame::ST_CAT_WATCH);
}

// One way of winning with a single drag. The first fields set up the level and the clip cache; the
// stars and superSolution are expected in the level's record, and the result in the end_level
// event.
struct FinishCase {
  const char* name;
  int levelIndex;
  bool cache;
  int stars;  // recorded
  bool superSolution;
  const char* result;
};

class OWGameFinish : public GameWindowFixture, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(OWGameFinish, AWinByDragsRecordsTheStarsAndPushesTheResults) {
  const FinishCase& c = GetParam();
  // The cache setting and the level must be in place before Open, which builds the screen from
  // them.
  UseCache(c.cache);
  packs().startLevel(0, c.levelIndex);
  Open();
  Drag({{0, 1}, {0, 2}, {0, 3}});
  int frame_ = 0;
  for (; frame_ < 120 && game->State() == OWGame::ST_PLAY; ++frame_) frame();
  ASSERT_NE(game->State(), OWGame::ST_PLAY);
  EXPECT_FALSE(game->bgLayer->mouseChildren());  // no input after the winning step
  EXPECT_FALSE(host->showInGameMenu);            // nor from the device keys
  // Only with prerendered clips is there a final animation to step through. Without them the
  // window is already hidden when the loop above ends, so the checks below hold with no further
  // frame.
  if (c.cache) {
    EXPECT_EQ(game->State(), OWGame::ST_ANIMATION_END);
    EXPECT_TRUE(game->finalAnimation);
    for (int i = 0; i < 600 && game->prVisible(); ++i) frame();
    EXPECT_EQ(game->tweens.size(), 4u);  // two foods, x and y each
  }
  EXPECT_FALSE(game->prVisible());
  EXPECT_EQ(Pushed(), std::vector<int>{WindowIds::miResult});
  EXPECT_EQ(level(c.levelIndex).stars, c.stars);
  // One drag is one move however many cells it crosses; this one crosses two.
  EXPECT_EQ(level(c.levelIndex).moves, 1);
  EXPECT_EQ(level(c.levelIndex).superSolution, c.superSolution);
  auto end = log->Last("end_level");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->get("stars").toInt(), c.stars);
  EXPECT_EQ(end->get("moves").toInt(), 1);
  EXPECT_EQ(end->get("result").toString(), c.result);
}

// The third case wins level 3 in one move, fewer than its bound: the stars stay at 3, but the
// record and the event mark a super solution.
INSTANTIATE_TEST_SUITE_P(Finishes, OWGameFinish,
                         ::testing::Values(FinishCase{"FirstWin", 0, true, 3, false, "high_score"},
                                           FinishCase{"WithoutClips", 0, false, 3, false, "high_score"},
                                           FinishCase{"BelowTheBound", 3, true, 3, true, "super_solution"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OWGameTest, WithoutPrerenderedClipsTheResultsComeOnTheFrameAfterTheWin) {
  UseCache(false);
  Open();
  Drag({{0, 1}, {0, 2}, {0, 3}});
  while (game->field->state() != OField::ST_ANIMATION_WIN) frame();
  EXPECT_TRUE(game->prVisible());
  frame();
  EXPECT_FALSE(game->prVisible());
  EXPECT_FALSE(game->finalAnimation);
}

TEST_F(OWGameTest, ATapDuringTheFinishGoesStraightToTheResults) {
  Open();
  Drag({{0, 1}, {0, 2}, {0, 3}});
  while (game->State() == OWGame::ST_PLAY) frame();
  frames(5);
  platform->click(10, 10);
  EXPECT_FALSE(game->prVisible());
  EXPECT_EQ(Pushed(), std::vector<int>{WindowIds::miResult});
  EXPECT_EQ(log->Count("end_level"), 1);
  platform->click(10, 10);  // after the completion: nothing more
  // These frames give the interrupted finish time to run out, had it been left going; it must not
  // report the level or push the results a second time.
  frames(60);
  EXPECT_EQ(log->Count("end_level"), 1);
  EXPECT_TRUE(Pushed().empty());
}

TEST_F(OWGameTest, TheMenuAndSolutionButtonsOpenTheirWindowsOnTop) {
  const struct {
    const char* control;
    int id;
    const char* type;
  } cases[] = {{"btnMenu", WindowIds::miInGameMenu, "in_game_menu"},
               {"solution", WindowIds::miBuySolution, "solution_game"}};
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    Tap(*Hud(c.control));
    EXPECT_EQ(Pushed(), std::vector<int>{c.id});
    EXPECT_FALSE(game->prActive());
    EXPECT_FALSE(game->catGame->visible());
    EXPECT_EQ(log->Last("btn_click")->get("type").toString(), c.type);
    // Plays the return from the opened window, which shows the cat again and lets the next pass
    // tap a live screen.
    game->prActive(true);
    EXPECT_TRUE(game->catGame->visible());
  }
}

TEST_F(OWGameTest, AGrantedSolutionShowsTheBottleAndIsDemonstratedUntilATap) {
  Open();
  level(0).useSolution();  // as the solution dialog does
  host->notes.usedSolution = true;
  // The screen looks at the flag when it becomes active, so it is switched off and on as if the
  // dialog had covered it and closed.
  game->prActive(false);
  game->prActive(true);
  EXPECT_FALSE(host->notes.usedSolution);
  ASSERT_TRUE(game->bottleSolution);
  EXPECT_EQ(game->bottleSolution->parent(), game.get());
  EXPECT_TRUE(host->notes.solutionUsed);
  EXPECT_TRUE(game->blockerSprite->visible());
  auto hint = log->Last("hint_used");
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->get("hints_total").toInt(), 1);
  // The event carries the count as it stood before being reset: starting the level had brought it
  // to 1, and the counter reads 0 afterwards.
  EXPECT_EQ(hint->get("levels_passed").toInt(), 1);
  EXPECT_EQ(packs().levelsPassed, 0);
  frames(215);  // the first demonstrated step, before the arrival starts it over
  EXPECT_GT(board().getMoves(), 0);
  Tap(*game->blockerSprite);
  EXPECT_EQ(MovesText(), "0");

  // Watching again on the same screen counts nothing.
  host->notes.usedSolution = true;
  game->prActive(true);
  EXPECT_EQ(log->Count("hint_used"), 1);
  EXPECT_EQ(packs().usedSolutionNumber, 1);
}

TEST_F(OWGameTest, TheTenthFirstUseSendsTheLastFreeHintOnce) {
  packs().usedSolutionNumber = 9;
  Open();
  // The first pass takes the count from 9 to 10 and sends the event. The second opens a new screen
  // on the same level, whose solution is already in use, so the count stays at 10 and nothing is
  // sent.
  for (int i = 0; i < 2; ++i) {
    level(0).useSolution();
    host->notes.usedSolution = true;
    game->prActive(true);
    game->Free();
    game.reset();
    Open();
  }
  EXPECT_EQ(log->Count("last_free_hint"), 1);
  EXPECT_TRUE(packs().lastHintSended);
  EXPECT_EQ(packs().usedSolutionNumber, 10);  // the second screen found the bottle already
}

// The stage size goes to the fixture's constructor because the layout is worked out from it when
// the screen opens.
class WideGameTest : public GameWindowFixture {
 protected:
  WideGameTest() : GameWindowFixture(1280, 720) {}
};

TEST_F(WideGameTest, ThePanelDoorAndCatMoveHalfTheMarginRight) {
  Open();
  // The 800-unit frame at scale 1.2 is 960 px wide, which leaves (1280 - 960) / 2 = 160 px on
  // either side. Each x expected here includes half of that, 80 px; the cat's 740 is 660 + 80.
  EXPECT_DOUBLE_EQ(game->bgObjects->x(), 674);
  EXPECT_DOUBLE_EQ(game->catGame->x(), 740);
  EXPECT_DOUBLE_EQ(game->door->x(), 695.6);
}

}  // namespace
