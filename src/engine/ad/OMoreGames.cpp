/*
 * Builds and runs the full-window cross-promotion screen: a background, a centred body with the
 * featured game, and a strip of game icons turned page by page by dragging. Init leads to Build,
 * which lays out the body hidden and starts the picture loads. The first icon to arrive shows the
 * body; once the last is in, the strip is flattened into one bitmap and moved from the body to the
 * window. stripMoved_ tells whether the strip measures in body units or in screen pixels, and code
 * that reads its position must heed it. Free undoes it all.
 */
#include "engine/ad/OMoreGames.h"

#include <algorithm>
#include <cmath>

#include "engine/ad/OAdController.h"
#include "engine/ad/OMoreGamesArt.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/display/OHandCursor.h"
#include "engine/utils/OTrace.h"
#include "engine/utils/SStrings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/io/FileLoader.h"
#include "runtime/io/IOErrorEvent.h"
#include "runtime/platform/DesktopServices.h"
#include "runtime/tween/TimeTween.h"

namespace {

const char* kIconFailure = "[OWMoreGames] ERROR: Ошибка загрузки иконки: ";
const char* kScreenFailure = "[OWMoreGames] ERROR: Ошибка загрузки изображения: ";

// A null parent, a missing child and a child of another type all give null, so callers need a
// single test.
std::shared_ptr<rt::Sprite> childSprite(const std::shared_ptr<rt::Sprite>& parent, const std::string& name) {
  return parent ? std::dynamic_pointer_cast<rt::Sprite>(parent->getChildByName(name)) : nullptr;
}

// A value that is no record gives an empty text, so callers test for emptiness and need not check
// the value first.
std::string text(const rt::Value& record, const char* field) {
  return record.isRecord() ? record.record()->get(field).toString() : std::string();
}

void forget(const std::shared_ptr<rt::EventDispatcher>& d) {
  if (d) d->removeAllEventListeners();
}

// The pressable parts show the hand cursor; freeing them brings the arrow back.
void handCursor(const std::shared_ptr<rt::DisplayObject>& o, bool on) {
  if (!o) return;
  if (on) {
    OHandCursor::Attach(*o);
  } else {
    OHandCursor::Detach(*o);
  }
}

}  // namespace

std::shared_ptr<OIObject> OMoreGames::Make(const std::string& name) { return OIObject::Create<OMoreGames>(name); }

OMoreGames::OMoreGames(std::string name) : OWindow(rt::makeArray()), gameName(std::move(name)) {}

OMoreGames::~OMoreGames() {
  // Covers a window destroyed without Free. After Free the weak pointer is empty and nothing
  // happens here.
  if (auto ks = keyStage_.lock()) ks->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &OMoreGames::OnKeyDown);
}

std::string OMoreGames::Library() const {
  // The choice depends on aspectRatio, so Build sets that before it creates the first piece of
  // art.
  return aspectRatio == ASPECT_RATIO_LANDSCAPE ? kLandscapeLibrary : kPortraitLibrary;
}

rt::Stage* OMoreGames::ListenedStage() const { return OGlobal::prStage(); }

void OMoreGames::Init() {
  OWindow::Init();
  Build();
}

void OMoreGames::Build() {
  rt::Stage* stage = ListenedStage();
  if (!stage) {
    OTrace::write("[OWMoreGames] ERROR: no stage");
    return;
  }
  // Held weakly, so the window does not keep the stage alive and the teardown can tell whether it
  // still exists.
  keyStage_ = stage->weak_from_this();
  stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &OMoreGames::OnKeyDown);

  // 1. Orientation and the largest scale at which the whole frame fits.
  const double W = stage->stageWidth(), H = stage->stageHeight();
  const bool landscape = W > H;
  aspectRatio = landscape ? ASPECT_RATIO_LANDSCAPE : ASPECT_RATIO_PORTRAIT;
  windowLocalWidth = landscape ? 800 : 600;
  windowLocalHeight = landscape ? 600 : 800;
  const double w = windowLocalWidth, h = windowLocalHeight;
  // A 1280x720 window is wider than 800:600, so the height decides: the scale is 720 / 600 = 1.2,
  // the body becomes 960 wide and starts at x = 160. A square window counts as portrait.
  windowScale = W / H <= w / h ? W / w : H / h;
  const double s = windowScale;

  // 2. Background.
  LayoutBackground(W, H);

  // 3. The body, centred, hidden and unscaled until it is shown.
  spWindow = OMoreGamesArt::Create(Library(), "window");
  // An empty sprite stands in for missing art, so the code after it can use spWindow without null
  // tests.
  if (!spWindow) spWindow = std::make_shared<rt::Sprite>();
  // The position is worked out for the scaled size already, though the body keeps scale 1 until
  // OnIconArrived sets it.
  spWindow->x((W - w * s) / 2);
  spWindow->y((H - h * s) / 2);
  spWindow->visible(false);
  addChild(spWindow);
  FillBody();

  // 4. Close button in the screen's top-right corner, above the body.
  iCancel = OMoreGamesArt::Create(Library(), "btnClose");
  if (!iCancel) iCancel = std::make_shared<rt::Sprite>();
  // The scale is set first because the width read below must be the scaled one.
  iCancel->scaleX(s);
  iCancel->scaleY(s);
  iCancel->x(W - iCancel->width());
  iCancel->y(0);
  iCancel->mouseChildren(false);
  handCursor(iCancel, true);
  iCancel->addEventListener(rt::MouseEvent::CLICK, this, &OMoreGames::OnCloseClick);
  addChild(iCancel);

  // 5. Strip container and mask in the body's strip holder.
  iImageContainer = std::make_shared<rt::Sprite>();
  iImageContainer->mouseChildren(false);
  handCursor(iImageContainer, true);
  iImageContainer->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OMoreGames::OnStripDown);
  iMask = std::make_shared<rt::Shape>();
  iMask->graphics().beginFill(0xFF0000);
  // The mask reaches beyond the icons by filterX on the left and filterY above and below, the same
  // margins that Flatten leaves around its bitmap. Its colour is not seen.
  iMask->graphics().drawRect(-filterX, -filterY, kPageWidth, iPageLength * kIconSize + 2 * filterY);
  iMask->graphics().endFill();
  spGameList = childSprite(spWindow, "spGameList");
  if (!spGameList) {
    spGameList = std::make_shared<rt::Sprite>();
    spWindow->addChild(spGameList);
  }
  // The holder itself takes no press, so that its mask does not catch the
  // strip's presses for it.
  spGameList->mouseEnabled(false);
  spGameList->addChild(iImageContainer);
  // The mask lies beside the container and not in it, so it stays in place while the strip slides
  // behind it.
  spGameList->addChild(iMask);
  iImageContainer->mask(iMask);

  // 6. to 8.
  BuildStrip();
  // Comes after BuildStrip, which works out the number of pages that the clamping and the dots
  // need.
  ShowPage(0, false);
  // Without games no icon load will ever report, so the body is shown from here.
  if (games.empty()) OnIconArrived();
}

void OMoreGames::LayoutBackground(double W, double H) {
  spBg = OMoreGamesArt::Create(Library(), "bg");
  if (!spBg) spBg = std::make_shared<rt::Sprite>();
  spBg->mouseChildren(false);
  addChildAt(spBg, 0);
  auto fon = childSprite(spBg, "fon");
  // Background art without a "fon" part is stretched whole to the window and gets no border
  // layout.
  if (!fon) {
    spBg->width(W);
    spBg->height(H);
    return;
  }
  // The window's size in background units: 1280x720 at scale 1.2 is about 1066.7x600. Scaled by s
  // again, the background covers the window exactly while the border pieces keep their
  // proportions.
  const double s = windowScale, Wu = W / s, Hu = H / s;
  spBg->scaleX(s);
  spBg->scaleY(s);
  fon->width(Wu);
  fon->height(Hu);
  auto border = childSprite(spBg, "border");
  if (!border) return;
  rt::DisplayObject* pieces[8];
  const char* names[8] = {"top_left",     "top_center",  "top_right",     "left_center",
                          "right_center", "bottom_left", "bottom_center", "bottom_right"};
  for (int i = 0; i < 8; ++i)
    if (!(pieces[i] = border->getChildByName(names[i]).get())) return;  // a border needs all eight
  auto [tl, tc, tr, lc, rc, bl, bc, br] = pieces;
  // The corners are placed first because the edge pieces are measured from them. The extra 2 units
  // make the edges reach into the corners.
  tr->x(Wu - tr->width());
  bl->y(Hu - bl->height());
  br->x(Wu - br->width());
  br->y(Hu - br->height());
  tc->width(tr->x() - tc->x() + 2);
  bc->width(br->x() - bc->x() + 2);
  lc->height(bl->y() - lc->y() + 2);
  rc->height(br->y() - rc->y() + 2);
  rc->x(Wu - rc->width());
  bc->y(Hu - bc->height());
  rc->y(tr->y() + tr->height() - 1);
  lc->y(tl->y() + tl->height() - 1);
}

void OMoreGames::FillBody() {
  if (auto title = std::dynamic_pointer_cast<rt::TextField>(spWindow->getChildByName("tfGameName")))
    title->text(gameName);

  // Created even if the body has no holder for it, since ShowPage uses it without a test.
  spPages = std::make_shared<rt::Sprite>();
  if (auto holder = childSprite(spWindow, "spPages")) holder->addChild(spPages);

  iconLoader = std::make_shared<rt::FileLoader>(rt::FileLoader::Format::Image);
  if (auto holder = childSprite(spWindow, "spGameIcon"))
    LoadInto(iconLoader, holder, kOwnIcon, kIconSize, kIconSize, kIconFailure, false);

  screenLoader = std::make_shared<rt::FileLoader>(rt::FileLoader::Format::Image);
  spGameScreen_ = childSprite(spWindow, "spGameScreen");
  auto* ads = OAdController::instanse();
  // Drawn before BuildStrip runs, which needs to know the featured game to leave it out of a long
  // strip.
  screenGame = ads ? ads->getGameDataRandom() : rt::Value();
  // Without a featured picture the place stays empty and takes no presses.
  if (spGameScreen_ && screenGame.isRecord() && !text(screenGame, "screen").empty()) {
    spGameScreen_->mouseChildren(false);
    handCursor(spGameScreen_, true);
    spGameScreen_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OMoreGames::OnScreenDown);
    spGameScreen_->addEventListener(rt::MouseEvent::MOUSE_UP, this, &OMoreGames::OnScreenUp);
    LoadInto(screenLoader, spGameScreen_, text(screenGame, "screen"), kScreenWidth, kScreenHeight, kScreenFailure,
             false);
  }

  iPlay = std::dynamic_pointer_cast<rt::MovieClip>(spWindow->getChildByName("btnPlay"));
  if (iPlay) {
    // Frame 1 is the button at rest; OnPlayDown switches to frame 2.
    iPlay->gotoAndStop(1);
    iPlay->mouseChildren(false);
    handCursor(iPlay, true);
    iPlay->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OMoreGames::OnPlayDown);
    iPlay->addEventListener(rt::MouseEvent::CLICK, this, &OMoreGames::OnPlayClick);
    if (auto label = std::dynamic_pointer_cast<rt::TextField>(iPlay->getChildByName("tfPlay"))) FitPlayLabel(*label);
  }
}

void OMoreGames::FitPlayLabel(rt::TextField& field) {
  // The label keeps the button's width less a margin and shrinks to fit it.
  const rt::Rectangle face = iPlay->frameBounds(1);
  const double margin = 12;
  field.autoSize(rt::TextField::AutoSize::None);
  field.x(face.x + margin);
  field.width(face.width - 2 * margin);
  field.text(SStrings::getString("strPlay"));
  // The size goes down from 30 in steps of 1 until the text and 5 spare units fit. It stops at 14,
  // even if the text is still wider than the field.
  double size = 30;
  field.size(size);
  while (field.textWidth() + 5 > field.width() && size > 14) field.size(--size);
  field.height(field.textHeight() + 5);
  // Centred with the height set just before, so the two lines keep this order.
  field.y((iPlay->height() - field.height()) / 2);
}

void OMoreGames::LoadInto(const std::shared_ptr<rt::FileLoader>& loader, const std::shared_ptr<rt::Sprite>& holder,
                          const std::string& path, double width, double height, const std::string& failure,
                          bool counts) {
  // The listener lives in the loader, so a strong pointer to the loader would keep it alive for
  // ever; holder and window are weak so that a late completion finds them gone and does nothing.
  std::weak_ptr<rt::Sprite> weakHolder = holder;
  std::weak_ptr<rt::FileLoader> weakLoader = loader;
  // shared_from_this needs a window already owned by a shared_ptr, so loads cannot be started from
  // the constructor.
  auto self = std::static_pointer_cast<OMoreGames>(shared_from_this());
  std::weak_ptr<OMoreGames> weakSelf = self;
  loader->addEventListener(rt::Event::COMPLETE, [weakSelf, weakHolder, weakLoader, width, height, counts](rt::Event&) {
    auto me = weakSelf.lock();
    auto target = weakHolder.lock();
    auto l = weakLoader.lock();
    if (!me || !target || !l || !l->bitmapData()) return;
    auto picture = std::make_shared<rt::Bitmap>(l->bitmapData(), true);
    // The picture is stretched to the given size, whatever its own size is.
    picture->width(width);
    picture->height(height);
    target->addChild(picture);
    // Only the strip's icons count; the game's own icon and the featured picture do not hold up
    // the flattening.
    if (counts) {
      ++me->iconsLoaded;
      me->OnIconArrived();
    }
  });
  // Path and failure text are captured by value, since the references end with this call and the
  // event comes later.
  loader->addEventListener(rt::IOErrorEvent::IO_ERROR, [failure, path](rt::Event&) { OTrace::write(failure + path); });
  loader->load(path);
}

void OMoreGames::BuildStrip() {
  games.clear();
  numberOfPages = 0;
  auto* ads = OAdController::instanse();
  rt::Value order = ads ? ads->getGameListRandom() : rt::Value();
  if (!order.isArray()) return;
  // Records without an icon get no cell. That also drops the blank records which getGameListRandom
  // returns in place of entries of weight 0.
  for (const auto& r : order.array()->items)
    if (!text(r, "icon").empty()) games.push_back(r);
  // The featured game is left out only if the strip still fills a page without it.
  if (screenGame.isRecord() && games.size() > static_cast<size_t>(iPageLength)) {
    const int featured = screenGame.record()->get("id").toInt();
    auto it = std::find_if(games.begin(), games.end(),
                           [&](const rt::Value& r) { return r.record()->get("id").toInt() == featured; });
    if (it != games.end()) games.erase(it);
  }
  // Division rounded up: with 4 games to a page, 9 games give (9 + 3) / 4 = 3 pages.
  numberOfPages = static_cast<int>((games.size() + iPageLength - 1) / iPageLength);
  // Fewer games than a page holds stand in the middle of the strip's place,
  // not at its left end; the strip measures from its own left edge still.
  if (spGameList && games.size() < static_cast<size_t>(iPageLength))
    spGameList->x(spGameList->x() + static_cast<double>(iPageLength - games.size()) * kIconPitch / 2);
  for (size_t k = 0; k < games.size(); ++k) {
    auto cell = OMoreGamesArt::Create(Library(), "iconItem");
    if (!cell) cell = std::make_shared<rt::Sprite>();
    // Cells stand on a fixed pitch, which OnStageUp uses to work out the pressed game from the
    // position alone.
    cell->x(kIconPitch * static_cast<double>(k));
    if (auto caption = std::dynamic_pointer_cast<rt::TextField>(cell->getChildByName("tfGameName"))) {
      caption->text(text(games[k], "small_caption"));
      // A long caption shrinks rather than run into its neighbours.
      while (caption->textWidth() > kIconPitch - 8 && caption->size() > 10) caption->size(caption->size() - 1);
    }
    auto icon = childSprite(cell, "spIcon");
    if (!icon) {
      icon = std::make_shared<rt::Sprite>();
      cell->addChild(icon);
    }
    auto loader = std::make_shared<rt::FileLoader>(rt::FileLoader::Format::Image);
    // LoadInto keeps just a weak pointer in its listener; this list holds the loader and lets Free
    // close it.
    iconLoaders_.push_back(loader);
    LoadInto(loader, icon, text(games[k], "icon"), kIconSize, kIconSize, kIconFailure, true);
    iImageContainer->addChild(cell);
    // Remembered because the cells are gone after Flatten, while OnStageUp still needs their
    // height for its hit test.
    cellHeight_ = std::max(cellHeight_, cell->height());
  }
}

void OMoreGames::OnIconArrived() {
  const double s = windowScale;
  const bool all = iconsLoaded >= games.size();
  // stripMoved_ makes sure that the strip is flattened and moved once.
  if (all && !stripMoved_) {
    if (iImageContainer->numChildren() > 0) Flatten();
    // The strip leaves the body for the window, at the same place on screen,
    // and from now on measures in pixels.
    const double x = spGameList->x() * s + spWindow->x(), y = spGameList->y() * s + spWindow->y();
    addChild(spGameList);
    spGameList->x(x);
    spGameList->y(y);
    // The mask was drawn in body units and has lost the body's scale with the move, so it takes
    // that scale on itself.
    iMask->scaleX(s);
    iMask->scaleY(s);
    stripMoved_ = true;
    // A slide still running aims at a place in body units; it is stopped, and ShowPage puts the
    // strip at the page's place in pixels.
    if (tween) tween->kill();
    ShowPage(iCurrentPage, false);
  }
  spWindow->scaleX(s);
  spWindow->scaleY(s);
  spWindow->visible(true);
}

void OMoreGames::Flatten() {
  const double s = windowScale;
  // The mask comes off for the drawing, so that the pages outside it are drawn into the bitmap
  // too.
  iImageContainer->mask(nullptr);
  const rt::Rectangle b = iImageContainer->getBounds(iImageContainer.get());
  const int width = static_cast<int>(std::ceil((b.x + b.width) * s)) + 3 * static_cast<int>(kIconPitch) + 20;
  const int height = static_cast<int>(std::ceil((b.y + b.height) * s)) + 2 * static_cast<int>(filterY);
  iBmData = rt::BitmapData::create(width, height, true, 0);
  // Scales the cells to screen size and shifts them by the margins, which leaves room for what
  // sticks out to the left or above. Placing the bitmap at minus the margins cancels the shift, so
  // the first cell still starts at 0.
  rt::Matrix m(s, 0, 0, s, filterX, filterY);
  iBmData->draw(*iImageContainer, m);
  // The cells can go once they are drawn: presses are resolved from `games` and the pitch, not
  // from the cells.
  iImageContainer->removeChildren();
  auto picture = std::make_shared<rt::Bitmap>(iBmData, true);
  picture->x(-filterX);
  picture->y(-filterY);
  iImageContainer->addChild(picture);
  iImageContainer->mask(iMask);
}

void OMoreGames::ShowPage(unsigned page, bool animated) {
  // A swipe past the last page lands on the last page. The guard keeps numberOfPages - 1 from
  // turning into a huge unsigned number when there are no pages.
  if (numberOfPages > 0) page = std::min<unsigned>(page, static_cast<unsigned>(numberOfPages - 1));
  iCurrentPage = page;
  double target = -kPageWidth * page;
  // In pixels the strip rests on a whole pixel: a target of -416.25 becomes -416.
  if (stripMoved_) target = std::trunc(target * windowScale);
  // The old slide must stop first, or two of them would move the strip at once.
  if (tween) {
    tween->kill();
    tween.reset();
  }
  if (animated) {
    tween = rt::TimeTween::to(rt::TweenProperty::of(iImageContainer, "x"), target, kSlideSeconds,
                              rt::easing::Regular::easeOut);
  } else {
    iImageContainer->x(target);
  }
  // The dots are rebuilt on each call, which is how the active one moves.
  spPages->removeChildren();
  for (int i = 0; i < numberOfPages; ++i) {
    auto dot = OMoreGamesArt::Create(Library(), static_cast<unsigned>(i) == page ? "pageDotActive" : "pageDot");
    if (!dot) continue;
    dot->x(kDotPitch * i);
    spPages->addChild(dot);
  }
  // Set after the dots are added, because their number decides the width that is centred on the
  // holder's origin.
  spPages->x(-spPages->width() / 2);
  spPages->visible(numberOfPages >= 2);
}

void OMoreGames::OnStripDown(rt::MouseEvent& e) {
  // Cells of other pages lie outside the mask, unseen: they take no press.
  if (!iMask->hitTestPoint(e.stageX, e.stageY)) return;
  // A press during a slide catches the strip where it is.
  if (tween) {
    tween->kill();
    tween.reset();
  }
  rt::Point p = iImageContainer->parent()->globalToLocal({e.stageX, e.stageY});
  // Keeping the distance from pointer to strip stops it from jumping under the finger: pressed at
  // 150 with the strip at -400, the offset is 550, and a move to 130 puts the strip at -420.
  pressOffset_ = p.x - iImageContainer->x();
  lastX = iImageContainer->x();
  dragging_ = true;
  // Movement and release are listened for on the stage, so a drag goes on when the pointer leaves
  // the strip.
  if (auto ks = keyStage_.lock()) {
    ks->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &OMoreGames::OnStageMove);
    ks->addEventListener(rt::MouseEvent::MOUSE_UP, this, &OMoreGames::OnStageUp);
  }
}

void OMoreGames::OnStageMove(rt::MouseEvent& e) {
  if (!dragging_) return;
  rt::Point p = iImageContainer->parent()->globalToLocal({e.stageX, e.stageY});
  // Pulled right by at most half the mask; no limit to the left.
  iImageContainer->x(std::min(p.x - pressOffset_, iMask->width() / 2));
}

void OMoreGames::OnStageUp(rt::MouseEvent& e) {
  if (auto ks = keyStage_.lock()) {
    ks->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &OMoreGames::OnStageMove);
    ks->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &OMoreGames::OnStageUp);
  }
  if (!dragging_) return;
  // Takes in the release point itself. It must run while dragging_ is still true, or OnStageMove
  // would return at once.
  OnStageMove(e);
  dragging_ = false;
  const double unit = stripMoved_ ? 1.0 : windowScale;  // screen pixels per container unit
  // Positive when the strip was pulled to the left, which means the next page.
  const double d = (lastX - iImageContainer->x()) * unit;
  unsigned page = iCurrentPage;
  // A longer pull turns one page however far it went; anything up to iSensitivity counts as a
  // press on a game.
  if (std::abs(d) > iSensitivity) {
    if (d > 0)
      ++page;
    else if (page > 0)
      --page;
  } else {
    // The point is local to the container, so the pages scrolled past are already part of x. After
    // the move it is in pixels and is divided by the scale: 500 at scale 1.5 is 333.3, and with a
    // pitch of 150 that is slot 2, reported as position 3.
    rt::Point local = iImageContainer->globalToLocal({e.stageX, e.stageY});
    const double toUnits = stripMoved_ ? 1.0 / windowScale : 1.0;
    const double x = local.x * toUnits, y = local.y * toUnits;
    const double slot = std::floor(x / kIconPitch);
    if (slot >= 0 && slot < static_cast<double>(games.size()) && y >= 0 && y <= cellHeight_)
      OpenEntry(games[static_cast<size_t>(slot)], static_cast<int>(slot) + 1);
  }
  // Called for a mere press as well, so a strip pulled a little slides back to its page.
  ShowPage(page, true);
}

void OMoreGames::OnScreenDown(rt::MouseEvent& e) { iPoint = {e.stageX, e.stageY}; }

void OMoreGames::OnScreenUp(rt::MouseEvent& e) {
  // A press counts only if the pointer stayed within iSensitivity on both axes. Position 0 stands
  // for the featured game, as the strip's positions start at 1.
  if (std::abs(e.stageX - iPoint.x) < iSensitivity && std::abs(e.stageY - iPoint.y) < iSensitivity)
    OpenEntry(screenGame, 0);
}

void OMoreGames::OpenEntry(const rt::Value& record, int position) {
  if (!record.isRecord()) return;
  // Counted before the link is opened, so a link that fails to open is counted too.
  OStatisticSystem::clickBannerInMoregames(record.record()->get("gameId").toInt(), position);
  std::string why;
  const std::string url = text(record, "url");
  if (!rt::DesktopServices::current().openLink(url, &why))
    OTrace::write("[OWMoreGames] ERROR: link not opened: " + url + " (" + why + ")");
}

void OMoreGames::OnPlayDown(rt::MouseEvent&) {
  if (iPlay) iPlay->gotoAndStop(2);
}

void OMoreGames::OnPlayClick(rt::MouseEvent&) { Hide(); }
void OMoreGames::OnCloseClick(rt::MouseEvent&) { Hide(); }

void OMoreGames::OnKeyDown(rt::KeyboardEvent& e) {
  if (rt::Keyboard::isBack(e.keyCode)) Hide();
}

// The support system hides the window it holds; its frame poll then frees it.
// A window of no support system hides itself the same way: no animators, so
// it leaves the screen at once.
void OMoreGames::Hide() {
  if (OSupportSystem::moreGamesWindow().get() == this) {
    OSupportSystem::hideMoreGames();
  } else {
    prVisible(false);
  }
}

// Members may still be null, since Build returns early without a stage; hence the tests before
// they are used.
void OMoreGames::Free() {
  // The stage may outlive the window, so its listeners go first, including those of a drag that
  // has not ended.
  if (auto ks = keyStage_.lock()) {
    ks->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &OMoreGames::OnKeyDown);
    ks->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &OMoreGames::OnStageMove);
    ks->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &OMoreGames::OnStageUp);
    keyStage_.reset();
  }
  for (const auto& l : {iconLoader, screenLoader}) {
    if (!l) continue;
    // The load is stopped before its listeners are dropped, as in the loop below.
    l->close();
    forget(l);
  }
  for (const auto& l : iconLoaders_) {
    l->close();
    forget(l);
  }
  iconLoaders_.clear();
  for (const auto& o :
       std::initializer_list<std::shared_ptr<rt::DisplayObject>>{spGameScreen_, iPlay, iCancel, iImageContainer})
    handCursor(o, false);
  forget(spGameScreen_);
  forget(iPlay);
  forget(iCancel);
  forget(iImageContainer);
  if (iImageContainer) {
    iImageContainer->mask(nullptr);
    iImageContainer->removeChildren();
  }
  // A slide left running would go on moving a container that the window has given up.
  if (tween) tween->kill();
  tween.reset();
  removeChildren();
  spWindow.reset();
  iCancel.reset();
  spBg.reset();
  iPlay.reset();
  iBmData.reset();
  spGameScreen_.reset();
  iImageContainer.reset();
  spPages.reset();
  iMask.reset();
  spGameList.reset();
  iconLoader.reset();
  screenLoader.reset();
  screenGame = rt::Value();
  games.clear();
  iconsLoaded = 0;
  iCurrentPage = 0;
  numberOfPages = 0;
  stripMoved_ = false;
  dragging_ = false;
  // BuildStrip only ever raises this height, so it has to start from 0 again.
  cellHeight_ = 0;
  OWindow::Free();
}
