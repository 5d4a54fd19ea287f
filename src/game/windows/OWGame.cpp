/*
 * Runs one level, from the loading label to the result window. Init stacks the layers, and State()
 * then drives the rest: entering a state starts its work, while OnEnterFrame watches the board and
 * the cat and moves on when they are ready. The order is before-loading, loading, play, finish
 * animation, waiting for the cat to eat, win; a click on the stage during the finish jumps
 * straight to the win. The board reports to the cat, the hint box and the in-game menu through
 * events. Free has to undo the listeners, timers and tweens, since they call back into this
 * object.
 */
#include "game/windows/OWGame.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "engine/display/OHandCursor.h"
#include "engine/utils/OSound.h"
#include "engine/utils/SStrings.h"
#include "game/achievements/Achievements.h"
#include "game/board/Assets.h"
#include "game/board/OField.h"
#include "game/effects/AnimationScale.h"
#include "game/effects/FinalAnimation.h"
#include "game/effects/PictureClass.h"
#include "game/objects/CatGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/windows/WindowCells.h"
#include "game/GameHost.h"
#include "runtime/core/TimerEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Utf8.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEvent.h"

namespace {

constexpr int kFoodInterval = 300;    // ms between two flying foods
constexpr int kFoodFlight = 100;      // frames of one flight
constexpr int kDoorSoundDelay = 500;  // ms from the start of the finish

double S() { return OGlobal::Scale(); }

void inGameEvent(RecordHost& record, const char* what) {
  record.Analytics("InGame", rt::makeRecord({{"Event", what}}));
}

// Built from the packs' zero-based indices, unlike the label in fillDisplay, which adds one to
// both numbers.
std::string levelKey(RecordHost& record) {
  const auto& packs = record.Packs();
  return PackLevelKey(packs.currentPack(), packs.currentLevel());
}

// Timers that outlive the screen that started them (the door's sound).
void playLater(int ms, OSoundClass sound) {
  // Keeps a reference to each started timer, so that none depends on the screen for its life.
  // Timers that have run out are dropped at the next call, before the new one is added. The
  // callback holds only the sound, so it can fire after the screen is gone.
  static std::vector<std::shared_ptr<rt::Timer>> loose;
  std::erase_if(loose, [](const auto& t) { return !t->running(); });
  auto timer = std::make_shared<rt::Timer>(ms, 1);
  timer->addEventListener(rt::TimerEvent::TIMER, [sound](rt::Event&) { OSound::PlaySound(sound); });
  timer->start();
  loose.push_back(timer);
}

void place(rt::DisplayObject& object, double x, double y, double scale) {
  object.x(x);
  object.y(y);
  object.scaleX(scale);
  object.scaleY(scale);
}

}  // namespace

OWGame::OWGame(rt::Value rows, std::shared_ptr<GameHost> host) : HostedWindow(std::move(rows), std::move(host)) {}

OWGame::~OWGame() = default;

void OWGame::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iSolutionHeader", iSolutionHeader);
  table.bind("iLevelHeader", iLevelHeader);
  table.bind("iMovesHeader", iMovesHeader);
  table.bind("iLoading", iLoading);
}

// Width of the strip on either side of the scaled design area, in stage pixels. A design 800 wide
// after scaling on a stage of 1000 gives 100. The result is negative on a narrower stage, and 0
// while there is no stage.
double OWGame::margin() const {
  const rt::Stage* stage = host_->Stage();
  if (!stage) return 0;
  return (stage->stageWidth() - OGlobal::DesignWidth * S()) / 2;
}

// Null both when the panel picture could not be made and when it has no child of that name, so
// callers test the result before using it.
std::shared_ptr<rt::DisplayObject> OWGame::child(const char* name) const {
  return bgObjects ? bgObjects->getChildByName(name) : nullptr;
}

void OWGame::Init() {
  host_->AdVisible(false);
  auto& packs = host_->Packs();
  auto level = packs.getCurrentLevel();
  // Parsed once here and kept: the food, the help and the stone achievement are read from this
  // copy, so it has to exist before the first frame step.
  lvl.emplace(level->level);
  host_->Analytics("start_level",
                   rt::makeRecord(
                       {{"pack_level", levelKey(*host_)}, {"old_stars", level->stars}, {"old_moves", level->moves}}));
  // Must come before fillDisplay, which looks up its texts and buttons inside the panel made here.
  buildPictures();
  fillDisplay();

  for (auto* layer : {&bgLayer, &fieldLayer, &particleLayer, &animLayer, &doorLayer, &catLayer, &levelHelpLayer})
    *layer = std::make_shared<rt::Sprite>();
  if (auto bg = host_->Fitted(GameHost::Fit::BG, host_->CreateAsset("BgGame"))) bgLayer->addChild(bg);
  if (bgObjects) bgLayer->addChild(bgObjects);
  if (door) doorLayer->addChild(door);
  // The order of this list is the drawing order, from the background at the back to the cat in
  // front. The help layer is left out and added later, so that hints are drawn over the labels and
  // the cat.
  for (const auto& layer : {bgLayer, fieldLayer, particleLayer, animLayer, doorLayer, catLayer}) addChild(layer);
  OWindow::Init();
  addChild(catLayer);  // above the labels
  levelHelpLayer->visible(false);
  addChild(levelHelpLayer);

  // The whole background, the wide-screen margins included.
  const rt::Rectangle bgArea = bgLayer->getBounds(this);
  const rt::Rectangle area{std::min(0.0, bgArea.x), std::min(0.0, bgArea.y),
                           std::max(bgArea.width, OGlobal::DesignWidth * S()),
                           std::max(bgArea.height, OGlobal::DesignHeight * S())};
  auto coverWithClearFill = [&](rt::Sprite& sprite) {
    sprite.graphics().beginFill(0, 0);
    sprite.graphics().drawRect(area.x, area.y, area.width, area.height);
    sprite.graphics().endFill();
  };
  // The background picture takes no pointer input, so a press on empty
  // background would hit nothing of the screen: the layer's own clear fill
  // takes it, and it reaches the screen's one-shot handlers.
  coverWithClearFill(*bgLayer);
  // The blocker covers the same area, so that no drag reaches the board while
  // a solution is shown.
  blockerSprite = std::make_shared<rt::Sprite>();
  coverWithClearFill(*blockerSprite);
  blockerSprite->visible(false);
  blockerSprite->addEventListener(rt::MouseEvent::CLICK, this, &OWGame::onBlockerClick);
  // Added after the help layer, so while visible it takes the pointer before the board, the panel
  // and the hint box do. The solution's bottle, added afterwards, is the one thing Init may put
  // above it.
  addChild(blockerSprite);

  // The labels follow the panel and the door, which buildPictures moves by half the margin.
  // Dividing by the scale turns stage pixels into design units: a margin of 100 at scale 2 gives a
  // shift of 25 units, the same 50 pixels.
  const double shift = margin() / 2 / S();
  for (const auto& label : {iSolutionHeader, iLevelHeader, iMovesHeader})
    if (label) label->Move(shift, 0);

  addBottle();
  if (auto undo = child("btnUndo")) animationScale = std::make_shared<AnimationScale>(undo);
}

// The first state is set only after the base has finished its construction. Nothing is loaded
// here; the work starts with the next OnEnterFrame.
void OWGame::Constructed() {
  OWindow::Constructed();
  State(ST_BEFORE_LOADING);
}

void OWGame::buildPictures() {
  const double s = S();
  const double m = margin();
  bgObjects = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(host_->CreateAsset("BgObjects"));
  if (bgObjects) {
    place(*bgObjects, 495 * s + m / 2, 35 * s, 0.85 * s);
    if (auto solution = std::dynamic_pointer_cast<rt::MovieClip>(child("solution"))) {
      asButton(solution);
      solution->filters({});
    }
  }
  door = host_->CreateClip("DoorAnim");
  if (door) {
    place(*door, 513 * s + m / 2, 321 * s, 0.85 * s);
    door->gotoAndStop(1);
  }
  bgHelpInfo = host_->CreateAsset("MiniHelp2_BG");
  bgHelpSide = host_->CreateAsset("MiniHelp2_Side");
}

void OWGame::fillDisplay() {
  const auto& packs = host_->Packs();
  if (auto lvlText = std::dynamic_pointer_cast<rt::TextField>(child("lvl"))) {
    lvlText->text(std::to_string(packs.currentPack() + 1) + "-" + std::to_string(packs.currentLevel() + 1));
    lvlText->mouseEnabled(false);
  }
  if (auto moves = std::dynamic_pointer_cast<rt::TextField>(child("moves"))) moves->text("0");
  if (auto cooler = child("cooler")) cooler->mouseEnabled(false);
  listenDisplay(true);
}

// One table serves both adding and removing, so the two cannot drift apart: a button added here is
// also released by Free. Buttons that the panel picture lacks are skipped.
void OWGame::listenDisplay(bool on) {
  const std::pair<const char*, void (OWGame::*)(rt::MouseEvent&)> controls[] = {{"btnUndo", &OWGame::onUndoClick},
                                                                                {"btnReload", &OWGame::onReloadClick},
                                                                                {"btnMenu", &OWGame::onMenuClick},
                                                                                {"solution", &OWGame::onSolutionClick}};
  for (const auto& [name, handler] : controls) {
    auto control = child(name);
    if (!control) continue;
    if (on) {
      control->addEventListener(rt::MouseEvent::CLICK, this, handler);
      OHandCursor::Attach(*control);
    } else {
      control->removeEventListener(rt::MouseEvent::CLICK, this, handler);
      OHandCursor::Detach(*control);
    }
  }
}

// Makes a clip act as a button: frame 1 is its resting look and frame 2 its pressed look. The
// handlers hold a plain pointer because the clip itself owns them; a shared pointer in them would
// keep the clip alive for good.
std::shared_ptr<rt::MovieClip> OWGame::asButton(std::shared_ptr<rt::MovieClip> clip) {
  if (!clip) return nullptr;
  auto* c = clip.get();
  c->gotoAndStop(1);
  c->mouseChildren(false);
  auto down = c->addEventListener(rt::MouseEvent::MOUSE_DOWN, [c](rt::Event&) { c->gotoAndStop(2); });
  auto up = c->addEventListener(rt::MouseEvent::MOUSE_UP, [c](rt::Event&) { c->gotoAndStop(1); });
  auto out = c->addEventListener(rt::MouseEvent::ROLL_OUT, [c](rt::Event&) { c->gotoAndStop(1); });
  OHandCursor::Attach(*c);
  // The button's behaviour ends when the clip leaves the stage. The ids kept from addEventListener
  // are needed here, because a lambda cannot be found again by its value.
  c->addEventListener(rt::Event::REMOVED_FROM_STAGE, [c, down, up, out](rt::Event&) {
    c->removeEventListener(rt::MouseEvent::MOUSE_DOWN, down);
    c->removeEventListener(rt::MouseEvent::MOUSE_UP, up);
    c->removeEventListener(rt::MouseEvent::ROLL_OUT, out);
    OHandCursor::Detach(*c);
  });
  return clip;
}

// --- States ---

void OWGame::State(int state) {
  OWindow::State(state);
  switch (state) {
    case ST_PLAY: createField(); break;
    case ST_ANIMATION_END: beginAnimation(); break;
    case ST_WIN: complete(); break;
    default: break;
  }
}

// The polling half of the state machine: State() starts things, and this decides when they are
// over.
void OWGame::OnEnterFrame(rt::Event& event) {
  OWindow::OnEnterFrame(event);
  switch (State()) {
    case ST_BEFORE_LOADING:
      // The food has to be known before the cat is made, because addCat passes classEat to
      // CatGame::create.
      createImageEat();
      addCat();
      State(ST_LOADING);
      break;
    case ST_LOADING:
      // The gaping clip is drawn over a few frames under "LOADING..."
      // rather than all at once when the board comes up.
      if (!catGame || catGame->prepareGape(kGapeFramesPerStep)) State(ST_PLAY);
      break;
    case ST_PLAY: {
      // The moves and the board's state can be read only once the inner field exists; until then
      // the frame is passed over.
      if (!field || !field->field()) break;
      if (auto moves = std::dynamic_pointer_cast<rt::TextField>(child("moves"))) {
        const std::string text = std::to_string(field->field()->getMoves());
        // Written only when the number has changed, so the text is not set anew on each frame.
        if (moves->text() != text) moves->text(text);
      }
      const int boardState = field->state();
      // The board wins in two steps. At ST_WIN the panel and the board stop taking the pointer, so
      // that undo or reload cannot disturb a won board; the finish starts only when the board
      // reports ST_ANIMATION_WIN.
      if (boardState == OField::ST_WIN) {
        for (const auto& layer : {bgLayer, fieldLayer}) {
          layer->mouseEnabled(false);
          layer->mouseChildren(false);
        }
      } else if (boardState == OField::ST_ANIMATION_WIN) {
        State(ST_ANIMATION_END);
      }
      break;
    }
    case ST_WAIT_CAT_EAT:
      if (catGame && catGame->animationComplete) State(ST_WIN);
      break;
    default: break;
  }
}

// Picks the picture of the level's first food number; an empty list counts as number 0. The result
// is null only if there are no names or the library gives none, and callers test for that.
rt::Value OWGame::FoodOf(const Slevel& level) {
  const auto& food = level.indexImage;
  const auto& names = Assets::snakeTails();
  if (names.empty()) return {};
  // A food number out of range wraps, as the board's own food pictures do.
  const int n = food.empty() ? 0 : food[0];
  const int count = static_cast<int>(names.size());
  // The second addition and remainder keep negative numbers in range, as % in C++ takes the sign
  // of the left side. With 5 names, 7 gives 2, and -1 gives -1, then 4.
  return PictureClass::library(names[static_cast<size_t>(((n % count) + count) % count)]);
}

// Asks for the gape clip of the current level's food, using only the host and no window. Pack and
// level are checked against their ranges before getCurrentLevel is called, and it returns quietly
// when either does not fit. It uses FoodOf, as createImageEat does, so both settle on the same
// picture.
void OWGame::WantClips(GameHost& host) {
  auto& packs = host.Packs();
  const int pack = packs.currentPack();
  if (pack < 0 || pack >= packs.packsLength()) return;  // no packs yet
  const int index = packs.currentLevel();
  if (index < 0 || index >= packs.getPackLevelsLength(pack)) return;
  auto level = packs.getCurrentLevel();
  if (!level) return;
  const rt::Value food = FoodOf(Slevel(level->level));
  if (!food.isNull()) CatGame::wantGape(host, food);
}

void OWGame::createImageEat() {
  const rt::Value food = FoodOf(*lvl);
  // With no food picture classEat keeps the value it had.
  if (!food.isNull()) classEat = food;
}

void OWGame::addCat() {
  // One cat for the life of the window; a second call would otherwise add another one and another
  // listener.
  if (catGame) return;
  catGame = CatGame::create(classEat, host_);
  catGame->x(550 * S() + margin() / 2);
  catGame->y(360 * S());
  catLayer->addChild(catGame);
  catGame->addEventListener(CatGame::EV_CAT_GAPE, this, &OWGame::onGapeClick);
  catGame->showWatch();
}

// Entry action of ST_PLAY. It needs the cat and the blocker, which the earlier states and Init
// have made.
void OWGame::createField() {
  if (!(host_->AdLoaded() && host_->AdRectLoaded())) host_->ShowAdCenterBig();
  host_->LoadFullAd();

  // Remembered so that Free gives the background back only if it was taken here.
  if (host_->TakeBackground()) bgTaken_ = true;
  // Paired with removeCats in Free, under the same cache test.
  if (!host_->CacheEnabled()) CatGame::createCats(host_);
  auto& packs = host_->Packs();
  // Counts boards started since the last counted hint; useSolution reports the number and sets it
  // back to 0.
  ++packs.levelsPassed;

  if (field) {
    field->free();
    if (field->parent()) field->parent()->removeChild(field.get());
  }
  Assets::allMouseFrames = host_->CacheEnabled();
  field = OField::create(packs.getCurrentLevel()->level);
  field->addEventListener(OField::GAPE_EVENT, this, &OWGame::onCat_Gape);
  field->addEventListener(OField::PLAY_EVENT, this, &OWGame::onCat_Play);
  field->addEventListener(OField::WIN_EVENT, this, &OWGame::onCat_Win);
  field->addEventListener(OField::WIN_STEP_EVENT, this, &OWGame::onWinStep);
  field->addEventListener(OField::DEADEND_EVENT, this, &OWGame::onCat_Cry);
  fieldLayer->addChild(field);
  if (iLoading) iLoading->prVisible(false);

  // Hidden first in both cases. Without help hideHelp shows it again at once; with help it stays
  // away until the hint is dismissed, for example by a click on the blocker.
  host_->ShowInGameMenu(false);
  if (lvl->help) {
    blockerSprite->visible(true);
    showMiniHelp(SStrings::getString("strlevelHelp" + std::to_string(lvl->helpIndex)));
  } else {
    hideHelp();
  }
  catGame->showGape();
  field->showLureExit();
}

// --- Help ---

// Where the hint box goes: never over the board, whose pieces the demo moves
// through every row. Above the board where the screen has room there, else
// below it, else beside it in the room under the panel, in the squarer box
// made small enough to fit. The wide box at the screen's top-left corner
// before the board exists.
OWGame::HelpPlace OWGame::helpPlace() const {
  const double s = S(), gap = 10 * s, full = 0.8 * s;
  const rt::Rectangle& viewport = OGlobal::ViewporRect();
  const rt::Rectangle& stageRect = OGlobal::StageRect();
  // The visible screen in this window's coordinates: a viewport offset of 100 puts the screen's
  // left edge at -100.
  rt::Rectangle screen(-viewport.x, -viewport.y, stageRect.width, stageRect.height);
  // The root shows its windows over the room's band only (on a tall screen
  // the room's wall and floor fill the bars above and below it).
  if (bgLayer && bgLayer->numChildren() > 0) {
    const rt::Rectangle band = bgLayer->getChildAt(0)->getBounds(this);
    // Cuts the screen down to the part it shares with the background's band. If they do not
    // overlap, the height becomes 0 rather than negative.
    const double top = std::max(screen.y, band.y), bottom = std::min(screen.bottom(), band.bottom());
    screen = rt::Rectangle(screen.x, top, screen.width, std::max(0.0, bottom - top));
  }
  // Dividing by the current scale gives the picture's natural size, so the answer does not depend
  // on how the box was last placed. A box now 400 wide at scale 0.5 is 800 by nature, and 640 at a
  // full scale of 0.8.
  const double wideW = bgHelpInfo ? bgHelpInfo->width() / bgHelpInfo->scaleX() * full : 0;
  const double wideH = bgHelpInfo ? bgHelpInfo->height() / bgHelpInfo->scaleY() * full : 0;
  if (!field || !field->field()) return {bgHelpInfo, full, 0, 0};
  const auto& board = *field->field();
  // The board may be moved and scaled inside its layer, so its two corners are taken through
  // global coordinates into the window's.
  const rt::Point a = globalToLocal(board.localToGlobal({0, 0}));
  const rt::Point b = globalToLocal(
      board.localToGlobal({double(board.getLogicalWidth()), double(board.getLogicalHeight())}));
  const rt::Rectangle grid(a.x, a.y, b.x - a.x, b.y - a.y);
  double x = grid.x + grid.width / 2 - wideW / 2;
  // Centred on the board, then pushed back inside the screen. If the box is wider than the screen,
  // the left gap wins, since the outer max is applied last.
  x = std::max(screen.x + gap, std::min(x, screen.right() - gap - wideW));
  // Needs a gap on both sides of the box. With a gap of 10, a box 100 high and the screen's top at
  // 0, the board must begin at 120 or lower.
  if (grid.y - gap - wideH >= screen.y + gap) return {bgHelpInfo, full, x, grid.y - gap - wideH};
  if (grid.bottom() + gap + wideH <= screen.bottom() - gap) return {bgHelpInfo, full, x, grid.bottom() + gap};
  // Beside the board, below the panel with the level, the solution and the
  // buttons: over the cat's door and the cat, which wait for the first move.
  const double top = bgObjects ? bgObjects->getBounds(this).bottom() + gap : grid.y;
  const rt::Rectangle room(grid.right() + gap, top, screen.right() - gap - (grid.right() + gap),
                           screen.bottom() - gap - top);
  const double sideW = bgHelpSide ? bgHelpSide->width() / bgHelpSide->scaleX() : 0;
  const double sideH = bgHelpSide ? bgHelpSide->height() / bgHelpSide->scaleY() : 0;
  // With no side picture or no room beside the board, the wide box is laid at the board's top edge
  // after all.
  if (sideW <= 0 || sideH <= 0 || room.width <= 0 || room.height <= 0) return {bgHelpInfo, full, x, grid.y};
  // The tightest limit sets the scale. A side box of 300 by 200 in a room of 150 by 180 at a full
  // scale of 0.8 gives min(0.8, 0.5, 0.9), so 0.5; it is then 100 high and stands 40 below the
  // room's top.
  const double k = std::min({full, room.width / sideW, room.height / sideH});
  return {bgHelpSide, k, room.x + (room.width - sideW * k) / 2, room.y + (room.height - sideH * k) / 2};
}

void OWGame::showMiniHelp(const std::string& text) {
  while (levelHelpLayer->numChildren() > 0) levelHelpLayer->removeChildAt(0);
  levelHelpLayer->visible(true);
  const HelpPlace where = helpPlace();
  // Scaled before it is measured, because the panel's width and height below are read from the
  // scaled box. The box stays at the layer's origin; the layer itself is moved to the chosen place
  // at the end.
  if (where.box) place(*where.box, 0, 0, where.scale);
  const double panelWidth = where.box ? where.box->width() / S() : 0;
  const double panelHeight = where.box ? where.box->height() / S() : 0;
  // The text keeps inside the panel's gold frame, set as large as its lines
  // fit the panel's body (which ends above the picture's shadow, at 0.98 of
  // its height), and never below a size that reads; the block is centred on
  // the body, as a text of several lines is centred on its one-line row box.
  // The frame is 45 units of the box's picture deep.
  constexpr double kLargest = 28, kSmallest = 18, kStep = 2, kBody = 0.98, kLeading = 1.25;
  // Picture units turned into design units: at screen scale 2 and box scale 1.6 the frame is 45 *
  // 1.6 / 2 = 36.
  const double frame = 45 * where.scale / S();
  const double width = std::max(0.0, panelWidth - 2 * frame);
  const double room = panelHeight * kBody - 2 * frame;
  rt::TextStyle style;
  style.font = rt::Fonts::displayFamily;
  style.bold = true;
  style.letterSpacing = 1;  // what the header sets at these sizes
  const std::string upper = rt::utf8::upper(text);
  std::string lines;
  double size = kLargest;
  // No word is broken across lines: a size at which the longest word is
  // wider than the measure is too large.
  auto widestWord = [&] {
    double widest = 0;
    std::string word;
    // Runs one step past the end, so that the last word is measured even with no space after it.
    // The style is captured by reference, so words are measured at the size being tried.
    for (size_t i = 0; i <= upper.size(); ++i) {
      if (i < upper.size() && upper[i] != ' ' && upper[i] != '\n') {
        word += upper[i];
        continue;
      }
      if (!word.empty()) widest = std::max(widest, rt::TextLayout(word, style).box().width);
      word.clear();
    }
    return widest;
  };
  for (;; size -= kStep) {
    style.size = size;
    lines = rt::TextLayout::wrapped(upper, style, width);
    // The lines' own height: the face that sets Cyrillic stands taller.
    const double count = 1 + double(std::count(lines.begin(), lines.end(), '\n'));
    // Takes the larger of the nominal and the measured height. Three lines at 28 need at least 3 *
    // 28 * 1.25 = 105; in a room of 100 they fail, and at 26 they need 97.5.
    const double high = std::max(count * size * kLeading, rt::TextLayout(lines, style).box().height);
    // The smallest size is accepted whether it fits or not, which is what ends the loop.
    if (size <= kSmallest || (high <= room && widestWord() <= width)) break;
  }
  // The row is placed for a single line in the middle of the body: a panel 200 high at size 28
  // gives 98 - 14 = 84.
  textHelp = host_->Header(lines, width, size, "yellow", frame, std::max(0.0, panelHeight * kBody / 2 - size / 2));
  if (where.box) levelHelpLayer->addChild(where.box);
  if (textHelp) levelHelpLayer->addChild(textHelp);
  levelHelpLayer->x(where.x);
  levelHelpLayer->y(where.y);
}

// Also brings the in-game menu back, so callers need not do so themselves.
void OWGame::hideHelp() {
  levelHelpLayer->visible(false);
  host_->ShowInGameMenu(true);
}

void OWGame::stopPulse() {
  if (animationScale && animationScale->isPlayed) animationScale->stop();
}

// --- One-shot handlers on the whole screen ---

void OWGame::armOneShot(const char* type, bool& armed, void (OWGame::*handler)(rt::MouseEvent&)) {
  // The flag keeps a repeated gape from adding the handler twice. The handler clears the flag when
  // it runs, so the next call can arm it again.
  if (armed) return;
  armed = true;
  addEventListener(type, this, handler);
}

// Used when the window is freed. The first two handlers sit on the window, the third on the stage,
// which outlives it.
void OWGame::disarmOneShots() {
  removeEventListener(rt::MouseEvent::CLICK, this, &OWGame::onHideCatAngry);
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OWGame::onHideHelp);
  catHideArmed_ = helpHideArmed_ = false;
  disarmSkip();
}

void OWGame::onHideCatAngry(rt::MouseEvent&) {
  removeEventListener(rt::MouseEvent::CLICK, this, &OWGame::onHideCatAngry);
  catHideArmed_ = false;
  if (catGame) catGame->showWatch();
}

void OWGame::onHideHelp(rt::MouseEvent&) {
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OWGame::onHideHelp);
  helpHideArmed_ = false;
  if (catGame) catGame->showWatch();
  hideHelp();
  if (field) field->hideLureExit();
}

// --- Board and cat events ---

void OWGame::onCat_Play(rt::Event&) {
  // The first play event after a reload is swallowed, so that the cat goes on gaping as
  // onReloadClick left it.
  if (reloadClicked) {
    reloadClicked = false;
    return;
  }
  catGame->showWatch();
}

// A dead end shows the hint and sets the undo button pulsing. The pulse goes on until undo, reload
// or the use of a solution calls stopPulse.
void OWGame::onCat_Cry(rt::Event&) {
  catGame->showCrying();
  showMiniHelp(SStrings::getString("strlevelHelp6"));
  if (animationScale) animationScale->start();
}

void OWGame::onCat_Win(rt::Event&) { catGame->showJouful(); }

void OWGame::onWinStep(rt::Event&) { host_->ShowInGameMenu(false); }

void OWGame::onCat_Gape(rt::Event&) { gape(); }

// The cat gapes until the next click on the screen, which sets it watching again through
// onHideCatAngry.
void OWGame::gape() {
  catGame->showGape();
  armOneShot(rt::MouseEvent::CLICK, catHideArmed_, &OWGame::onHideCatAngry);
}

void OWGame::onGapeClick(rt::Event&) {
  if (field) field->showLureExit();
  // Listens for the press rather than the click, so the lure and the hint are gone as soon as the
  // player touches the screen.
  armOneShot(rt::MouseEvent::MOUSE_DOWN, helpHideArmed_, &OWGame::onHideHelp);
}

// --- Head-up display ---
// Until the board exists (the first two frame steps) its controls do nothing.

void OWGame::onUndoClick(rt::MouseEvent&) {
  if (!field || !field->field()) return;
  inGameEvent(*host_, "undo");
  host_->PlaySound("Click");
  // The achievement counts only undos for which prevStep returned true.
  if (field->field()->prevStep()) host_->Achieved().addMove();
  stopPulse();
  hideHelp();
}

void OWGame::onReloadClick(rt::MouseEvent&) {
  if (!field || !field->field()) return;
  inGameEvent(*host_, "reload");
  host_->PlaySound("Click");
  field->field()->loadToBegin();
  // Set after loadToBegin, so it is the next play event to arrive that onCat_Play skips.
  reloadClicked = true;
  gape();
  stopPulse();
  hideHelp();
}

void OWGame::onMenuClick(rt::MouseEvent&) {
  if (!field) return;
  host_->ButtonClickEvent("in_game_menu");
  host_->PlaySound("Click");
  showInGameMenu();
}

void OWGame::onSolutionClick(rt::MouseEvent&) {
  if (!field) return;
  host_->ButtonClickEvent("solution_game");
  host_->PlaySound("Click");
  host_->Push(WindowIds::miBuySolution);
  // Deactivating hides and stops the cat. When the window is made active again, prActive looks in
  // Notes() for a solution to play.
  prActive(false);
}

void OWGame::showInGameMenu() {
  host_->Push(WindowIds::miInGameMenu);
  prActive(false);
}

// --- Activation and solutions ---

void OWGame::prActive(bool v) {
  OWindow::prActive(v);
  // The window may be switched before the first frame step has made the cat.
  if (!catGame) return;
  catGame->visible(v);
  if (!v) {
    catGame->stop();
    return;
  }
  catGame->play();
  // The flag is cleared before the solution starts, so a later activation does not play it again.
  // If there is no board yet, the flag stays set for another activation.
  if (host_->Notes().usedSolution && field) {
    host_->Notes().usedSolution = false;
    useSolution();
  }
}

// Shows the bottle if the level is marked as having its solution used, and copies that mark to
// Notes() in either case.
void OWGame::addBottle() {
  auto level = host_->Packs().getCurrentLevel();
  if (!level || !level->solutionUsed) {
    host_->Notes().solutionUsed = false;
    return;
  }
  if (!bottleSolution) {
    bottleSolution = host_->CreateAsset("BottleSolution");
    // An empty sprite stands in for a missing picture, because useSolution takes a non-null bottle
    // to mean that the hint has been counted.
    if (!bottleSolution) bottleSolution = std::make_shared<rt::Sprite>();
    place(*bottleSolution, 485 * S() + margin() / 2, 450 * S(), S());
  }
  addChild(bottleSolution);  // on top of everything
  host_->Notes().solutionUsed = true;
}

void OWGame::useSolution() {
  auto& packs = host_->Packs();
  // The hint is counted once per screen, and not at all if Init already found the solution used;
  // playing it again only repeats the demonstration below.
  if (!bottleSolution) {
    addBottle();
    ++packs.usedSolutionNumber;
    const std::string key = levelKey(*host_);
    host_->Analytics("hint_used", rt::makeRecord({{"level_num", key},
                                                  {"hints_total", packs.usedSolutionNumber},
                                                  {"levels_passed", packs.levelsPassed}}));
    // Sent once, when the count goes from 9 to 10 or is found higher; the flag stops any repeat.
    if (!packs.lastHintSended && packs.usedSolutionNumber >= 10) {
      packs.lastHintSended = true;
      host_->Analytics("last_free_hint", rt::makeRecord({{"level_num", key}}));
    }
    packs.levelsPassed = 0;
  }
  blockerSprite->visible(true);
  field->playLevelRecord();
  hideHelp();
  stopPulse();
}

// Ends both uses of the blocker, the opening help and the played solution, and hands the board
// back to the player.
void OWGame::onBlockerClick(rt::MouseEvent&) {
  blockerSprite->visible(false);
  if (!field) return;
  field->hideLureExit();
  field->endHelp();
  hideHelp();
  if (catGame) catGame->showWatch();
}

// --- The finish ---

void OWGame::beginAnimation() {
  // Without the cache there is no finish animation: the level goes straight to the result.
  if (!host_->CacheEnabled()) {
    State(ST_WIN);
    return;
  }
  addParticle();
  playLater(kDoorSoundDelay, host_->Sound("OutDoor"));
  if (door) {
    // A clip of 21 frames stops at 21 / 2 + 1 = 11.
    doorStop_ = door->totalFrames() / 2 + 1;  // the middle frame, counted from 1
    door->addEventListener(rt::Event::ENTER_FRAME, this, &OWGame::onDoorFrame);
    door->gotoAndPlay(1);
  }
  const int n = field ? field->getSnakeItemsLength() : 0;
  for (int k = 0; k < n; ++k) {
    // The starts are staggered: four foods leave at 0, 300, 600 and 900 ms. The callbacks hold
    // this window, so the timers are kept in timeOuts for Free to stop.
    auto timer = std::make_shared<rt::Timer>(k * kFoodInterval, 1);
    timer->addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { moveItem(); });
    timer->start();
    timeOuts.push_back(timer);
  }
  // On the stage: after the winning step the panel and the board take no
  // pointer, so most taps would not reach the screen itself.
  if (auto* stage = host_->Stage(); stage && !skipArmed_) {
    skipArmed_ = true;
    stage->addEventListener(rt::MouseEvent::CLICK, this, &OWGame::onEatAnimationSkip);
  }
}

void OWGame::addParticle() {
  finalAnimation = std::make_shared<FinalAnimation>(rt::Point{0, 0}, 0, 10, PictureClass::library("Star"));
  place(*finalAnimation, 630 * S() + host_->LeftFreeSpace(), 500 * S(), S());
  particleLayer->addChild(finalAnimation);
  finalAnimation->start();
}

void OWGame::onDoorFrame(rt::Event&) {
  // Compared with less-than, so a door that has run past the frame is still caught and set back to
  // it.
  if (door->currentFrame() < doorStop_) return;
  door->gotoAndStop(doorStop_);
  door->removeEventListener(rt::Event::ENTER_FRAME, this, &OWGame::onDoorFrame);
}

void OWGame::moveItem() {
  auto food = PictureClass::instance(classEat);
  if (!food) return;
  const double s = S();
  const double m = margin();
  food->scaleX(0.7 * s);
  food->scaleY(0.7 * s);
  animLayer->addChild(food);
  // Measured after scaling, so that half the width centres the food on its path. At scale 1 with
  // no margin, a food 40 wide moves from x = 533 to 553.
  const double w = food->width();
  const double h = food->height();
  auto x = std::make_shared<rt::Tween>(rt::TweenProperty::of(food, "x"), rt::easing::Regular::easeInOut,
                                       553 * s - w / 2 + m / 2, 573 * s - w / 2 + m / 2, kFoodFlight);
  auto y = std::make_shared<rt::Tween>(rt::TweenProperty::of(food, "y"), rt::easing::Regular::easeInOut,
                                       345 * s - h / 2, 540 * s - h / 2, kFoodFlight);
  for (const auto& t : {x, y}) {
    t->addEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWGame::finishAnimation);
    tweens.push_back(t);
  }
}

// Runs twice for a food, once for its x tween and once for its y tween.
void OWGame::finishAnimation(rt::Event& e) {
  if (auto* tween = dynamic_cast<rt::Tween*>(e.currentTarget()))
    tween->removeEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWGame::finishAnimation);
  // Only a cat still in its joyful state is told to eat, so later foods do not start the eating
  // again.
  if (catGame && catGame->state == CatGame::ST_CAT_JOUFUL) catGame->showEat();
  // Foods whose timers have not fired yet are not in this list. The test therefore relies on a
  // flight lasting longer than kFoodInterval, so that the next food is in the air before the last
  // one lands.
  const bool flying = std::any_of(tweens.begin(), tweens.end(), [](const auto& t) { return t->isPlaying(); });
  if (!flying && State() == ST_ANIMATION_END) State(ST_WAIT_CAT_EAT);
}

void OWGame::disarmSkip() {
  if (!skipArmed_) return;
  skipArmed_ = false;
  if (auto* stage = host_->Stage())
    stage->removeEventListener(rt::MouseEvent::CLICK, this, &OWGame::onEatAnimationSkip);
}

void OWGame::onEatAnimationSkip(rt::MouseEvent&) {
  disarmSkip();
  // Checked again because the click may come when the finish is already over.
  if (State() != ST_ANIMATION_END && State() != ST_WAIT_CAT_EAT) return;
  State(ST_WIN);
  if (catGame) catGame->hideAll();
}

void OWGame::complete() {
  // The skip and the cat's own end can both lead here; the flag keeps the result from being
  // recorded and pushed twice.
  if (completed_) return;
  completed_ = true;
  auto& packs = host_->Packs();
  auto& achievements = host_->Achieved();
  if (!lvl->StonePos().empty()) achievements.addLevelStone();
  const int moves = field ? field->moves() : 0;
  const int stars = packs.getStarsOnLevel(moves);
  if (stars == 4) achievements.addSuperSolution();
  auto level = packs.getCurrentLevel();
  // Comes before the level's stars, moves and flags are read for the report below. A super
  // solution is named ahead of a new record when both hold.
  level->levelComplete({stars, moves});
  const char* result = level->superSolution ? "super_solution" : level->record ? "high_score" : "normal";
  host_->Analytics("end_level", rt::makeRecord({{"pack_level", levelKey(*host_)},
                                                {"stars", level->stars},
                                                {"moves", level->moves},
                                                {"result", result}}));
  host_->Push(WindowIds::miResult);
  prVisible(false);
}

// --- Freeing ---

void OWGame::Free() {
  host_->AdVisible(false);
  if (bgTaken_) {
    host_->ReturnBackground();
    bgTaken_ = false;
  }
  Assets::clearMouseAnimationCache();
  if (animationScale) animationScale->free();
  animationScale.reset();
  if (field) {
    // The listeners go before the board is freed, so nothing it sends while closing reaches this
    // window.
    field->removeEventListener(OField::GAPE_EVENT, this, &OWGame::onCat_Gape);
    field->removeEventListener(OField::PLAY_EVENT, this, &OWGame::onCat_Play);
    field->removeEventListener(OField::WIN_EVENT, this, &OWGame::onCat_Win);
    field->removeEventListener(OField::WIN_STEP_EVENT, this, &OWGame::onWinStep);
    field->removeEventListener(OField::DEADEND_EVENT, this, &OWGame::onCat_Cry);
    field->free();
    field.reset();
  }
  disarmOneShots();
  if (blockerSprite) blockerSprite->removeEventListener(rt::MouseEvent::CLICK, this, &OWGame::onBlockerClick);
  listenDisplay(false);
  if (door) door->removeEventListener(rt::Event::ENTER_FRAME, this, &OWGame::onDoorFrame);
  if (catGame) {
    catGame->removeEventListener(CatGame::EV_CAT_GAPE, this, &OWGame::onGapeClick);
    catGame->free();
    catGame.reset();
    if (!host_->CacheEnabled()) CatGame::removeCats();
  }
  // Stopped before the lists are cleared: their callbacks point at this window and must not fire
  // once it is gone.
  for (const auto& t : timeOuts) t->stop();
  timeOuts.clear();
  for (const auto& t : tweens) t->stop();
  tweens.clear();
  OWindow::Free();
}
