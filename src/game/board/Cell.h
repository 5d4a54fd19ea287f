#pragma once
// Cell: one grid cell of the board, and the base of every piece that stands
// on one (saucepot, bag, cheese, jar, exit). It knows its row and column and
// shows its own picture, fitted to the picture size it was made with; the
// square board puts its origin at the cell's top-left corner.
//
// A grid cell holds the five floor pictures and shows one (`showCell`): 0 on
// a free cell, 1 under mouse 0, 2 under any other mouse. Grid cells and the
// exit take the pointer through a hit region of their exact shape; pieces
// ignore it, so the cell beneath them reports the pointer.
//
// What stands where is the rules' business (BoardRules::inCell); a cell only
// draws.
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

class Cell : public rt::Sprite {
 public:
  explicit Cell(int width = 0, int height = 0);

  // Builds the floor pictures and shows floor 0.
  virtual void DrawCell();
  // Shows one floor: ids above 1 show floor 2. The exit shows no floors.
  virtual void showCell(int id);
  // The floor on show, -1 for none.
  int shownCell() const;

  int Row() const { return iRow; }
  void Row(int v) { iRow = v; }
  int Col() const { return iCol; }
  void Col(int v) { iCol = v; }
  bool Selected() const { return iSelected; }
  virtual void Selected(bool v) { iSelected = v; }

  // The region that takes the pointer, for grid cells and the exit.
  virtual void addHitArea();
  // Gives `object` an invisible pointer region of width x height from its origin.
  static void addBoxHitArea(rt::Sprite& object, double width, double height);
  // Neither the object nor its children take pointer events (pieces).
  void ignorePointer();
  virtual void free() {}

  std::shared_ptr<rt::Sprite> iCell;
  std::vector<std::shared_ptr<rt::Sprite>> iCells;
  int iWidth;
  int iHeight;

 protected:
  // Stores `holder` as the picture, fitted to iWidth x iHeight, and adds it.
  void addPicture(std::shared_ptr<rt::Sprite> holder);
  virtual std::vector<std::shared_ptr<rt::Sprite>> floorPictures() const;

  int iRow = 0;
  int iCol = 0;
  bool iSelected = false;
};
