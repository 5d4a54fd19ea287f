#include "game/objects/PackGraph.h"

#include "engine/core/OGlobal.h"
#include "game/GameHost.h"
#include "game/board/Assets.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Utf8.h"

PackGraph::PackGraph(std::shared_ptr<PackInfoCustom> info, GameHost& host) : packInfo(std::move(info)) {
  const double s = OGlobal::Scale();
  mouseChildren(false);
  if (packInfo->comics) {
    if (auto picture = host.Picture("PackIconComics", s)) addChild(picture);
    addName(host, 40, 100);
    return;
  }
  if (packInfo->newLevels) {
    if (auto picture = host.Picture("PackIconNewLevel", s)) addChild(picture);
    addNameLines(host, 17);
    return;
  }
  if (auto picture = Assets::getPackIcon(packInfo->numPack, packInfo->bonus())) {
    picture->scaleX(s);
    picture->scaleY(s);
    addChild(picture);
  }
  locked = packInfo->locked();
  if (locked) {
    if (auto lock = host.Picture("PackLock", s)) addChild(lock);
    // What opens the pack, under the padlock: the stars it takes, then a star.
    if (auto stars = host.Row(GameHost::RowKind::TextAlign,
                              {90, 40, 40, "yellow", std::to_string(packInfo->unlockStars) + "x", 2, 1, 12, 165}))
      addChild(stars);
    if (auto star = host.Picture("Star", 0.55 * s, 106 * s, 164 * s)) addChild(star);
  }
  addName(host, 25, 25);
}

void PackGraph::addNameLines(GameHost& host, double size) {
  // A sentence, not a name: set in lines at its size, the block centred on
  // the tile.
  const double width = this->width() / OGlobal::Scale() - 2 * kNameInset;
  rt::TextStyle style;
  style.font = rt::Fonts::displayFamily;
  style.bold = true;
  style.size = size;
  style.letterSpacing = 1;  // what the header sets at this size
  const std::string lines = rt::TextLayout::wrapped(rt::utf8::upper(packInfo->name()), style, width);
  const double y = this->height() / OGlobal::Scale() / 2 - size / 2;
  if (auto name = host.Row(GameHost::RowKind::Header, {width, size, "yellow", lines, kNameInset, y})) addChild(name);
}

void PackGraph::addName(GameHost& host, double size, double y) {
  // The name keeps clear of the tile's rim: a long one is set smaller
  // rather than over the frame.
  const double width = this->width() / OGlobal::Scale() - 2 * kNameInset;
  if (auto name = host.Row(GameHost::RowKind::Header, {width, size, "yellow", packInfo->name(), kNameInset, y}))
    addChild(name);
}
