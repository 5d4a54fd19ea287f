/*
 * Replaces the base strip's tile placement with rows and locks dragging, leaving layout, taps and
 * settling to Scroller.
 */
#include "game/util/ScrollerRows.h"

ScrollerRows::ScrollerRows(Items items, rt::Rectangle rect, int numberItemsOnRow, int spacingH, int spacingV)
    : Scroller(std::move(items), rect, numberItemsOnRow, spacingH),
      numberItemsOnRow(numberItemsOnRow),
      spacingV(spacingV) {
  locked = true;
}

void ScrollerRows::addItemsToLayer() {
  int x = 0;
  int rowY = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    auto& item = *items[i];
    item.x(x);
    // Added to the tile's own y, which therefore stays as an offset inside its row.
    item.y(item.y() + rowY);
    itemsRects.push_back({item.x(), item.y(), item.width(), item.height()});
    itemLayer_->addChild(items[i]);
    x = static_cast<int>(x + item.width() + spacingH);
    if (numberItemsOnRow > 0 && (i + 1) % static_cast<size_t>(numberItemsOnRow) == 0) {
      x = 0;
      // The row's last tile sets the drop: height 100 and spacingV 20 start the next row 120
      // lower.
      rowY = static_cast<int>(rowY + item.height() + spacingV);
    }
  }
}
