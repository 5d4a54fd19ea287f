#include "app/UI_EN.h"

#include "app/GL.h"

UI_EN::UI_EN() {
  const int margin = GL::getLeftFreeSpace();
  SetButtons(OWResults, 4, 6, 313 + margin, 10 - margin);
  SetButtons(OWInGameMenuParam, 1, 4, 313 + margin, 10 - margin);
  SetButtons(OWOptions, 3, 5, 313 + margin, 410);
  Reorder(OWMenu, {0, 1, 2, 3, 6, 4, 5});
}
