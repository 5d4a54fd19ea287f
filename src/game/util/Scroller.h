#pragma once
// A horizontal strip of tiles that the player drags with a finger. On
// release it settles on a whole number of tile steps (maxWidthItem +
// spacingH) counted from where it stood at the press, with a 15-frame eased
// movement, kept between the first page centred in `rect` and the last tile
// at the right edge of that centred page; a quick short drag still moves one
// step. A release on a tile that moved the strip less than sensetivityClick
// pixels is a tap: the click callback gets the tile's index and the strip
// stays where it is.
//
// Nothing is laid out before the strip is first added to the stage; then the
// tiles are placed left to right and drawn once into one bitmap, which is
// what the player sees, touches and drags. A tile changed later does not
// show; build a new strip. All lengths are screen pixels.
//
//   auto strip = std::make_shared<Scroller>(tiles, rt::Rectangle{0, 0, 800 * S, 600 * S}, 3, 20);
//   strip->addClickCallBack([this](int i) { onClick(i); });
//   strip->shift(remembered);   // optional, before it is added
//   addChild(strip);
//   ...
//   remembered = strip->shift();
//   strip->Free();
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/ScopedListener.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tween.h"

class Scroller : public rt::Sprite {
 public:
  using Items = std::vector<std::shared_ptr<rt::DisplayObject>>;
  using ClickCallback = std::function<void(int index)>;

  Scroller(Items items, rt::Rectangle rect, int numberElementsOnPage = 3, int spacingH = 20);
  ~Scroller() override;

  void addClickCallBack(ClickCallback callback) { clickCallback_ = std::move(callback); }
  // The strip picture's x once laid out, else the starting x written.
  double shift() const;
  // The starting x (truncated); moves the strip picture there at once.
  void shift(double x);
  // Forgets the callback, stops listening and disposes of the strip picture.
  void Free();

  Items items;
  rt::Rectangle rect;
  int numberElementsOnPage;
  int spacingH;
  int sensetivityClick = 10;
  double speedSensetivityCoef = 1.0 / 3;
  int speedMoveBack = 15;
  double sensetivity = 1;
  bool locked = false;
  int maxWidthItem = 0;
  std::vector<rt::Rectangle> itemsRects;
  int minXElements = 0;
  int maxXElements = 0;
  int beforeMoveX = 0;
  int afterMoveX = 0;
  int beginTime = 0;
  int endTime = 0;
  double speedSensetivity = 0;

  // The movable sprite holding the strip picture; null before the layout.
  const std::shared_ptr<rt::Sprite>& strip() const { return strip_; }
  bool isSettling() const { return snap_ && snap_->isPlaying(); }

 protected:
  // Places the tiles on the item layer and records their rectangles.
  virtual void addItemsToLayer();
  // Sum of (width + spacingH) over the first page's tiles, minus one spacingH.
  int pageWidth() const;

  std::shared_ptr<rt::Sprite> itemLayer_ = std::make_shared<rt::Sprite>();

 private:
  void onAdded(rt::Event&);
  void layout();
  void drawItems();
  int getClickIndex(int x, int y) const;
  int getCoorectCoordinates() const;
  void moveToCorrectPosition();
  void stopSnap();
  void listenStage(bool on);
  double pointerX(const rt::MouseEvent& e) const;
  void onPress(rt::MouseEvent& e);
  void onMove(rt::MouseEvent& e);
  void onRelease(rt::MouseEvent& e);

  int _shift = 0;
  bool shiftWritten_ = false;
  bool laidOut_ = false;
  bool dragging_ = false;
  int lastPointerX_ = 0;
  std::shared_ptr<rt::Sprite> strip_;
  std::shared_ptr<rt::Bitmap> picture_;
  std::shared_ptr<rt::Tween> snap_;
  // The stage's move and release during a drag; the stage or the strip
  // may go first.
  rt::ScopedListener stageMove_, stageUp_;
  ClickCallback clickCallback_;
};
