/*
 * Swaps in the hexagonal picture, size and hit area, while the frame handler and the lure's bitmap
 * still come from the base class.
 */
#include "game/board/SnakeExitHex.h"

#include "game/board/Assets.h"
#include "game/board/CellHex.h"
#include "game/board/SMath.h"

SnakeExitHex::SnakeExitHex(int e)
    : SnakeExit(static_cast<int>(SMath::edgeToWidth(e)), static_cast<int>(SMath::edgeToHeigth(e))), edgeSize(e) {}

void SnakeExitHex::DrawSExit() {
  addPicture(Assets::getAsset(Assets::SNAKE_EXIT_HEX));
  buildLure(0, 0);
}

void SnakeExitHex::addHitArea() { CellHex::addHexHitArea(*this, edgeSize); }
