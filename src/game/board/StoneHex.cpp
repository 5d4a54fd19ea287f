/*
 * Sizes the cell from the hexagon's edge; the picture comes only with DrawStone.
 */
#include "game/board/StoneHex.h"

#include "game/board/Assets.h"
#include "game/board/SMath.h"

StoneHex::StoneHex(int e)
    : Stone(static_cast<int>(SMath::edgeToWidth(e)), static_cast<int>(SMath::edgeToHeigth(e))), edgeSize(e) {}

void StoneHex::DrawStone() { addPicture(Assets::getAsset(Assets::STONE_HEX)); }
