#include "app/UI_EN.h"

#include "app/GL.h"

UI_EN::UI_EN() {
  const int margin = GL::getLeftFreeSpace();
  SetButtons(OWResults, 4, 6, 313 + margin, 10 - margin);
  // The in-game menu's column stands centred on its own board, so it keeps
  // the width that fits there rather than reaching to the screen's edge.
  SetButtons(OWInGameMenuParam, 1, 4, 313);
  SetButtons(OWOptions, 3, 5, 313 + margin, 410);
  Reorder(OWMenu, {0, 1, 2, 3, 6, 4, 5});
}
