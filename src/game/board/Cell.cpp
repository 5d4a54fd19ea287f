/*
 * Draws a cell as a stack of floor pictures in one container fitted to the cell's size, of which
 * showCell leaves at most one visible. DrawCell fills iCells through the virtual floorPictures, so
 * showCell does nothing before it has run.
 */
#include "game/board/Cell.h"

#include "game/board/Assets.h"
#include "runtime/display/Shape.h"

Cell::Cell(int width, int height) : iWidth(width), iHeight(height) {}

void Cell::addPicture(std::shared_ptr<rt::Sprite> holder) {
  iCell = std::move(holder);
  iCell->width(iWidth);
  iCell->height(iHeight);
  addChild(iCell);
}

std::vector<std::shared_ptr<rt::Sprite>> Cell::floorPictures() const { return Assets::getCells(); }

void Cell::DrawCell() {
  auto holder = std::make_shared<rt::Sprite>();
  holder->mouseEnabled(false);
  holder->mouseChildren(false);
  iCells = floorPictures();
  for (auto& floor : iCells) holder->addChild(floor);
  addPicture(holder);
  showCell(0);
}

void Cell::showCell(int id) {
  if (iCells.empty()) return;
  for (auto& floor : iCells) floor->visible(false);
  // Ids from 2 up share floor 2; a negative id leaves all floors hidden, and shownCell then
  // returns -1.
  if (id > 1) id = 2;
  if (id >= 0 && id < static_cast<int>(iCells.size())) iCells[id]->visible(true);
}

int Cell::shownCell() const {
  for (size_t i = 0; i < iCells.size(); ++i)
    if (iCells[i]->visible()) return static_cast<int>(i);
  return -1;
}

void Cell::addBoxHitArea(rt::Sprite& object, double width, double height) {
  auto area = std::make_shared<rt::Shape>();
  area->graphics().beginFill(0, 0);
  area->graphics().drawRect(0, 0, width, height);
  area->graphics().endFill();
  area->visible(false);
  // As a child, the area moves and scales with the object.
  object.addChild(area);
  object.hitArea(area);
}

void Cell::addHitArea() { addBoxHitArea(*this, iWidth, iHeight); }

void Cell::ignorePointer() {
  mouseEnabled(false);
  mouseChildren(false);
}
