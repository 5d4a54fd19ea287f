/*
 * The base constructor runs first, so these calls adjust its tables.
 */
#include "app/UI_DE.h"

#include "app/GL.h"

UI_DE::UI_DE() {
  SetCell(OWSelectLevel, 2, &GL::TextAlignRow::y, 34);
  SetButtons(OWInGameMenuParam, 1, 4, 313);
  SetButtons(OWOptions, 3, 5, 313, 410);
  Reorder(OWEndGame, {0, 2, 1, 3});
}
