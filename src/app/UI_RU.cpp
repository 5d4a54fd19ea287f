/*
 * Adjusts two button groups after the base constructor has run.
 */
#include "app/UI_RU.h"

UI_RU::UI_RU() {
  SetButtons(OWInGameMenuParam, 1, 4, 313);
  SetButtons(OWOptions, 3, 5, 313, 410);
}
