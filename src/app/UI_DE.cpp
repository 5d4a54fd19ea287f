#include "app/UI_DE.h"

UI_DE::UI_DE() {
  SetCell(OWSelectLevel, 2, kTextAlignY, 34);
  SetButtons(OWInGameMenuParam, 1, 4, 313);
  SetButtons(OWOptions, 3, 5, 313, 410);
  // "MEHR SPIELE" beside its icon sets the menu's shared caption size: the
  // column is wider, still centred; the mouse sits beside it.
  SetButtons(OWMenu, 1, 3, 320, 240);
  Reorder(OWEndGame, {0, 2, 1, 3});
}
