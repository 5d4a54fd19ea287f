#include "game/windows/OWBanner.h"

#include "engine/core/OGlobal.h"
#include "game/windows/WindowServices.h"
#include "runtime/display/Shape.h"

OWBanner::OWBanner(rt::Value rows) : OAlert(std::move(rows), nullptr) {
  showed = true;
  auto& hooks = WindowServices::hooks;
  if (!(hooks.fullAdReady && hooks.fullAdReady()) && hooks.adVisible) hooks.adVisible(true);
  if (hooks.onFullAdClosed) hooks.onFullAdClosed([this] { Close(); });
}

void OWBanner::BindFields(OFieldTable& table) {
  OAlert::BindFields(table);
  table.bind("iClose", iClose);
}

void OWBanner::Init() {
  const rt::Rectangle screen =
      WindowServices::hooks.rectGame ? WindowServices::hooks.rectGame() : rt::Rectangle{0, 0, 800, 600};
  graphics().clear();
  graphics().beginFill(0x000000);
  graphics().drawRect(screen.x - parasiteAreaSize, screen.y - parasiteAreaSize, screen.width + parasiteAreaSize,
                      screen.height + parasiteAreaSize);
  graphics().endFill();
  OAlert::Init();
  if (iClose) {
    const double s = OGlobal::Scale();
    iClose->x(screen.x + screen.width - iClose->width());
    iClose->y(screen.y);
    auto cross = std::make_shared<rt::Shape>();
    const double cx = iClose->x() + iClose->width() / 2, cy = iClose->y() + iClose->height() / 2;
    const double half = 10 * s;
    cross->graphics().lineStyle(4 * s, 0xFFFFFF);
    cross->graphics().moveTo(cx - half, cy - half);
    cross->graphics().lineTo(cx + half, cy + half);
    cross->graphics().moveTo(cx + half, cy - half);
    cross->graphics().lineTo(cx - half, cy + half);
    cross->mouseEnabled(false);
    addChild(cross);
  }
  x(0);
  y(0);
  inited_ = true;
  if (WindowServices::hooks.showFullAd) WindowServices::hooks.showFullAd();
}

void OWBanner::prActive(bool v) {
  OAlert::prActive(v);
  const bool adLoaded = WindowServices::hooks.adLoaded && WindowServices::hooks.adLoaded();
  if ((inited_ && v) || !adLoaded) Close();
}

void OWBanner::Close() {
  if (closing_) return;  // closing all windows may come back here
  closing_ = true;
  if (WindowServices::hooks.closeAllWindows) WindowServices::hooks.closeAllWindows();
  WindowServices::Push(iNextLevelID);
}

void OWBanner::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iClose)) Close();
}

void OWBanner::Free() {
  showed = false;
  inited_ = false;
  closing_ = false;
  if (WindowServices::hooks.onFullAdClosed) WindowServices::hooks.onFullAdClosed(nullptr);
  if (WindowServices::hooks.adVisible) WindowServices::hooks.adVisible(false);
  OAlert::Free();
}
