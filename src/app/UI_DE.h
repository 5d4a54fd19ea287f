#pragma once
// The German layout: the default tables with narrower text buttons in the
// in-game menu and the options, the level selection's star counter level
// with the pack selection's, and the end of the game building its Twitter
// button before the online game service's.
#include "app/LibraryDefault.h"

class UI_DE : public LibraryDefault {
 public:
  UI_DE();
};
