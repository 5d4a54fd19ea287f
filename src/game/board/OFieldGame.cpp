/*
 * Shows the square board and turns the answers of the rules core into pictures. Pointer events
 * reach the core through onSnakeClick, onOver and onUp, and the frame handler drives its demo; the
 * core answers through listener methods such as stepped, win and restored. Steps are shown by
 * animations, so pictures may lag behind the rules until those end or syncToModel brings both
 * together. Mice, bags and cheese share their indexes with the lists in the rules, and that order
 * must hold. initGame must run once after construction, and free detaches the listeners.
 */
#include "game/board/OFieldGame.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "engine/utils/OSound.h"
#include "game/achievements/Achievements.h"
#include "game/board/Assets.h"
#include "game/board/BoardSounds.h"
#include "game/board/Cell.h"
#include "game/board/Gate.h"
#include "game/board/LittleStone.h"
#include "game/board/Snake.h"
#include "game/board/SnakeExit.h"
#include "game/board/SnakeTail.h"
#include "game/board/Stone.h"
#include "game/board/StrawBerry.h"
#include "game/util/SConfigLoader.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tween.h"

namespace {

constexpr const char* kPlay = "play";
constexpr const char* kDeadEnd = "deadEnd";
constexpr const char* kWin = "win";
constexpr const char* kGape = "gape";
constexpr int kSlideFrames = 15;

// Reads the idle time in milliseconds. The default of 45000 applies when the file, the node or its
// value attribute is missing.
int readTimeWaitCat() {
  const rt::XmlNode params = SConfigLoader::getXMLFile("gameParams.xml");
  if (!params) return OFieldGame::kDefaultTimeWaitCat;
  const rt::XmlNode node = params.child("timeCatGapeGame");
  if (!node || !node.attribute("value")) return OFieldGame::kDefaultTimeWaitCat;
  return Slevel::toInt(*node.attribute("value"));
}

}  // namespace

std::shared_ptr<OFieldGame> OFieldGame::create(const Slevel& level, const BoardRules::Setup& setup) {
  auto board = std::make_shared<OFieldGame>(level, setup);
  // initGame runs on the finished object because it calls virtual methods that the hexagonal board
  // overrides; from the base constructor those overrides would not be reached.
  board->initGame();
  return board;
}

OFieldGame::OFieldGame(const Slevel& level, const BoardRules::Setup& setup)
    : lvl(level), play_(std::make_unique<BoardPlay>(setup, level.recordSteps())) {
  mouseEnabled(false);  // the board's own area takes no pointer; its cells and heads do
}

OFieldGame::~OFieldGame() {
  // The core is detached first, so it cannot call into a board that is being torn down.
  if (play_) play_->setListener(nullptr);
}

void OFieldGame::getOptimalSizeCell() {
  const double scale = OGlobal::Scale();
  maxLeft = static_cast<int>(490 * scale);
  spacing = static_cast<int>(10 * scale);
  // The board's room is the panel painted for it on the game background,
  // which stands in the design frame: a wider or taller screen adds nothing
  // to it.
  maxHeightField = static_cast<int>(kPanelHeight * scale);
  // Fractions are dropped, so the room stays within the panel: at scale 1.25 the width is 587,
  // from 587.5.
  maxWidthField = static_cast<int>(kPanelWidth * scale);
}

void OFieldGame::initSizeCell() {
  // The tighter direction decides, which keeps cells square and the whole grid inside the room. At
  // scale 1, eight columns and ten rows allow 58.75 and 56, so a cell is 56 pixels.
  const double byWidth = static_cast<double>(maxWidthField) / iCellNumX;
  const double byHeight = static_cast<double>(maxHeightField) / iCellNumY;
  iSizeCell = static_cast<int>(byWidth < byHeight ? byWidth : byHeight);
}

void OFieldGame::tellAssets() {
  // These settings are static, not kept per board, so initGame sets them before it makes the first
  // piece.
  Assets::width = Assets::height = iSizeCell;
  Assets::hex = false;
}

std::shared_ptr<Cell> OFieldGame::makeCell() const { return std::make_shared<Cell>(iSizeCell, iSizeCell); }
std::shared_ptr<SnakeExit> OFieldGame::makeExit() const { return std::make_shared<SnakeExit>(iSizeCell, iSizeCell); }
std::shared_ptr<Stone> OFieldGame::makeStone() const { return std::make_shared<Stone>(iSizeCell, iSizeCell); }
std::shared_ptr<LittleStone> OFieldGame::makeLittleStone() const {
  return std::make_shared<LittleStone>(iSizeCell, iSizeCell);
}
std::shared_ptr<StrawBerry> OFieldGame::makeStrawBerry() const {
  return std::make_shared<StrawBerry>(iSizeCell, iSizeCell);
}
std::shared_ptr<Gate> OFieldGame::makeGate(int id) const { return std::make_shared<Gate>(id, iSizeCell, iSizeCell); }
std::shared_ptr<Snake> OFieldGame::makeSnake() { return std::make_shared<Snake>(this, iSizeCell, iSizeCell); }

rt::Point OFieldGame::cellPoint(int row, int col) const {
  return {static_cast<double>(col * iSizeCell), static_cast<double>(row * iSizeCell)};
}

// The width counts one pixel more per column and the height adds none: six columns and six rows of
// 78 pixels give 474 by 468.
int OFieldGame::getLogicalWidth() const { return iCellNumX * (iSizeCell + 1); }
int OFieldGame::getLogicalHeight() const { return iCellNumY * iSizeCell; }

void OFieldGame::initGame() {
  startGameTime = rt::getTimer();
  lastTimePlayed = startGameTime;
  timeWaitCat = readTimeWaitCat();
  play_->setListener(this);
  addEventListener(rt::Event::ADDED_TO_STAGE, this, &OFieldGame::onAddedToStage);

  // The order matters from here on. The room and the cell counts give the cell size, the pieces
  // need that size, and the exit replaces a cell of a grid that must already be filled. Later
  // children lie on top, so the cells are lowest and the mice highest.
  getOptimalSizeCell();
  gameSprite = std::make_shared<rt::Sprite>();
  gameSprite->mouseEnabled(false);
  addChild(gameSprite);
  iCellNumX = lvl.FieldSizeX();
  iCellNumY = lvl.FieldSizeY();
  initSizeCell();
  tellAssets();

  AddCellGrid();
  AddExit();
  AddPieces();
  AddSnakes();
  if (!iSnakeArray.empty()) iSnakeArray[0]->Selected(true);
  if (redrawAfterMice()) reDrawCells();
  addEventListener(rt::Event::ENTER_FRAME, this, &OFieldGame::onFrame);
}

void OFieldGame::place(Cell& piece, int row, int col) {
  piece.Row(row);
  piece.Col(col);
  const rt::Point p = cellPoint(row, col);
  piece.x(p.x);
  piece.y(p.y);
}

void OFieldGame::listenOver(Cell& cell) {
  cell.addHitArea();
  cell.addEventListener(rt::MouseEvent::ROLL_OVER, this, &OFieldGame::onCellOver);
}

void OFieldGame::AddCellGrid() {
  for (int row = 0; row < iCellNumY; ++row)
    for (int col = 0; col < iCellNumX; ++col) {
      auto cell = makeCell();
      cell->DrawCell();
      place(*cell, row, col);
      // Cells are stored row by row. AddExit finds its slot through the rules' cellIndex, so both
      // must use the same order.
      iCellArray.push_back(cell);
      listenOver(*cell);
      gameSprite->addChild(cell);
    }
}

void OFieldGame::AddExit() {
  const RC at = rules().exitCell();
  iExit = makeExit();
  iExit->DrawSExit();
  place(*iExit, at.row, at.col);
  listenOver(*iExit);
  gameSprite->addChild(iExit);
  // The exit takes over the plain cell's slot, so onCellOver and reDrawCells find it there. The
  // old cell loses its listener and its place on the display, which leaves one pointer target at
  // that spot.
  auto& slot = iCellArray[rules().cellIndex(at.row, at.col)];
  slot->removeEventListener(rt::MouseEvent::ROLL_OVER, this, &OFieldGame::onCellOver);
  if (slot->parent()) slot->parent()->removeChild(slot.get());
  slot = iExit;
}

void OFieldGame::AddPieces() {
  auto put = [this](const std::shared_ptr<Cell>& piece, RC at) {
    place(*piece, at.row, at.col);
    // Pieces let the pointer through, so the cell beneath still notices it rolling over.
    piece->ignorePointer();
    gameSprite->addChild(piece);
  };
  for (RC at : rules().stones()) {
    auto stone = makeStone();
    stone->DrawStone();
    put(stone, at);
    iStoneArray.push_back(stone);
  }
  for (RC at : rules().bags()) {
    auto bag = makeLittleStone();
    bag->DrawStone();
    put(bag, at);
    iLittleStoneArray.push_back(bag);
  }
  // There is one slide record per bag, under the bag's index. The slide methods use that index
  // without a range check.
  bagSlides_.resize(iLittleStoneArray.size());
  for (size_t i = 0; i < rules().cheese().size(); ++i) {
    auto cheese = makeStrawBerry();
    cheese->Draw();
    put(cheese, rules().cheese()[i]);
    iStrawBerryArray.push_back(cheese);
  }
  const auto& foods = lvl.indexImage;
  for (const auto& g : rules().gates()) {
    auto gate = makeGate(g.id);
    // The id picks a picture and wraps round the level's list: with three pictures, id 5 gives
    // entry 2. A negative id counts as 0, and an empty list yields 0 without a division by zero.
    const int food = foods.empty() ? 0 : foods[static_cast<size_t>(std::max(0, g.id)) % foods.size()];
    gate->Draw(food);
    put(gate, g.at);
    iGate.push_back(gate);
  }
}

void OFieldGame::AddSnakes() {
  for (int i = 0; i < rules().mouseCount(); ++i) {
    auto snake = makeSnake();
    snake->DrawSnake(rules().Tail(i), static_cast<uint32_t>(i));
    // The press is heard on the first tail item, the head, and onHeadDown identifies the mouse by
    // that same object.
    snake->Tail()[0]->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OFieldGame::onHeadDown);
    iSnakeArray.push_back(snake);
    gameSprite->addChild(snake);
  }
}

void OFieldGame::reDrawCells() {
  // All cells are cleared before the mice draw theirs; the other way round would wipe what the
  // mice had drawn.
  for (auto& cell : iCellArray) cell->showCell(0);
  for (auto& snake : iSnakeArray) snake->drawCells();
}

// The starting cell is ignored: the slide begins at the piece's present pixels, so a piece caught
// halfway goes on without a jump. Row and Col take the target at once, ahead of the picture.
OFieldGame::TweenPair OFieldGame::moveToGraphical(Cell& piece, int, int, int rowTo, int colTo) {
  const rt::Point target = cellPoint(rowTo, colTo);
  piece.Row(rowTo);
  piece.Col(colTo);
  const std::shared_ptr<rt::DisplayObject> object = piece.sharedFromThis();
  auto x = std::make_shared<rt::Tween>(rt::TweenProperty::of(object, "x"), rt::easing::Regular::easeInOut, piece.x(),
                                       target.x, kSlideFrames);
  auto y = std::make_shared<rt::Tween>(rt::TweenProperty::of(object, "y"), rt::easing::Regular::easeInOut, piece.y(),
                                       target.y, kSlideFrames);
  return {x, y};
}

void OFieldGame::moveToGraphicalImmediately(Cell& piece, int, int, int rowTo, int colTo) { place(piece, rowTo, colTo); }

void OFieldGame::removeStrawBerry(Cell& cheese) {
  // The parent test makes it harmless to remove a piece of cheese that is already gone.
  if (cheese.parent() == gameSprite.get()) gameSprite->removeChild(&cheese);
}

// Numbers start at 1 while shown starts at 0, so a bag's first push always counts as new.
int OFieldGame::bagPushed(int bag) { return ++bagSlides_[bag].pushes; }

bool OFieldGame::startBagSlide(int bag, int push, int rowTo, int colTo, double duration) {
  BagSlide& slide = bagSlides_[bag];
  // If push 2 has already started, shown is 2 and a late push 1 is refused here.
  if (push <= slide.shown) return false;
  slide.shown = push;
  // The old tweens must stop first, or two pairs would write the same x and y.
  if (slide.tweens.first) slide.tweens.first->stop();
  if (slide.tweens.second) slide.tweens.second->stop();
  auto& piece = *iLittleStoneArray[bag];
  slide.tweens = moveToGraphical(piece, piece.Row(), piece.Col(), rowTo, colTo);
  slide.tweens.first->duration(duration);
  slide.tweens.second->duration(duration);
  return true;
}

void OFieldGame::retimeBagSlide(int bag, int push, double duration) {
  BagSlide& slide = bagSlides_[bag];
  // A push that was overtaken, or whose slide has already ended, has no tweens of its own to
  // retime.
  if (push != slide.shown || !slide.tweens.first) return;
  slide.tweens.first->duration(duration);
  slide.tweens.second->duration(duration);
}

void OFieldGame::endBagSlide(int bag, int push) {
  BagSlide& slide = bagSlides_[bag];
  if (push != slide.shown) return;
  // A frame shortened by its queue ends a little short of its cells: the
  // bag is set on its cell.
  if (slide.tweens.first) slide.tweens.first->stop();
  if (slide.tweens.second) slide.tweens.second->stop();
  slide.tweens = {};
  auto& piece = *iLittleStoneArray[bag];
  // Row and Col have held the target since the slide began, so placing the bag on its own cell
  // moves it to the end of its path.
  moveToGraphicalImmediately(piece, piece.Row(), piece.Col(), piece.Row(), piece.Col());
}

void OFieldGame::stopBagSlides() {
  for (BagSlide& slide : bagSlides_) {
    if (slide.tweens.first) slide.tweens.first->stop();
    if (slide.tweens.second) slide.tweens.second->stop();
    slide.tweens = {};
    // Every push made so far is marked as shown. After three pushes shown becomes 3, so a queued
    // push 2 can no longer start and drag the bag off its restored cell.
    slide.shown = slide.pushes;
  }
}

void OFieldGame::showLureExit() {
  if (iExit) iExit->showLure();
}

void OFieldGame::hideLureExit() {
  if (iExit) iExit->hideLure();
}

void OFieldGame::stopSnakesAnimation() {
  for (auto& snake : iSnakeArray) snake->stopMoving();
}

void OFieldGame::syncToModel() {
  // Slides stop before anything is placed, since a running tween would pull its bag away again.
  // The cells are redrawn last, when the mice already stand where the rules have them.
  stopBagSlides();
  for (int i = 0; i < static_cast<int>(iSnakeArray.size()); ++i) iSnakeArray[i]->syncToCells(rules().Tail(i));
  for (size_t i = 0; i < iLittleStoneArray.size(); ++i) {
    const RC at = rules().bags()[i];
    moveToGraphicalImmediately(*iLittleStoneArray[i], at.row, at.col, at.row, at.col);
  }
  for (size_t i = 0; i < iStrawBerryArray.size(); ++i) {
    auto& cheese = iStrawBerryArray[i];
    const bool onBoard = rules().cheeseOnBoard(static_cast<int>(i));
    if (onBoard && !cheese->parent()) gameSprite->addChild(cheese);  // above all other pictures
    if (!onBoard && cheese->parent()) removeStrawBerry(*cheese);
  }
  reDrawCells();
}

// ---- Pointer ----

void OFieldGame::onHeadDown(rt::Event& e) {
  for (int i = 0; i < static_cast<int>(iSnakeArray.size()); ++i)
    if (iSnakeArray[i]->Tail()[0].get() == e.currentTarget()) {
      onSnakeClick(i);
      return;
    }
}

void OFieldGame::onSnakeClick(int mouse) {
  // A press while input is off is dropped whole: it neither restarts the idle clock nor hides the
  // exit's lure.
  if (!play_->inputEnabled()) return;
  lastTimePlayed = rt::getTimer();
  hideLureExit();
  play_->onSnakeClick(mouse);
}

void OFieldGame::onCellOver(rt::Event& e) {
  for (auto& cell : iCellArray)
    if (cell.get() == e.currentTarget()) {
      onOver(*cell);
      return;
    }
}

void OFieldGame::onOver(Cell& cell) {
  if (!play_->inputEnabled()) return;
  if (overResetsIdle()) lastTimePlayed = rt::getTimer();
  play_->onOver({cell.Row(), cell.Col()});
}

void OFieldGame::onUp() {
  // Input is not tested here, so a release reaches the core even while input is off. Afterwards no
  // cell stays selected.
  play_->onUp();
  for (auto& cell : iCellArray) cell->Selected(false);
}

void OFieldGame::onStageUp(rt::Event&) { onUp(); }

void OFieldGame::onAddedToStage(rt::Event&) {
  // The board may be added to a stage more than once. The test avoids a second release listener,
  // while the state and the run start afresh each time.
  if (!stageUp_.active() && stage()) {
    stageUp_ = rt::ScopedListener(
        *stage(), rt::MouseEvent::MOUSE_UP, rt::ListenerKey::of(this, &OFieldGame::onStageUp),
        [this](rt::Event& e) { onStageUp(e); }, weak_from_this());
  }
  _state = ST_PLAY;
  play_->startNewRun();
}

// ---- Demo ----

rt::Point OFieldGame::handPoint(const Snake& snake) const {
  const auto& head = *snake.Tail()[0];
  return {head.x() + head.iWidth / 2.0, head.y() + head.iHeight / 2.0};
}

void OFieldGame::playLevelRecordHelp() {
  // Without recorded steps there is nothing to show, and a hand already on screen is left alone.
  if (play_->record().empty()) return;
  // A demo started while one runs takes over: the running demo's hand would
  // stay where it stood, since only the newest hand is moved.
  if (handCursorLayer) handCursorLayer->visible(false);
  handCursorLayer = std::make_shared<rt::Sprite>();
  handCursorLayer->mouseEnabled(false);
  handCursorLayer->mouseChildren(false);
  handCursor = rt::Library::instance().create(Assets::LIBRARY, "HandHelp");
  if (handCursor) {
    handCursor->scaleX(OGlobal::Scale());
    handCursor->scaleY(OGlobal::Scale());
    handCursorLayer->addChild(handCursor);
  }
  addChild(handCursorLayer);
  handOn_ = true;
  // The core starts the demo before placeHand runs, because the hand asks it which mouse to
  // follow.
  play_->playLevelRecordHelp();
  hideLureExit();
  placeHand();  // the hand waits on the first head at once
}

void OFieldGame::placeHand() {
  if (!handOn_ || !handCursor) return;
  const int m = play_->demoMouse();
  // An index outside the mice, such as a negative one, leaves the hand where it stands.
  if (m < 0 || m >= static_cast<int>(iSnakeArray.size())) return;
  const rt::Point p = handPoint(*iSnakeArray[m]);
  handCursor->x(p.x);
  handCursor->y(p.y);
}

void OFieldGame::endHelp() {
  // The hand is switched off first, so later frames no longer move it. Animations stop before the
  // core ends the demo, and the pictures are then set to the board the core holds.
  handOn_ = false;
  if (handCursorLayer) handCursorLayer->visible(false);
  stopSnakesAnimation();
  play_->endHelp();
  syncToModel();
}

void OFieldGame::demoReset() {
  if (iExit) iExit->refresh();
}

// ---- Frame ----

void OFieldGame::onFrame(rt::Event&) {
  const int now = rt::getTimer();
  // Resetting the clock makes the event repeat once per idle period instead of on each frame. With
  // the default it takes more than 45000 ms without play, and a dead end holds it back.
  if (now - lastTimePlayed > timeWaitCat && !play_->isDeadEnd()) {
    lastTimePlayed = now;
    dispatchEvent(rt::Event(kGape, true));
  }
  // The demo advances before the hand is placed, so the hand follows the mouse chosen in this
  // frame.
  play_->demoFrame();
  placeHand();
  if (winWait_) {
    // One mouse still moving postpones the win to a later frame. The flag is cleared before the
    // event goes out, so the win is announced once.
    for (const auto& snake : iSnakeArray)
      if (!snake->tweenComplete) return;
    winWait_ = false;
    _state = ST_ANIMATION_WIN;
    dispatchEvent(rt::Event(kWin, true));
  }
}

// ---- From the rules core ----

void OFieldGame::play() { dispatchEvent(rt::Event(kPlay, true)); }

void OFieldGame::report(BoardPlay::Report r) {
  auto& a = Achievements::instance();
  switch (r) {
    case BoardPlay::Report::addLittleStone: a.addLittleStone(); break;
    case BoardPlay::Report::addStrawBerry: a.addStrawBerry(); break;
    case BoardPlay::Report::addGate: a.addGate(); break;
    case BoardPlay::Report::addDeadEnd: a.addDeadEnd(); break;
    case BoardPlay::Report::addMove: a.addMove(); break;
  }
}

void OFieldGame::selectHead(int mouse, bool selected) {
  if (mouse >= 0 && mouse < static_cast<int>(iSnakeArray.size())) iSnakeArray[mouse]->Tail()[0]->SelectedHead(selected);
}

void OFieldGame::stepped(const BoardRules::StepResult& r) {
  auto& snake = *iSnakeArray[r.mouse];
  std::optional<Snake::StoneMove> stone;
  // A negative bag or cheese index means the step touched none. The push number is taken now, in
  // the order of the rules, because the mouse may show the push later.
  if (r.bag >= 0)
    stone = Snake::StoneMove{r.bag, r.bagFrom.row, r.bagFrom.col, r.bagTo.row, r.bagTo.col, bagPushed(r.bag)};
  std::optional<Snake::StrawberryData> cheese;
  if (r.cheese >= 0) {
    const auto& last = *snake.Tail().back();
    // The new tail item is added on the last item's cell before the move is handed over, so the
    // mouse is already longer when it steps.
    cheese = Snake::StrawberryData{r.cheese, snake.addTail(last.Row(), last.Col())};
  }
  snake.moveSnakeTo(r.to.row, r.to.col, stone, cheese);
}

void OFieldGame::win(const std::vector<std::vector<RC>>& collapse) {
  // The state goes to 2 here, while the mice still move, and to 1 in onFrame once they have
  // stopped. It is set before the step event, so listeners already read the new value.
  _state = ST_WIN;
  iExit->showExit();
  OSound::PlaySound(BoardSounds::InDoor);
  iSnakeArray[0]->moveToExit(collapse);
  dispatchEvent(rt::Event(WIN_STEP_EVENT, true));
  winWait_ = true;
  Achievements::instance().addTimeCompleteLevel(rt::getTimer() - startGameTime);
}

void OFieldGame::deadEnd() { dispatchEvent(rt::Event(kDeadEnd, true)); }

// This shuts off the cells and heads together; the board's own area takes no pointer in either
// case.
void OFieldGame::input(bool enabled) { mouseChildren(enabled); }

void OFieldGame::restored(const BoardPlay::LoadResult&) {
  // Animations stop first, so none can overwrite the restored places. Mouse 0 is shown again
  // because a win may have taken it into the exit, and the exit is refreshed for the same reason.
  stopSnakesAnimation();
  if (!iSnakeArray.empty()) iSnakeArray[0]->showSnake();
  if (iExit) iExit->refresh();
  syncToModel();
}

// ---- Release ----

void OFieldGame::free() {
  // The flags and the frame listener go first, which ends the hand and the pending win. The core
  // is detached last, after the pictures have been released.
  handOn_ = false;
  winWait_ = false;
  removeEventListener(rt::Event::ENTER_FRAME, this, &OFieldGame::onFrame);
  removeEventListener(rt::Event::ADDED_TO_STAGE, this, &OFieldGame::onAddedToStage);
  stageUp_.reset();
  stopBagSlides();
  if (iExit) iExit->free();
  for (auto& snake : iSnakeArray) {
    if (!snake->Tail().empty())
      snake->Tail()[0]->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OFieldGame::onHeadDown);
    snake->free();
  }
  for (auto& cell : iCellArray) cell->removeEventListener(rt::MouseEvent::ROLL_OVER, this, &OFieldGame::onCellOver);
  iCellArray.clear();
  if (gameSprite && gameSprite->parent()) removeChild(gameSprite.get());
  play_->setListener(nullptr);
}
