/*
 * Puts the cheese picture into the cell through the inherited addPicture.
 */
#include "game/board/StrawBerry.h"

#include "game/board/Assets.h"

void StrawBerry::Draw() { addPicture(Assets::getAsset(Assets::STRAWBERRY)); }
