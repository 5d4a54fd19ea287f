/*
 * Stacks one level tile's pictures from back to front at construction, choosing lock or stars and
 * number once, so later level changes need a new tile.
 */
#include "game/objects/LevelGraph.h"

#include "engine/core/OGlobal.h"
#include "game/board/Assets.h"
#include "game/GameHost.h"

// `locked` is declared before `levelInfo`, so it reads `info` before the move empties it.
LevelGraph::LevelGraph(std::shared_ptr<LevelInfoCustom> info, GameHost& host)
    : locked(info->lock), levelInfo(std::move(info)) {
  const double s = OGlobal::Scale();
  mouseChildren(false);
  if (auto icon = host.Picture("LevelIcon", s)) addChild(icon);
  if (locked) {
    if (auto lock = host.Picture("LevelLock", s)) addChild(lock);
  } else {
    if (auto badge = Assets::getLevelComplete(levelInfo->stars)) {
      badge->scaleX(s);
      badge->scaleY(s);
      addChild(badge);
    }
    // The number fills the tile above its stars, large enough to read at a glance.
    if (auto number = host.Row(HeaderRow{
            .w = width() / s, .size = 44, .colour = "yellow", .text = levelInfo->numLevel + 1, .x = 0, .y = 20}))
      addChild(number);
  }
  // Comes after the number, whose box takes its width from `width()`, so the bottle cannot widen
  // it.
  bottle = host.Picture("BottleSolution", 0.4 * s, 100 * s, 60 * s);
  if (bottle) {
    bottle->rotation(45);
    bottle->alpha(levelInfo->solutionUsed ? 1 : 0);
    addChild(bottle);
  }
}
