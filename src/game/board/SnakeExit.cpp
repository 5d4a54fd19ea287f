/*
 * Draws the exit picture and runs its lure and its door from one frame handler. DrawSExit has to
 * come first: it adds the picture, then buildLure copies it into a hidden layer and starts the
 * handler. After that the show and hide calls switch flags and visibility, and onFrame reads the
 * flags to move the scales on.
 */
#include "game/board/SnakeExit.h"

#include <algorithm>
#include <cmath>

#include "game/board/Assets.h"
#include "runtime/core/Event.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

SnakeExit::SnakeExit(int width, int height) : Cell(width, height), rasterCellLayer(std::make_shared<rt::Sprite>()) {}

void SnakeExit::DrawSExit() {
  addPicture(Assets::getAsset(Assets::SNAKE_EXIT));
  buildLure(iWidth / 2.0, iHeight / 2.0);
}

void SnakeExit::buildLure(double centreX, double centreY) {
  // The bounds are in this cell's coordinates. Shifting by them puts the picture's left edge at
  // bitmap column 0: bounds starting at 10 and a picture at x 50 give a shift of 40. Sizes are
  // rounded up and at least 1, so a fractional edge is kept and empty bounds still give a bitmap.
  const rt::Rectangle b = iCell->getBounds(this);
  const int w = std::max(1, static_cast<int>(std::ceil(b.width)));
  const int h = std::max(1, static_cast<int>(std::ceil(b.height)));
  auto data = rt::BitmapData::create(w, h, true, 0);
  rt::Matrix m;
  m.scale(iCell->scaleX(), iCell->scaleY());
  m.translate(iCell->x() - b.x, iCell->y() - b.y);
  data->draw(*iCell, m);
  rasterCell = std::make_shared<rt::Bitmap>(data, true);
  // The layer's origin is the picture's centre, so the pulse grows around it.
  rasterCell->x(b.x - centreX);
  rasterCell->y(b.y - centreY);
  rasterCellLayer->addChild(rasterCell);
  rasterCellLayer->x(centreX);
  rasterCellLayer->y(centreY);
  rasterCellLayer->mouseEnabled(false);
  rasterCellLayer->mouseChildren(false);
  rasterCellLayer->visible(false);
  addChild(rasterCellLayer);
  addEventListener(rt::Event::ENTER_FRAME, this, &SnakeExit::onFrame);
}

// The layer's scale is not reset, so the pulse goes on from where hideLure left it.
void SnakeExit::showLure() {
  if (iCell) iCell->visible(false);
  rasterCellLayer->visible(true);
  lure_ = true;
}

void SnakeExit::hideLure() {
  if (iCell) iCell->visible(true);
  rasterCellLayer->visible(false);
  lure_ = false;
}

void SnakeExit::showExit() { door_ = true; }

std::shared_ptr<rt::DisplayObject> SnakeExit::doorLeaf(const char* name) const {
  if (!iCell || iCell->numChildren() == 0) return nullptr;
  auto picture = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(iCell->getChildAt(0));
  return picture ? picture->getChildByName(name) : nullptr;
}

void SnakeExit::refresh() {
  for (const char* name : {"left", "right"})
    if (auto leaf = doorLeaf(name)) leaf->scaleX(1);
}

void SnakeExit::onFrame(rt::Event&) {
  if (lure_) {
    const double s = rasterCellLayer->scaleX();
    // Between the two limits the direction is kept from the frame before.
    if (s > 1.07) increase = false;
    if (s <= 1) increase = true;
    const double next = increase ? s + scaleSize : s - scaleSize;
    rasterCellLayer->scaleX(next);
    rasterCellLayer->scaleY(rasterCellLayer->scaleY() + (increase ? scaleSize : -scaleSize));
  }
  if (door_) {
    auto left = doorLeaf("left");
    auto right = doorLeaf("right");
    // Both leaves must be found, or neither moves.
    if (left && right && left->scaleX() > 0 && right->scaleX() != 0) {
      left->scaleX(left->scaleX() - 0.05);
      right->scaleX(right->scaleX() - 0.05);
    }
  }
}

void SnakeExit::free() { removeEventListener(rt::Event::ENTER_FRAME, this, &SnakeExit::onFrame); }
