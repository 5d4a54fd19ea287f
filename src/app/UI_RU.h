#pragma once
// The Russian layout: the default tables with narrower text buttons in the
// in-game menu and the options.
#include "app/LibraryDefault.h"

class UI_RU : public LibraryDefault {
 public:
  UI_RU();
};
