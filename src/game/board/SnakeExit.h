#pragma once
// SnakeExit: the exit. It stands in the cell list in place of its grid cell
// and shows no floors. It can lure the player (a bitmap copy of the picture
// pulsing between scale 1 and about 1.07, 0.005 a frame) and opens its door
// when mouse 0 arrives: the door leaves `left` and `right` of the exit
// picture fold from scale 1 to 0 by 0.05 a frame. Both run once per
// displayed frame, without catch-up.
#include <memory>

#include "game/board/Cell.h"

namespace rt {
class Bitmap;
class Event;
}  // namespace rt

class SnakeExit : public Cell {
 public:
  explicit SnakeExit(int width = 0, int height = 0);

  virtual void DrawSExit();
  void showCell(int) override {}

  void showLure();
  void hideLure();
  void showExit();
  void refresh();
  void free() override;

  // The door leaves, null before drawing.
  std::shared_ptr<rt::DisplayObject> doorLeaf(const char* name) const;
  bool lureShown() const { return lure_; }

  bool increase = true;
  double scaleSize = 0.005;
  std::shared_ptr<rt::Bitmap> rasterCell;
  std::shared_ptr<rt::Sprite> rasterCellLayer;

 protected:
  // The lure: a bitmap of the picture as it is scaled now, centred on the
  // layer, the layer at `centreX`, `centreY`, hidden.
  void buildLure(double centreX, double centreY);

 private:
  void onFrame(rt::Event& e);

  bool lure_ = false;
  bool door_ = false;
};
