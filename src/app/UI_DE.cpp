#include "app/UI_DE.h"

UI_DE::UI_DE() {
  SetCell(OWSelectLevel, 2, kTextAlignY, 34);
  SetButtons(OWInGameMenuParam, 1, 4, 313);
  SetButtons(OWOptions, 3, 5, 313, 410);
  Reorder(OWEndGame, {0, 2, 1, 3});
}
