/*
 * Gives the square board's bag its picture from the assets.
 */
#include "game/board/LittleStone.h"

#include "game/board/Assets.h"

void LittleStone::DrawStone() { addPicture(Assets::getAsset(Assets::LITTLE_STONE)); }
