#pragma once
// Assets: where the board and the selection screens get their pictures.
// Every request makes a fresh display object from the game's symbol library
// (content/library/game/<Member>.svg, reached by member name), so callers own
// what they get. The two mouse clips are the exception: rasterised once and
// shared by every mouse until clearMouseAnimationCache().
//
// A "prepared" picture is a new container holding the picture that ignores
// the pointer, itself and its children.
//
// Food numbers index the 31 food pictures (food k is "Snake<k+1>"); every
// request taking a food number wraps it into 0..30, jars included, so that
// a level with a larger number still shows a picture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SBitmapConvert;
namespace rt {
class DisplayObject;
class Sprite;
}  // namespace rt

class Assets {
 public:
  Assets() = delete;

  static constexpr const char* LIBRARY = "game";
  static constexpr int kFoodCount = 31;

  static constexpr const char* CELL = "cell";
  static constexpr const char* CELL_HEX = "cell_Hex";
  static constexpr const char* SNAKE_EXIT = "snake_exit";
  static constexpr const char* SNAKE_EXIT_HEX = "snake_exit_hex";
  static constexpr const char* STONE = "stone";
  static constexpr const char* STONE_HEX = "stone_hex";
  static constexpr const char* LITTLE_STONE = "little_stone";
  static constexpr const char* LITTLE_STONE_HEX = "little_stone_hex";
  static constexpr const char* STRAWBERRY = "stawberry";
  static constexpr const char* STRAWBERRY_HEX = "strawberry_hex";
  static constexpr const char* MOUSE_RIGHT = "mouse_right";
  static constexpr const char* MOUSE_UPDOWN = "mouse_upDown";

  // Set by the board before it builds its pieces: the size of the mouse clips.
  static inline bool hex = false;
  static inline int width = 50;
  static inline int height = 50;
  static inline int edgeSize = 20;
  static inline bool raster = false;  // kept for the food pictures' rasterising path; nothing turns it on

  // Whether the mouse clips keep all their frames; off, only the first is
  // rasterised. The board's maker sets it with the host's cache switch.
  static inline bool allMouseFrames = true;

  // The library member behind a picture id; empty for an unknown id.
  static std::string memberOf(const std::string& id);

  static std::shared_ptr<rt::Sprite> getAsset(const std::string& id);
  static std::vector<std::shared_ptr<rt::Sprite>> getCells();
  static std::vector<std::shared_ptr<rt::Sprite>> getCellsHex();
  // Food picture n (wrapped): square from the container's origin, hex
  // centred on it.
  static std::shared_ptr<rt::Sprite> getSnakeTail(int n);
  static std::shared_ptr<rt::Sprite> getSnakeTailHex(int n);
  // Jar with food n (wrapped) inside at 0.6 of its size.
  static std::shared_ptr<rt::Sprite> getGateAsset(int n);
  static std::shared_ptr<rt::Sprite> getGateAssetHex(int n);
  // Pack icon clip `id` mod 5, stopped on frame 2 when `open`, else frame 1.
  static std::shared_ptr<rt::DisplayObject> getPackIcon(int id, bool open);
  // Completion picture of pack `id` (wrapped into the five packs).
  static std::shared_ptr<rt::DisplayObject> getPackSnakesIcon(int id);
  // Star badge for -1..3 stars (-1 counts as 0).
  static std::shared_ptr<rt::DisplayObject> getLevelComplete(int stars);

  // The rasterised mouse clip for MOUSE_RIGHT or MOUSE_UPDOWN, at the size
  // of the board that first asked for it since the last clear.
  static std::shared_ptr<const SBitmapConvert> getMouseAnimation(const std::string& id);
  static void clearMouseAnimationCache();

  // Member names of the food pictures, food number order.
  static const std::vector<std::string>& snakeTails();
  static const std::vector<std::string>& snakeTailsHex();

  static int wrapFood(int n);

 private:
  static std::shared_ptr<rt::Sprite> prepare(std::shared_ptr<rt::DisplayObject> picture);
  static std::shared_ptr<rt::DisplayObject> make(const std::string& member);
  static std::shared_ptr<rt::Sprite> gate(const std::string& jar, int n, bool centred);
};
