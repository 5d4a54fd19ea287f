/*
 * Gives the chain segment its hexagonal size, pictures and hit area, and reuses the base class's
 * two walks.
 */
#include "game/board/SnakeTailHex.h"

#include "game/board/Assets.h"
#include "game/board/CellHex.h"
#include "game/board/SMath.h"

SnakeTailHex::SnakeTailHex(int e)
    : SnakeTail(static_cast<int>(SMath::edgeToWidth(e)), static_cast<int>(SMath::edgeToHeigth(e))), edgeSize(e) {}

std::shared_ptr<rt::Sprite> SnakeTailHex::foodPicture(int food) const { return Assets::getSnakeTailHex(food); }

std::shared_ptr<rt::Sprite> SnakeTailHex::cheesePicture() const { return Assets::getAsset(Assets::STRAWBERRY_HEX); }

void SnakeTailHex::moveTo(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // A column change of whatever size counts here: (1, 1) walks sideways, and (0, -1) walks
  // vertically.
  if (dx != 0) {
    walkSideways(dx);
    return;
  }
  walkVertically();
}

void SnakeTailHex::addHitArea() { CellHex::addHexHitArea(*this, edgeSize); }
