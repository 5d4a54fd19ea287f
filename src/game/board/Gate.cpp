/*
 * Fits the jar picture, food included, to the cell's size.
 */
#include "game/board/Gate.h"

#include "game/board/Assets.h"

void Gate::Draw(int food) { addPicture(Assets::getGateAsset(food)); }
