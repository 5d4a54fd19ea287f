#include "game/objects/PackGraph.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "game/GameHost.h"
#include "game/board/Assets.h"
#include "runtime/display/Shape.h"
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
    // The pack's colour band, under its name, a shade deeper: the yellow
    // name reads on the light green and violet bands too.
    auto shade = std::make_shared<rt::Shape>();
    rt::Graphics& g = shade->graphics();
    g.beginFill(0x3B2418, 0.14);
    g.drawRoundRect(4 * s, 4 * s, 192 * s, 54 * s, 24 * s);
    g.endFill();
    addChild(shade);
  }
  locked = packInfo->locked();
  if (locked) {
    if (auto lock = host.Picture("PackLock", s)) addChild(lock);
    // What opens the pack, under the padlock: the stars it takes, then a star.
    if (auto stars = host.Row(TextAlignRow{.w = 90,
                                           .h = 40,
                                           .size = 40,
                                           .colour = "yellow",
                                           .text = std::to_string(packInfo->unlockStars) + "x",
                                           .hAlign = 2,
                                           .vAlign = 1,
                                           .x = 12,
                                           .y = 165}))
      addChild(stars);
    if (auto star = host.Picture("Star", 0.55 * s, 106 * s, 164 * s)) addChild(star);
  }
  addName(host, 25, 25);
}

namespace {
// The dark brown the texts on the pale walls are set in: the new-levels
// card's sentence stands on the pale cloche, where yellow does not read.
constexpr const char* kOnPale = "brownOnLight";
}  // namespace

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
  // A cream card under the block, so that the cloche's outline and its
  // sparkles do not run through the letters.
  const double s = OGlobal::Scale();
  const double n = 1 + double(std::count(lines.begin(), lines.end(), '\n'));
  const double blockHeight = n * size * 1.25 + 10;
  auto card = std::make_shared<rt::Shape>();
  card->graphics().beginFill(0xFFFAF0, 0.85);
  card->graphics().drawRoundRect((kNameInset - 6) * s, (y + size / 2 - blockHeight / 2) * s, (width + 12) * s,
                                 blockHeight * s, 24 * s);
  card->graphics().endFill();
  addChild(card);
  if (auto name = host.Row(
          HeaderRow{.w = width, .size = size, .colour = kOnPale, .text = lines, .x = kNameInset, .y = y}))
    addChild(name);
}

void PackGraph::addName(GameHost& host, double size, double y) {
  // The name keeps clear of the tile's rim: a long one is set smaller
  // rather than over the frame.
  const double width = this->width() / OGlobal::Scale() - 2 * kNameInset;
  if (auto name = host.Row(
          HeaderRow{.w = width, .size = size, .colour = "yellow", .text = packInfo->name(), .x = kNameInset, .y = y}))
    addChild(name);
}
