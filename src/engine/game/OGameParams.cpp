/*
 * Builds the blank record of one game mode and tells AMF3 which fields such a record has. The
 * field names must agree between the two functions and with the accessors in the header.
 */
#include "engine/game/OGameParams.h"

#include "runtime/io/Amf3.h"

void OGameParams::registerClassAlias() {
  rt::Amf3::registerClassAlias(CLASS_ALIAS, {{"iLevel", "iScore", "iLevelScore", "iCGamesStart", "iCGamesEnd",
                                              "iSavedGame", "iExtended"},
                                             false});
}

// The two null fields read back as no saved game and no extra record.
OGameParams OGameParams::create() {
  return OGameParams(rt::makeRecord({{"iLevel", 0},
                                     {"iScore", 0},
                                     {"iLevelScore", 0},
                                     {"iCGamesStart", 0},
                                     {"iCGamesEnd", 0},
                                     {"iSavedGame", rt::Value()},
                                     {"iExtended", rt::Value()}},
                                    CLASS_ALIAS));
}
