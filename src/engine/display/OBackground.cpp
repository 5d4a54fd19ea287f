/*
 * Turns the chosen list entry into a bitmap and lays it out in a grid over the stage rectangle.
 * Setting the index limits it and runs Make, which calls Free before it builds, so a change of
 * index lays the whole grid again. An entry that yields no picture adds no tiles.
 */
#include "engine/display/OBackground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/OGlobal.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace {

// The picture as a bitmap: a bitmap as it is, a class's instance drawn on white.
std::shared_ptr<rt::BitmapData> Picture(const rt::Value& item) {
  if (auto bitmap = item.object<rt::BitmapData>()) return bitmap;
  std::shared_ptr<rt::DisplayObject> instance;
  if (item.isClass() && item.classRef() && item.classRef()->construct)
    instance = OSprite::Unwrap(item.classRef()->construct({}));
  else
    instance = OSprite::Unwrap(item);
  if (!instance) return nullptr;
  // Fractions are cut off: a width of 99.8 gives 99 pixels, and one below 1 gives no picture.
  const int w = static_cast<int>(instance->width()), h = static_cast<int>(instance->height());
  if (w <= 0 || h <= 0) return nullptr;
  auto bitmap = rt::BitmapData::create(w, h, false, 0xFFFFFFFF);
  bitmap->draw(*instance);
  return bitmap;
}

}  // namespace

OBackground::OBackground(rt::Value pictures, int index) : iImages(std::move(pictures)) { prIInd(index); }

void OBackground::prIInd(int index) {
  const auto& list = iImages.array();
  const int count = list ? static_cast<int>(list->size()) : 0;
  // With three pictures, index 5 becomes 2. A negative index is kept, and Make then adds no tiles.
  iIInd = count == 0 ? -1 : std::min(index, count - 1);
  Make();
}

void OBackground::Make() {
  Free();
  if (iIInd < 0 || !iImages.array()) return;
  auto picture = Picture(iImages.array()->get(iIInd));
  if (!picture) return;
  const rt::Rectangle& viewport = OGlobal::ViewporRect();
  // Cancels the viewport's offset: with the viewport at x = 40 the sprite stands at -40 in it,
  // which is the stage's left edge.
  x(-viewport.x);
  y(-viewport.y);
  const rt::Rectangle& stage = OGlobal::StageRect();
  const int pw = picture->width(), ph = picture->height();
  int columns = static_cast<int>(std::floor(stage.width / pw));
  int rows = static_cast<int>(std::floor(stage.height / ph));
  if (columns == 0 || rows == 0) return;
  // A remainder needs one more tile, which overhangs: a stage 800 wide and a picture of 300 give
  // 2, then 3 columns, 100 pixels over the edge.
  if (columns * pw < stage.width) ++columns;
  if (rows * ph < stage.height) ++rows;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      auto tile = std::make_shared<rt::Bitmap>(picture);
      tile->x(column * pw);
      tile->y(row * ph);
      addChild(tile);
    }
}
