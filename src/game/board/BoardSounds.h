#pragma once
// The sound effects the board plays, by the names the application registers
// them under (the files of its packaged sounds).
#include "engine/utils/OSoundClass.h"

struct BoardSounds {
  static inline const OSoundClass MouseRight{"MouseRight", "library/sounds/MouseRight.ogg"};
  static inline const OSoundClass MouseUp{"MouseUp", "library/sounds/MouseUp.ogg"};
  static inline const OSoundClass InDoor{"InDoor", "library/sounds/InDoor.ogg"};
};
