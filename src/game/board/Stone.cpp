/*
 * Puts the stone's picture into the cell through the inherited addPicture.
 */
#include "game/board/Stone.h"

#include "game/board/Assets.h"

void Stone::DrawStone() { addPicture(Assets::getAsset(Assets::STONE)); }
