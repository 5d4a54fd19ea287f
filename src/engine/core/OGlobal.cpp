/*
 * Keeps one process-wide State behind static accessors. Rescale derives the scale and the centred
 * viewport from the stage's size, and the conversion helpers read that scale, so they follow the
 * last Rescale, ClearScale or RestoreScale. The stage is held weakly and looked up at each use, so
 * code here must cope with its absence. Lock and Unlock share a flag and a blocker sprite that
 * also hangs in the stage's display list, which is why Reset unlocks before it replaces the State.
 */
#include "engine/core/OGlobal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DesktopServices.h"

namespace {

// The defaults are usable before a stage exists: scale 1 with the viewport on the design frame
// makes logical units equal pixels.
struct State {
  std::string appName;
  std::weak_ptr<rt::EventDispatcher> stage;
  std::optional<std::unordered_map<std::string, rt::Value>> cache;
  std::shared_ptr<rt::Sprite> blocker;
  int fps = 60;
  double scale = 1;
  double oldScale = 1;
  rt::Rectangle viewport{0, 0, OGlobal::DesignWidth, OGlobal::DesignHeight};
  rt::Rectangle stageRect;
  bool cacheEnabled = true;
  bool useCache = true;
  bool locked = false;
  std::optional<double> version;
};

State& state() {
  static State s;
  return s;
}

std::string lower(std::string s) {
  // The cast to unsigned char matters: tolower is undefined for a negative char, which a byte
  // above 127 can be.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// "LNX 11,2,202,235" -> 11.2: the second word's first two numbers.
double parseVersion(const std::string& text) {
  std::istringstream words(text);
  std::string platform, numbers;
  words >> platform >> numbers;
  std::istringstream parts(numbers);
  std::string major, minor;
  std::getline(parts, major, ',');
  std::getline(parts, minor, ',');
  // A text with no comma, such as "LNX 11", leaves minor empty and gives 11.0.
  const double v = rt::stringToNumber(major + "." + (minor.empty() ? "0" : minor));
  return std::isnan(v) ? 0 : v;
}

}  // namespace

void OGlobal::Rescale(rt::DisplayObject& sprite, bool setPosition) {
  State& s = state();
  const rt::Stage* stage = prStage();
  // A stage without a size (a window still opening) would give a scale of 0
  // or NaN, which every later division by the scale would spread.
  if (!stage || stage->stageWidth() <= 0 || stage->stageHeight() <= 0) return;
  const double w = stage->stageWidth();
  const double h = stage->stageHeight();
  // An exact 4:3 stage compares equal and scales by its width.
  const double scale = (w / h <= DesignWidth / DesignHeight) ? w / DesignWidth : h / DesignHeight;
  s.stageRect = {0, 0, w, h};
  const double vw = std::round(DesignWidth * scale);
  const double vh = std::round(DesignHeight * scale);
  // Floor keeps the origin on a whole pixel when the spare width is odd: 1281 - 960 = 321 gives
  // 160, not 160.5.
  s.viewport = {std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh};
  if (setPosition) {
    sprite.x(s.viewport.x);
    sprite.y(s.viewport.y);
  }
  s.scale = scale;
}

double OGlobal::Scale() { return state().scale; }
const rt::Rectangle& OGlobal::ViewporRect() { return state().viewport; }
const rt::Rectangle& OGlobal::StageRect() { return state().stageRect; }
// At scale 1.2, 10.5 is 12.6 pixels, floored to 12, which is 10 logical units; ScaleMod gives the
// remaining 0.5.
double OGlobal::ScaleFloor(double v) { return std::floor(v * Scale()) / Scale(); }
double OGlobal::ToGlobal(double v) { return v * Scale(); }
double OGlobal::ToLocal(double v) { return v / Scale(); }

double OGlobal::ScaleMod(double v) {
  const double p = v * Scale();
  return (p - std::floor(p)) / Scale();
}

// Only one earlier scale is remembered, so a second call before RestoreScale overwrites it. The
// new scale must not be 0, because ToLocal, ScaleFloor and ScaleMod divide by it.
void OGlobal::ClearScale(double newScale) {
  State& s = state();
  s.oldScale = s.scale;
  s.scale = newScale;
  s.viewport = s.stageRect;
}

void OGlobal::RestoreScale() { state().scale = state().oldScale; }

// The cast holds because the setter below stores nothing but a Stage. The pointer does not keep
// the stage alive, so fetch it again for each use.
rt::Stage* OGlobal::prStage() { return static_cast<rt::Stage*>(state().stage.lock().get()); }

void OGlobal::prStage(rt::Stage* stage) {
  // The stage must already be owned by a shared_ptr, or weak_from_this gives an empty pointer and
  // the getter returns null.
  state().stage = stage ? stage->weak_from_this() : std::weak_ptr<rt::EventDispatcher>();
  if (stage) stage->frameRate(state().fps);
}

int OGlobal::FPS() { return state().fps; }

void OGlobal::FPS(int fps) {
  state().fps = fps;
  if (rt::Stage* stage = prStage()) stage->frameRate(fps);
}

double OGlobal::FPVersion() {
  State& s = state();
  // A result of 0 from unreadable text is kept as well, since the optional then holds a value.
  if (!s.version) s.version = parseVersion(rt::DesktopServices::current().systemInfo().version);
  return *s.version;
}

const std::string& OGlobal::AppName() { return state().appName; }
void OGlobal::AppName(const std::string& name) { state().appName = "Dunmarsh_" + name; }

std::unordered_map<std::string, rt::Value>& OGlobal::LocalCache() {
  State& s = state();
  if (!s.cache) s.cache.emplace();
  return *s.cache;
}

bool OGlobal::LocalCacheEnabled() { return state().cacheEnabled; }
void OGlobal::LocalCacheEnabled(bool on) { state().cacheEnabled = on; }
bool OGlobal::UseLocalCache() { return state().useCache; }
void OGlobal::UseLocalCache(bool on) { state().useCache = on; }

void OGlobal::ClearLocalCache() {
  // Clears in place, so a reference obtained from LocalCache stays valid; Reset destroys the map
  // itself.
  if (state().cache) state().cache->clear();
}

void OGlobal::Lock(bool showBlocker) {
  State& s = state();
  if (s.locked) return;
  // Set before the stage is looked at, so the lock holds even when no blocker can be shown.
  s.locked = true;
  rt::Stage* stage = prStage();
  if (!showBlocker || !stage) return;
  s.blocker = std::make_shared<rt::Sprite>();
  s.blocker->graphics().beginFill(0x000000, 0.5);
  // The size is taken once, here; the blocker does not follow a later change of the stage's size.
  s.blocker->graphics().drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
  s.blocker->graphics().endFill();
  stage->addChild(s.blocker);
}

void OGlobal::Unlock() {
  State& s = state();
  if (!s.locked) return;
  s.locked = false;
  if (!s.blocker) return;
  // The stage's child list holds the sprite too, so dropping the pointer alone would leave it on
  // screen.
  if (auto* parent = s.blocker->parent()) parent->removeChild(s.blocker.get());
  s.blocker.reset();
}

bool OGlobal::IsLock() { return state().locked; }
rt::Sprite* OGlobal::LockBlocker() { return state().blocker.get(); }

int OGlobal::defineOS() {
  const std::string os = lower(rt::DesktopServices::current().systemInfo().os);
  if (os.find("ipad") != std::string::npos) return OS_iOS;
  if (os.find("iphone") != std::string::npos) return OS_iOS;
  if (os.find("linux") != std::string::npos) return OS_Android;
  return OS_unknown;
}

double OGlobal::getDeviceDiagonal() {
  const rt::SystemInfo& info = rt::DesktopServices::current().systemInfo();
  if (info.dpi <= 0) return 0;
  // A 1600 x 1200 screen at 100 dpi is 16 by 12 inches, so the result is 20.
  return std::hypot(info.screenWidth / info.dpi, info.screenHeight / info.dpi);
}

void OGlobal::Reset() {
  // Must come first: the fresh State forgets the blocker and the stage, and the sprite could then
  // no longer be removed from here.
  if (IsLock()) Unlock();
  state() = State();
}
