/*
 * Sizes the jar from the hexagon's edge and uses the picture centred on the origin.
 */
#include "game/board/GateHex.h"

#include "game/board/Assets.h"
#include "game/board/SMath.h"

GateHex::GateHex(int id, int e)
    : Gate(id, static_cast<int>(SMath::edgeToWidth(e)), static_cast<int>(SMath::edgeToHeigth(e))), edgeSize(e) {}

void GateHex::Draw(int food) { addPicture(Assets::getGateAssetHex(food)); }
