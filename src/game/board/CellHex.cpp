#include "game/board/CellHex.h"

#include <cmath>

#include "game/board/Assets.h"
#include "game/board/SMath.h"
#include "runtime/display/Shape.h"

CellHex::CellHex(int e)
    : Cell(static_cast<int>(SMath::edgeToWidth(e)), static_cast<int>(SMath::edgeToHeigth(e))), edgeSize(e) {}

std::vector<std::shared_ptr<rt::Sprite>> CellHex::floorPictures() const { return Assets::getCellsHex(); }

void CellHex::drawHitHexagon(rt::Graphics& g, double e) {
  // The middle 1.5e of the hexagon at full height: these boxes tile the
  // board like the hexagons do, each point in exactly one cell, and the
  // filled rectangle is a shape every hit test knows.
  const double h = e * std::cos(30 * SMath::degree);
  g.beginFill(0, 0);
  g.drawRect(-0.75 * e, -h, 1.5 * e, 2 * h);
  g.endFill();
}

void CellHex::addHexHitArea(rt::Sprite& object, double e) {
  auto area = std::make_shared<rt::Shape>();
  drawHitHexagon(area->graphics(), e);
  area->visible(false);
  object.addChild(area);
  object.hitArea(area);
}

void CellHex::addHitArea() { addHexHitArea(*this, edgeSize); }
