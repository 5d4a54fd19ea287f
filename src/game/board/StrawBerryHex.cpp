/*
 * Sizes the cell from the hexagon's edge and overrides Draw to use the hexagonal picture.
 */
#include "game/board/StrawBerryHex.h"

#include "game/board/Assets.h"
#include "game/board/SMath.h"

StrawBerryHex::StrawBerryHex(int e)
    : StrawBerry(static_cast<int>(SMath::edgeToWidth(e)), static_cast<int>(SMath::edgeToHeigth(e))), edgeSize(e) {}

void StrawBerryHex::Draw() { addPicture(Assets::getAsset(Assets::STRAWBERRY_HEX)); }
