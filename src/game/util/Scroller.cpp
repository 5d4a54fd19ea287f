/*
 * Lays the tiles out once, when the strip first reaches the stage, and from then on moves a single
 * picture of them. A press records the time and position and hooks the stage's move and release;
 * moves shift the strip by the pointer's change; the release either reports a tile index or starts
 * the settling tween. beforeMoveX, afterMoveX and speedSensetivity carry the gesture into
 * getCoorectCoordinates(), so they have to be set before moveToCorrectPosition() runs.
 */
#include "game/util/Scroller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/core/Clock.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenProperty.h"

namespace {

// Exact halves go up, also below zero: 0.5 gives 1, but -0.5 gives 0.
int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

Scroller::Scroller(Items items, rt::Rectangle rect, int numberElementsOnPage, int spacingH)
    : items(std::move(items)), rect(rect), numberElementsOnPage(numberElementsOnPage), spacingH(spacingH) {
  addEventListener(rt::Event::ADDED_TO_STAGE, this, &Scroller::onAdded);
}

Scroller::~Scroller() { listenStage(false); }

double Scroller::shift() const { return strip_ ? strip_->x() : _shift; }

void Scroller::shift(double x) {
  _shift = static_cast<int>(x);
  // Lets layout() tell a written 0 from no starting position at all.
  shiftWritten_ = true;
  if (strip_) strip_->x(_shift);
}

void Scroller::onAdded(rt::Event&) {
  removeEventListener(rt::Event::ADDED_TO_STAGE, this, &Scroller::onAdded);
  if (!laidOut_) layout();
}

void Scroller::layout() {
  laidOut_ = true;
  x(rect.x);
  y(rect.y);
  maxWidthItem = 0;
  for (const auto& item : items) maxWidthItem = std::max(maxWidthItem, static_cast<int>(item->width()));
  // The order matters: drawing needs the tiles in place, and the vertical centring below needs the
  // height of the drawn picture.
  addItemsToLayer();
  drawItems();
  const int page = pageWidth();
  // With three tiles of 100, spacing 20 and a rect 800 wide, the page is 340, so minXElements is
  // 230 and maxXElements, the page's right edge, is 570.
  minXElements = static_cast<int>((rect.width - page) / 2);
  // A written start is used as it is, without a range check; the next settling movement brings the
  // strip into range.
  strip_->x(shiftWritten_ ? _shift : minXElements);
  strip_->y((rect.height - picture_->height()) / 2);
  strip_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Scroller::onPress);
  beforeMoveX = static_cast<int>(strip_->x());
  maxXElements = static_cast<int>((rect.width - page) / 2 + page);
}

void Scroller::addItemsToLayer() {
  int x = 0;
  for (const auto& item : items) {
    item->x(x);
    itemsRects.push_back({item->x(), item->y(), item->width(), item->height()});
    itemLayer_->addChild(item);
    // Truncated at each step just as pageWidth() does it, so the measured page agrees with where
    // the tiles stand.
    x = static_cast<int>(x + item->width() + spacingH);
  }
}

int Scroller::pageWidth() const {
  // A strip with fewer tiles than a page measures the tiles it has.
  const size_t n = std::min(items.size(), static_cast<size_t>(std::max(numberElementsOnPage, 0)));
  // Without this an empty page would measure minus one spacing.
  if (n == 0) return 0;
  int width = 0;
  for (size_t i = 0; i < n; ++i) width = static_cast<int>(width + items[i]->width() + spacingH);
  return width - spacingH;
}

void Scroller::drawItems() {
  auto bounds = itemLayer_->getBounds(itemLayer_.get());
  // Measured from the layer's origin, not from the left edge of the bounds, so picture coordinates
  // equal tile coordinates. The minimum of 1 still gives a strip without tiles a bitmap.
  const int w = std::max(1, static_cast<int>(std::ceil(bounds.right())));
  const int h = std::max(1, static_cast<int>(std::ceil(bounds.bottom())));
  auto data = rt::BitmapData::create(w, h, true, 0);
  data->draw(*itemLayer_);
  picture_ = std::make_shared<rt::Bitmap>(data, true);
  strip_ = std::make_shared<rt::Sprite>();
  // The whole picture takes the finger, its transparent parts included.
  strip_->graphics().beginFill(0, 0);
  strip_->graphics().drawRect(0, 0, w, h);
  strip_->graphics().endFill();
  strip_->mouseChildren(false);
  strip_->addChild(picture_);
  addChild(strip_);
}

double Scroller::pointerX(const rt::MouseEvent& e) const { return globalToLocal({e.stageX, e.stageY}).x; }

void Scroller::listenStage(bool on) {
  // Dropping the old listeners first keeps a repeated press from being handled twice. They sit on
  // the stage because the finger may leave the strip before it is lifted.
  stageMove_.reset();
  stageUp_.reset();
  if (on && stage()) {
    stageMove_ = rt::ScopedListener(*stage(), rt::MouseEvent::MOUSE_MOVE, this, &Scroller::onMove);
    stageUp_ = rt::ScopedListener(*stage(), rt::MouseEvent::MOUSE_UP, this, &Scroller::onRelease);
  }
}

void Scroller::onPress(rt::MouseEvent& e) {
  beginTime = rt::getTimer();
  listenStage(true);
  lastPointerX_ = static_cast<int>(pointerX(e));
  // A locked strip still listens for the release, so taps work while onMove() ignores the finger.
  dragging_ = !locked;
  beforeMoveX = static_cast<int>(strip_->x());
  // A settling tween left running would keep writing x against the finger.
  stopSnap();
}

void Scroller::onMove(rt::MouseEvent& e) {
  if (!dragging_ || !strip_) return;
  const double px = pointerX(e);
  strip_->x(RoundHalfUp(strip_->x() + px - lastPointerX_));
  lastPointerX_ = static_cast<int>(px);
}

void Scroller::onRelease(rt::MouseEvent& e) {
  endTime = rt::getTimer();
  listenStage(false);
  if (!strip_) return;
  afterMoveX = static_cast<int>(strip_->x());
  dragging_ = false;
  const rt::Point local = strip_->globalToLocal({e.stageX, e.stageY});
  const bool overPicture = local.x >= 0 && local.y >= 0 && local.x < picture_->width() && local.y < picture_->height();
  if (overPicture && std::abs(afterMoveX - beforeMoveX) < sensetivityClick) {
    // The point is local to the strip, so scrolling needs no correction here. A release in a gap
    // between tiles gives -1 and goes on to settle.
    const int index = getClickIndex(static_cast<int>(local.x), static_cast<int>(local.y));
    if (index >= 0) {
      if (clickCallback_) {
        auto callback = clickCallback_;  // the owner may free the strip in it
        callback(index);
      }
      // Leaves without touching a member again, since the callback may have freed the strip.
      return;
    }
  }
  // A release in the press's own millisecond has no speed to fling with.
  speedSensetivity = endTime > beginTime ? 1000.0 / (endTime - beginTime) * speedSensetivityCoef : 0;
  moveToCorrectPosition();
}

int Scroller::getClickIndex(int x, int y) const {
  for (size_t i = 0; i < itemsRects.size(); ++i)
    if (itemsRects[i].contains(x, y)) return static_cast<int>(i);
  return -1;
}

int Scroller::getCoorectCoordinates() const {
  const int pitch = maxWidthItem + spacingH;
  // Guards the divisions below, for example with no tiles and no spacing.
  if (pitch <= 0) return beforeMoveX;
  const double d = beforeMoveX - afterMoveX;
  // Distance decides first, and speed only when it rounds to no step. With a pitch of 120, 40
  // pixels left in 100 ms round to 0, but the speed factor 3.33 makes it 1.11, so one step. The
  // same drag in 500 ms gives 0.22 and returns to the start.
  int n = RoundHalfUp(d * sensetivity / pitch);
  if (n == 0) n = static_cast<int>(d * sensetivity * speedSensetivity / pitch);
  double target = beforeMoveX - static_cast<double>(n) * pitch;
  if (target > minXElements) target = minXElements;
  // The furthest left the strip may go, where its right edge meets maxXElements: for five tiles of
  // 100 with spacing 20 the picture is 580 wide, so 570 - 580 = -10.
  const double lowest = maxXElements - picture_->width();
  if (target < lowest) target = static_cast<int>(lowest);
  return static_cast<int>(target);
}

void Scroller::moveToCorrectPosition() {
  stopSnap();
  snap_ = std::make_shared<rt::Tween>(rt::TweenProperty::of(strip_, "x"), rt::easing::Regular::easeInOut, strip_->x(),
                                      getCoorectCoordinates(), speedMoveBack);
}

void Scroller::stopSnap() {
  if (snap_) snap_->stop();
  snap_.reset();
}

void Scroller::Free() {
  // Dropping the callback also releases whatever it captured. The tiles themselves are left alone;
  // only the picture drawn from them is disposed of.
  clickCallback_ = nullptr;
  listenStage(false);
  stopSnap();
  if (strip_) strip_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Scroller::onPress);
  if (picture_ && picture_->bitmapData()) picture_->bitmapData()->dispose();
}
