#include "game/objects/LevelGraph.h"

#include "engine/core/OGlobal.h"
#include "game/board/Assets.h"
#include "game/util/ScreenServices.h"

LevelGraph::LevelGraph(std::shared_ptr<LevelInfoCustom> info) : locked(info->lock), levelInfo(std::move(info)) {
  const double s = OGlobal::Scale();
  mouseChildren(false);
  if (auto icon = ScreenServices::Picture("LevelIcon", s)) addChild(icon);
  if (locked) {
    if (auto lock = ScreenServices::Picture("LevelLock", s)) addChild(lock);
  } else {
    if (auto badge = Assets::getLevelComplete(levelInfo->stars)) {
      badge->scaleX(s);
      badge->scaleY(s);
      addChild(badge);
    }
    if (auto number = ScreenServices::Row(ScreenServices::hooks.headerF,
                                          {width() / s, 25, "yellow", levelInfo->numLevel + 1, 0, 10}))
      addChild(number);
  }
  bottle = ScreenServices::Picture("BottleSolution", 0.4 * s, 100 * s, 60 * s);
  if (bottle) {
    bottle->rotation(45);
    bottle->alpha(levelInfo->solutionUsed ? 1 : 0);
    addChild(bottle);
  }
}
