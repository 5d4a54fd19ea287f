#pragma once
// The grid variant of the strip: tiles row by row, numberItemsOnRow to a
// row, rows spacingV apart. It never follows the finger, so every release on
// a tile is a tap (indexes count row by row) and any other release only
// settles the grid back into its range, where a grid whose first row is the
// widest already stands.
#include "game/util/Scroller.h"

class ScrollerRows : public Scroller {
 public:
  ScrollerRows(Items items, rt::Rectangle rect, int numberItemsOnRow, int spacingH = 20, int spacingV = 20);

  int numberItemsOnRow;
  int spacingV;

 protected:
  void addItemsToLayer() override;
};
