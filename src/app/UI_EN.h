#pragma once
// The English layout. On a wide screen the text buttons of the results and
// of the in-game menu keep their right edge and reach to 10 units from the
// screen's left edge, and those of the options grow to the right by the
// margin; on a 4:3 screen they are 313 wide. The main menu builds the online
// game service's button before the share buttons.
#include "app/LibraryDefault.h"

class UI_EN : public LibraryDefault {
 public:
  UI_EN();
};
