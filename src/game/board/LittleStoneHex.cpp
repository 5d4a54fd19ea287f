/*
 * Derives the hexagonal bag's width and height from one edge length, dropping fractions, and gives
 * it its own picture.
 */
#include "game/board/LittleStoneHex.h"

#include "game/board/Assets.h"
#include "game/board/SMath.h"

LittleStoneHex::LittleStoneHex(int e)
    : LittleStone(static_cast<int>(SMath::edgeToWidth(e)), static_cast<int>(SMath::edgeToHeigth(e))), edgeSize(e) {}

void LittleStoneHex::DrawStone() { addPicture(Assets::getAsset(Assets::LITTLE_STONE_HEX)); }
