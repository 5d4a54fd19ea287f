#include "game/objects/PackGraph.h"

#include "engine/core/OGlobal.h"
#include "game/util/ScreenServices.h"
#include "game/board/Assets.h"

PackGraph::PackGraph(std::shared_ptr<PackInfoCustom> info) : packInfo(std::move(info)) {
  const double s = OGlobal::Scale();
  mouseChildren(false);
  if (packInfo->comics) {
    if (auto picture = ScreenServices::Picture("PackIconComics", s)) addChild(picture);
    addName(40, 100);
    return;
  }
  if (packInfo->newLevels) {
    if (auto picture = ScreenServices::Picture("PackIconNewLevel", s)) addChild(picture);
    addName(25, 25);
    return;
  }
  if (auto picture = Assets::getPackIcon(packInfo->numPack, packInfo->bonus())) {
    picture->scaleX(s);
    picture->scaleY(s);
    addChild(picture);
  }
  locked = packInfo->locked();
  if (locked) {
    if (auto lock = ScreenServices::Picture("PackLock", s)) addChild(lock);
    // What opens the pack, under the padlock: the stars it takes, then a star.
    if (auto stars = ScreenServices::Row(ScreenServices::hooks.textAlignF,
                                         {90, 40, 40, "yellow", std::to_string(packInfo->unlockStars) + "x", 2, 1,
                                          12, 165}))
      addChild(stars);
    if (auto star = ScreenServices::Picture("Star", 0.55 * s, 106 * s, 164 * s)) addChild(star);
  }
  addName(25, 25);
}

void PackGraph::addName(double size, double y) {
  const double width = this->width() / OGlobal::Scale();
  if (auto name = ScreenServices::Row(ScreenServices::hooks.headerF, {width, size, "yellow", packInfo->name(), 0, y}))
    addChild(name);
}
