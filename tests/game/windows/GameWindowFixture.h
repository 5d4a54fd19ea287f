#pragma once
// The game screen's world on a headless stage, in the shared window world
// (tests/support/WindowStage.h): one pack of levels written inline with its
// star bounds, the texts the windows show, and the analytics events kept.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "../../support/WindowStage.h"
#include "app/GL.h"
#include "app/Preloader.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/utils/OSound.h"
#include "engine/utils/SStrings.h"
#include "game/achievements/Achievements.h"
#include "game/board/Assets.h"
#include "game/board/Cell.h"
#include "game/board/OField.h"
#include "game/board/Snake.h"
#include "game/objects/CatGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/PlayerRecord.h"
#include "game/windows/OWBuySolution.h"
#include "game/windows/OWGame.h"
#include "runtime/display/TextField.h"
#include "runtime/io/Xml.h"
#include "support/AnalyticsRecorder.h"

namespace game_window_levels {
// Pack 1: level 1 one mouse of two cells, the exit two steps right of its
// head, with its record; level 2 the same as a tutorial; level 3 a hex board; level 4
// the square level again, with a saucepot out of the way.
inline const char* kPack = R"(<pack unlockStars="0">
  <level indexImage="4"><type value="sq"/><fsizeX value="5"/><fsizeY value="1"/><number value="1"/>
    <pos value="0,1;0,0"/><expos value="0,3"/>
    <record><moveTo snakeId="0" toX="0" toY="2"/><moveTo snakeId="0" toX="0" toY="3"/></record></level>
  <level help="1" helpIndex="0" indexImage="2"><type value="sq"/><fsizeX value="5"/><fsizeY value="1"/><number value="1"/>
    <pos value="0,1;0,0"/><expos value="0,3"/>
    <record><moveTo snakeId="0" toX="0" toY="2"/><moveTo snakeId="0" toX="0" toY="3"/></record></level>
  <level indexImage="7"><type value="hex"/><fsize value="4"/><number value="1"/>
    <pos value="1,1;1,0"/><expos value="1,3"/></level>
  <level indexImage="9"><type value="sq"/><fsizeX value="5"/><fsizeY value="2"/><number value="1"/>
    <pos value="0,1;0,0"/><expos value="0,3"/><stpos value="1,4"/></level>
</pack>)";
inline const char* kStars = R"(<root><full>
  <level pack="1" level="1" stars2="3" stars3="1"/>
  <level pack="1" level="4" stars2="4" stars3="2"/>
</full></root>)";
inline const char* kTexts = R"(<root>
  <text id="strLevel">Level</text><text id="strMoves">moves</text><text id="strSolution">Solution</text>
  <text id="strLoading">Loading...</text><text id="strlevelHelp1">Guide the mouse\n with the cat's treat\n to the fridge door.</text>
  <text id="strlevelHelp6">No way out: undo a step</text>
  <text id="strYouHaveSolution">You have [numSolutions] Solutions</text>
  <text id="strUseSolution">Watch Solution</text><text id="strResume">Resume</text>
  <text id="strLevels">Levels</text><text id="strSkipLevel">Skip Level</text><text id="strMainMenu">Main Menu</text>
</root>)";
}  // namespace game_window_levels

class GameWindowFixture : public EngineFixture, public WindowStage {
 protected:
  explicit GameWindowFixture(int width = 800, int height = 600, bool cache = true) : EngineFixture(width, height) {
    Snake::speedMove = 15;
    Assets::clearMouseAnimationCache();
    UseCache(cache);
    SStrings::AddStrings(texts.root());
    PacksManagerCustom::Reset();
    Achievements::Reset();
    PlayerRecord::load = [this] { return record; };
    PlayerRecord::save = [this](rt::Value r) { record = std::move(r); };
    auto& packs = PacksManagerCustom::instance();
    auto pack = std::make_shared<PackInfoCustom>(0, "strPack1");
    packs.addPack(pack);
    for (const rt::XmlNode& lvl : levels.root().children("level"))
      pack->addLevel(std::make_shared<LevelInfoCustom>(lvl));
    packs.starTable = stars.root().child("full");
    packs.startLevel(0, 0);
    OpenStage(stage(), width, height, log);
    background = std::make_shared<rt::Sprite>();
    root->addChildAt(background, 0);
    host->background = background;
    OWBuySolution::usedSolution = false;
    OWGame::solutionUsed = false;
  }
  ~GameWindowFixture() override {
    if (game) game->Free();
    game.reset();
    CloseStage();
    ResetStatics();
  }

  // The cat's shared clips come from the start-up's own preparation, run
  // on frames as under the game's splash.
  void UseCache(bool on) {
    host->cacheOn = on;
    CatGame::removeCats();
    if (!on) return;
    auto splash = std::make_shared<Preloader>();
    bool ready = false;
    splash->PrepareClips(host, [&] { ready = true; });
    for (int i = 0; i < 1000 && !ready; ++i) frame();
    ASSERT_TRUE(ready);
  }

  static PacksManagerCustom& packs() { return PacksManagerCustom::instance(); }
  static LevelInfoCustom& level(int n) { return *packs().getInfoLevel(0, n); }

  // The game screen's label table.
  static rt::Value GameTable() {
    return rt::makeArray({Header(127, 30, "strSolution", 511, 155, "iSolutionHeader"),
                          Header(64, 25, "strLevel", 530, 47, "iLevelHeader"),
                          Header(62, 30, "strMoves", 552, 285, "iMovesHeader"),
                          Header(500, 50, "strLoading", 0, 265, "iLoading")});
  }
  static rt::Value Header(double w, double size, const char* text, double x, double y, const char* field,
                          const char* colour = "yellow") {
    return GL::TableRow(GL::HeaderRow{.factory = GL::HeaderF(),
                                      .w = w,
                                      .size = size,
                                      .colour = colour,
                                      .text = SStrings::getString(text),
                                      .x = x,
                                      .y = y},
                        field);
  }
  static rt::Value TextButton(double w, double h, const char* text, double size, int skin, double x, double y,
                              const char* field) {
    const std::string up = "ButtonText" + std::to_string(skin);
    const std::string down = "ButtonText" + std::to_string(skin % 4 + 1);
    return GL::TableRow(GL::MakeImageButtonShiftRow{.w = w,
                                                    .h = h,
                                                    .caption = SStrings::getString(text),
                                                    .captionSize = static_cast<int>(size),
                                                    .colour = "yellow",
                                                    .images = rt::makeArray(
                                                        {GL::Picture(up), GL::Picture(up), GL::Picture(down)}),
                                                    .x = x,
                                                    .y = y,
                                                    .dx = 0,
                                                    .dy = 0},
                        field);
  }

  // The game screen of the current level in the root, its first `steps` frames run.
  // The game screen on the root after `steps` frames; by default, after
  // the frames that build the cat and the board.
  OWGame& Open(int steps = -1) {
    game = OIObject::Create<OWGame>(GameTable(), host);
    root->addChild(game);
    if (steps >= 0) {
      frames(steps);
      return *game;
    }
    for (int i = 0; i < 100 && game->State() < OWGame::ST_PLAY; ++i) frame();
    EXPECT_EQ(game->State(), OWGame::ST_PLAY);
    return *game;
  }
  OFieldGame& board() { return *game->field->field(); }

  // Stage pixels of the centre of an object.
  static rt::Point CentreOf(const rt::DisplayObject& object) {
    const rt::Rectangle b = object.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  // A tap (press and release) at an object's centre, then one frame.
  void Tap(const rt::DisplayObject& object) {
    const rt::Point p = CentreOf(object);
    platform->click(p.x, p.y);
    frame();
  }
  std::shared_ptr<rt::DisplayObject> Hud(const char* name) const { return game->bgObjects->getChildByName(name); }
  std::string MovesText() const { return std::dynamic_pointer_cast<rt::TextField>(Hud("moves"))->text(); }
  // The centre of board cell (row, col) in stage pixels.
  rt::Point CellCentre(int row, int col) {
    auto& b = board();
    const auto& cell = *b.iCellArray[b.iCellNumX * row + col];
    const bool hex = b.lvl.LevelType() == "hex";
    return cell.localToGlobal(hex ? rt::Point{0, 0} : rt::Point{cell.iWidth / 2.0, cell.iHeight / 2.0});
  }
  // A drag of the mouse whose head is on the first cell through the others.
  void Drag(std::initializer_list<std::pair<int, int>> cells) {
    bool first = true;
    rt::Point p;
    for (const auto& [row, col] : cells) {
      p = CellCentre(row, col);
      if (first)
        platform->pointerDown(p.x, p.y);
      else
        platform->pointerMove(p.x, p.y);
      first = false;
    }
    platform->pointerUp(p.x, p.y);
  }
  // The window ids pushed so far, bottom first; the stack is emptied.
  std::vector<int> Pushed() { return root->Drain(); }

  rt::XmlDocument levels = rt::XmlDocument::parse(game_window_levels::kPack);
  rt::XmlDocument stars = rt::XmlDocument::parse(game_window_levels::kStars);
  rt::XmlDocument texts = rt::XmlDocument::parse(game_window_levels::kTexts);
  rt::Value record = rt::makeRecord();
  std::shared_ptr<AnalyticsRecorder> log = std::make_shared<AnalyticsRecorder>();
  std::shared_ptr<rt::Sprite> background;
  std::shared_ptr<OWGame> game;
};
