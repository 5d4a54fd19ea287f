/*
 * Turns picture ids, food numbers and pack ids into library member names, creates the objects
 * through make and wraps most of them in pointer-ignoring containers built by prepare or gate.
 * Numbers from callers are brought into range before they serve as an index or a name suffix. The
 * mouse clips take another path: they are scaled to the current board size and rasterised into one
 * of two cache slots, so hex, height, edgeSize and allMouseFrames must be set before the first
 * getMouseAnimation call after a clear.
 */
#include "game/board/Assets.h"

#include <array>
#include <map>
#include <utility>

#include "game/board/SMath.h"
#include "game/util/SBitmapConvert.h"
#include "runtime/assets/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace {

std::shared_ptr<const SBitmapConvert>& cacheRight() {
  static std::shared_ptr<const SBitmapConvert> c;
  return c;
}
std::shared_ptr<const SBitmapConvert>& cacheUpDown() {
  static std::shared_ptr<const SBitmapConvert> c;
  return c;
}

std::vector<std::string> foodNames(const char* suffix) {
  std::vector<std::string> names;
  for (int n = 1; n <= Assets::kFoodCount; ++n) names.push_back("Snake" + std::to_string(n) + suffix);
  return names;
}

// The second % is needed because C++ keeps the sign of the dividend: for wrap(-1, 31) the first %
// gives -1, adding count gives 30, and 30 is the result. wrap(31, 31) gives 0. count must be
// positive.
int wrap(int n, int count) { return ((n % count) + count) % count; }

}  // namespace

std::string Assets::memberOf(const std::string& id) {
  static const std::map<std::string, std::string> table = {
      {CELL, "CellRect1"},
      {CELL_HEX, "CellHex0"},
      {SNAKE_EXIT, "Exit"},
      {SNAKE_EXIT_HEX, "ExitHex"},
      {STONE, "Stone"},
      {STONE_HEX, "StoneHex"},
      {LITTLE_STONE, "LittleStone"},
      {LITTLE_STONE_HEX, "LittleStoneHex"},
      {STRAWBERRY, "Strawberry"},
      {STRAWBERRY_HEX, "StrawberryHex"},
  };
  auto it = table.find(id);
  return it == table.end() ? std::string() : it->second;
}

int Assets::wrapFood(int n) { return wrap(n, kFoodCount); }

const std::vector<std::string>& Assets::snakeTailsHex() {
  static const std::vector<std::string> names = foodNames("Hex");
  return names;
}

const std::vector<std::string>& Assets::snakeTails() {
  snakeTailsHex();  // the hex table is filled first
  static const std::vector<std::string> names = foodNames("");
  return names;
}

std::shared_ptr<rt::DisplayObject> Assets::make(const std::string& member) {
  return rt::Library::instance().create(LIBRARY, member);
}

// A null picture still yields a container, just an empty one, so the result itself is not null.
std::shared_ptr<rt::Sprite> Assets::prepare(std::shared_ptr<rt::DisplayObject> picture) {
  auto holder = std::make_shared<rt::Sprite>();
  holder->mouseEnabled(false);
  holder->mouseChildren(false);
  if (picture) holder->addChild(std::move(picture));
  return holder;
}

std::shared_ptr<rt::Sprite> Assets::getAsset(const std::string& id) {
  const std::string member = memberOf(id);
  // An unknown id skips the library and ends as an empty container.
  return prepare(member.empty() ? nullptr : make(member));
}

std::vector<std::shared_ptr<rt::Sprite>> Assets::getCells() {
  std::vector<std::shared_ptr<rt::Sprite>> out;
  for (int i = 0; i < 5; ++i) out.push_back(prepare(make("CellRect" + std::to_string(i))));
  return out;
}

std::vector<std::shared_ptr<rt::Sprite>> Assets::getCellsHex() {
  std::vector<std::shared_ptr<rt::Sprite>> out;
  for (int i = 0; i < 5; ++i) out.push_back(prepare(make("CellHex" + std::to_string(i))));
  return out;
}

std::shared_ptr<rt::Sprite> Assets::getSnakeTail(int n) { return prepare(make(snakeTails()[wrapFood(n)])); }

std::shared_ptr<rt::Sprite> Assets::getSnakeTailHex(int n) {
  auto food = make(snakeTailsHex()[wrapFood(n)]);
  if (food) {
    // Moves the picture back by half its size so that the container's origin falls on its middle;
    // the container's own position is left to the caller.
    food->x(-food->width() / 2);
    food->y(-food->height() / 2);
  }
  return prepare(std::move(food));
}

std::shared_ptr<rt::Sprite> Assets::gate(const std::string& jar, int n, bool centred) {
  auto holder = std::make_shared<rt::Sprite>();
  holder->addChild(make(jar));
  auto food = make((centred ? snakeTailsHex() : snakeTails())[wrapFood(n)]);
  if (food) {
    food->scaleX(0.6);
    food->scaleY(0.6);
    if (centred) {
      // The hex food art starts at its top-left corner: centre its scaled box.
      const rt::Rectangle b = food->getBounds(holder.get());
      // The food still stands at 0, 0 when it is measured, so taking off the box's start and half
      // its size puts its middle on the origin: a box from 4 with width 20 gives x = -14 and then
      // spans -10 to 10.
      food->x(-b.x - b.width / 2);
      food->y(-b.y - b.height / 2);
    } else {
      // The holder contains only the jar at this point, so its size is the jar's: a jar 50 wide
      // and scaled food 30 wide give x = 10. Adding the food earlier would let it affect the
      // measure.
      food->x((holder->width() - food->width()) / 2);
      food->y((holder->height() - food->height()) / 2);
    }
    holder->addChild(food);
  }
  holder->mouseEnabled(false);
  holder->mouseChildren(false);
  return holder;
}

std::shared_ptr<rt::Sprite> Assets::getGateAsset(int n) { return gate("Gate", n, false); }
std::shared_ptr<rt::Sprite> Assets::getGateAssetHex(int n) { return gate("GateHex", n, true); }

std::shared_ptr<rt::DisplayObject> Assets::getPackIcon(int id, bool open) {
  // The last two pictures are swapped: id 3 gives PackIcon5 and id 4 gives PackIcon4.
  // getPackSnakesIcon repeats this order, so change both together.
  static const std::array<int, 5> icons = {1, 2, 3, 5, 4};
  auto icon = make("PackIcon" + std::to_string(icons[wrap(id, 5)]));
  if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(icon)) clip->gotoAndStop(open ? 2 : 1);
  return icon;
}

std::shared_ptr<rt::DisplayObject> Assets::getPackSnakesIcon(int id) {
  static const std::array<int, 5> pictures = {1, 2, 3, 5, 4};
  return make("PackSnakeOpen" + std::to_string(pictures[wrap(id, 5)]));
}

std::shared_ptr<rt::DisplayObject> Assets::getLevelComplete(int stars) {
  // Clamped first because -1 % 4 is -1 in C++ and would put a minus sign in the member name.
  // Larger values wrap, so 4 gives LevelComplete0.
  if (stars < 0) stars = 0;
  return make("LevelComplete" + std::to_string(stars % 4));
}

std::shared_ptr<const SBitmapConvert> Assets::getMouseAnimation(const std::string& id) {
  // Any id other than MOUSE_RIGHT gets the up-down clip.
  const bool right = id == MOUSE_RIGHT;
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(make(right ? "RatRight" : "RatUpDown"));
  if (!clip) return nullptr;
  const double target = hex ? SMath::edgeToHeigth(edgeSize) : height;
  const double h = clip->height();
  // One factor for both axes keeps the proportions: a clip 100 high with a target of 50 is scaled
  // by 0.5. A clip of height 0 stays unscaled, which avoids dividing by zero.
  if (h > 0) {
    clip->scaleX(target / h);
    clip->scaleY(target / h);
  }
  auto& cache = right ? cacheRight() : cacheUpDown();
  // Only an empty slot is filled. Otherwise the clip just scaled is dropped, and a changed size or
  // allMouseFrames has no effect until the next clear.
  if (!cache) {
    cache = std::make_shared<SBitmapConvert>(clip, 1, allMouseFrames ? -1 : 1);
  }
  return cache;
}

void Assets::clearMouseAnimationCache() {
  // Gives up only the cache's own share; a caller that still holds a rasterised clip keeps it
  // alive.
  cacheRight().reset();
  cacheUpDown().reset();
}
