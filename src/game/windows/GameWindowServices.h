#pragma once
// What the game screen, the in-game menu and the solution dialog need from
// the application above them beyond WindowServices: the window ids they
// push, the registry's flag that lets the device keys open the in-game menu,
// the root's own background (which the game screen takes off while its
// board shows), writing the save file, and the advertising facade's calls
// around a board. The application installs the hooks at start; tests install
// their own. An unset hook does nothing and answers false or null.
//
//   GameWindowServices::hooks.saveCache = [] { return UI::iGAME->SaveCache(); };
//   GameWindowServices::ShowInGameMenu(true);
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Value.h"

namespace rt {
class DisplayObject;
}  // namespace rt

class GameWindowServices {
 public:
  GameWindowServices() = delete;

  static constexpr int miLastWindow = 1;
  static constexpr int miGameSP = 12;
  static constexpr int miResult = 13;
  static constexpr int miInGameMenu = 27;
  static constexpr int miSelectLevel = 30;
  static constexpr int miBuySolution = 31;

  struct Hooks {
    // The registry's ShowInGameMenu flag.
    std::function<void(bool)> setShowInGameMenu;
    // The root's full-screen background (Coilrun::bg); null when there is none.
    std::function<std::shared_ptr<rt::DisplayObject>()> rootBackground;
    // Writes the save file; whether the write succeeded.
    std::function<bool()> saveCache;
    // The advertising facade: whether the loaded ad is the rectangle, the
    // centre rectangle ad, and the preload of a full-screen ad.
    std::function<bool()> adRectLoaded;
    std::function<void()> showAdCenterBig;
    std::function<void()> loadFullAd;
  };
  static inline Hooks hooks;

  static void ShowInGameMenu(bool on);
  static std::shared_ptr<rt::DisplayObject> RootBackground();
  static bool SaveCache();

  // The analytics key of a level: pack and level counted from 1, each
  // zero-padded to three digits, joined by "_" (001_005).
  static std::string PackLevelKey(int pack, int level);
  // Writes element `element` of row `row` of a layout table; a table
  // without that row is left alone.
  static void WriteCell(const rt::Value& table, size_t row, size_t element, rt::Value value);
  // The decimal text of `value`, left-padded with "0" to `count` characters.
  static std::string PadInt(int value, int count = 3);
};
