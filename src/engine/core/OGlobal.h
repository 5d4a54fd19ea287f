#pragma once
// The engine's screen and runtime state, all static: the stage, the scale
// and viewport of the 800 x 600 design frame, the frame rate, the
// application name (which names the save file), the effect-bitmap cache
// store, the global input lock with its dimming blocker, and the operating
// system (from the runtime's system facts).
//
// Units: a logical unit is a unit of the design frame; pixels = logical
// units x Scale(). The frame lies centred on the stage (ViewporRect).
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/core/Value.h"
#include "runtime/display/Rectangle.h"

namespace rt {
class DisplayObject;
class Sprite;
class Stage;
}  // namespace rt

class OGlobal {
 public:
  static constexpr double DesignWidth = 800;
  static constexpr double DesignHeight = 600;

  static constexpr int OS_unknown = -1;
  static constexpr int OS_iOS = 0;
  static constexpr int OS_Android = 1;
  static constexpr int OS_BlackBerry = 2;  // never detected

  // Kept here for old callers; the game's language lives with the content loader.
  static inline const std::string language = "en";

  // Screen and scale. Rescale fits the design frame into the stage's current
  // size; with setPosition the sprite's pixel position becomes the viewport's
  // origin (its logical position is not touched). A stage without a size
  // changes nothing.
  static void Rescale(rt::DisplayObject& sprite, bool setPosition = true);
  static double Scale();
  static const rt::Rectangle& ViewporRect();
  static const rt::Rectangle& StageRect();
  // The largest logical value not above v that lies on a whole pixel.
  static double ScaleFloor(double v);
  static double ToGlobal(double v);
  static double ToLocal(double v);
  // The fractional pixel part of v, in logical units.
  static double ScaleMod(double v);
  static void ClearScale(double newScale = 1);
  static void RestoreScale();

  // The stage everything hangs from; null until the application shell sets it.
  static rt::Stage* prStage();
  static void prStage(rt::Stage* stage);
  static int FPS();
  static void FPS(int fps);
  // The runtime's major.minor version, read once from its version text.
  static double FPVersion();

  // Stored as "Dunmarsh_" followed by the given name; the save file is named after it.
  static const std::string& AppName();
  static void AppName(const std::string& name);

  // The effect-bitmap cache store: made empty on first use, kept for the run.
  static std::unordered_map<std::string, rt::Value>& LocalCache();
  static bool LocalCacheEnabled();
  static void LocalCacheEnabled(bool on);
  static bool UseLocalCache();
  static void UseLocalCache(bool on);
  static void ClearLocalCache();

  // The global input lock: one flag, not a count. Taking it with showBlocker
  // dims the stage with a black half-transparent sprite on top that swallows
  // every tap; a second Lock while held changes nothing, and one Unlock ends it.
  static void Lock(bool showBlocker = true);
  static void Unlock();
  static bool IsLock();
  // The blocker while it is shown, else null.
  static rt::Sprite* LockBlocker();

  // From the runtime's operating-system text, in lower case: "ipad" or
  // "iphone" give OS_iOS, else "linux" gives OS_Android, else OS_unknown.
  static int defineOS();
  // Inches, from the screen's resolution and density.
  static double getDeviceDiagonal();

  // Everything back to its state at start (tests, a full restart).
  static void Reset();
};
