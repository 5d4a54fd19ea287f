#pragma once
// One picture tiled over the whole stage, whatever the design frame's place
// on it: the sprite stands at the stage's top-left corner and the tiles keep
// the picture's pixel size, as many as cover the stage.
//
// Pictures are a list of classes (each instance drawn once, on white, into an
// opaque bitmap of its size) or bitmaps (used as they are).
#include "engine/display/OSprite.h"
#include "runtime/core/Value.h"

class OBackground : public OSprite {
 public:
  explicit OBackground(rt::Value pictures = nullptr, int index = 0);

  rt::Value iImages;  // array of classes or bitmap data
  int iIInd = -1;

  int prIInd() const { return iIInd; }
  // Stores the index, at most the last picture's (-1 without pictures), and tiles again.
  void prIInd(int index);

  // Tiles the picture at the index over the stage.
  void Make();
};
