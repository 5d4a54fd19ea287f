/*
 * Changes one button group after the base constructor has run.
 */
#include "app/UI_FR.h"

UI_FR::UI_FR() { SetButtons(OWOptions, 3, 5, 360, 410); }
