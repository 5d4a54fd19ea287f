/*
 * Holds the screen black around a full-screen advertisement and moves the game on once it ends.
 * The constructor registers Close with the host, Init draws the cover and asks for the
 * advertisement last, and a press, the host's callback or prActive leads to Close. Free takes back
 * what was set on the host.
 */
#include "game/windows/OWBanner.h"

#include "engine/core/OGlobal.h"
#include "game/GameHost.h"
#include "runtime/display/Shape.h"

OWBanner::OWBanner(rt::Value rows, std::shared_ptr<GameHost> host)
    : OAlert(std::move(rows), nullptr), host_(std::move(host)) {
  host_->Notes().bannerShowed = true;
  if (!host_->FullAdReady()) host_->AdVisible(true);
  host_->OnFullAdClosed([this] { Close(); });
}

void OWBanner::BindFields(OFieldTable& table) {
  OAlert::BindFields(table);
  table.bind("iClose", iClose);
}

void OWBanner::Init() {
  const rt::Rectangle screen = host_->RectGame();
  graphics().clear();
  graphics().beginFill(0x000000);
  // The size grows by one margin only, so the right and bottom edges stay on the screen's: at x 0
  // and width 800 the black runs from -100 to 800.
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
  // Set only after OAlert::Init, so an activation during the building does not close the window
  // while an advertisement is loaded.
  inited_ = true;
  host_->ShowFullAd();
}

void OWBanner::prActive(bool v) {
  OAlert::prActive(v);
  const bool adLoaded = host_->AdLoaded();
  if ((inited_ && v) || !adLoaded) Close();
}

void OWBanner::Close() {
  if (closing_) return;  // closing all windows may come back here
  closing_ = true;
  host_->CloseAllWindows();
  host_->Push(host_->Notes().bannerNextWindow);
}

void OWBanner::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iClose)) Close();
}

void OWBanner::Free() {
  host_->Notes().bannerShowed = false;
  inited_ = false;
  closing_ = false;
  // The callback holds a bare this, so it is dropped before the window can go.
  host_->OnFullAdClosed(nullptr);
  host_->AdVisible(false);
  OAlert::Free();
}
