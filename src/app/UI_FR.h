#pragma once
// The French layout: the default tables with the options' text buttons
// 360 wide from x 410.
#include "app/LibraryDefault.h"

class UI_FR : public LibraryDefault {
 public:
  UI_FR();
};
