#include "game/windows/OWMenu.h"

#include <random>

#include "engine/ad/OSupportSystem.h"
#include "engine/core/OGlobal.h"
#include "engine/utils/OSound.h"
#include "game/achievements/Achievements.h"
#include "game/util/ClipCache.h"
#include "game/util/SBitmapConvert.h"
#include "game/util/Share.h"
#include "game/windows/OWComics.h"
#include "game/GameHost.h"
#include "runtime/core/TimerEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEvent.h"

namespace {

// The menu's clips: the member, its size against the design frame's scale,
// and whether it has all its frames even with the cache flag off.
struct MenuClip {
  const char* member;
  double scale;
  bool always;
};
constexpr MenuClip kCatCatch{"CatCatch", 0.7, false}, kCatNya{"CatNya", 0.7, false},
    kMouseBored{"MouseBored", 0.6, false}, kDragMouse{"DragMouse", 0.6, true};

ClipCache::Make Maker(const std::shared_ptr<GameHost>& host, const char* member) {
  return [host, member] { return host->CreateClip(member); };
}
int FramesOf(GameHost& host, const MenuClip& c) { return c.always || host.CacheEnabled() ? -1 : 1; }

// The frames of a clip drawn at the scale it is shown at; only the first
// unless it has them all. Drawn once for the run.
std::shared_ptr<const SBitmapConvert> Frames(const std::shared_ptr<GameHost>& host, const MenuClip& c) {
  return ClipCache::Get(c.member, c.scale * OGlobal::Scale(), FramesOf(*host, c), Maker(host, c.member));
}

// The host's note menuRandom when a test pins it, else a uniform generator.
double Random01(NavigationHost& host) {
  if (const auto& random = host.Notes().menuRandom) return random();
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
}

}  // namespace

void OWMenu::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iPlay", iPlay);
  table.bind("iOptions", iOptions);
  table.bind("iMoreGames", iMoreGames);
  table.bind("iSendTwitter", iSendTwitter);
  table.bind("iSendFaceBook", iSendFaceBook);
  table.bind("iGoogleGame", iGoogleGame);
}

void OWMenu::Constructed() {
  OWindow::Constructed();
  addEventListener(rt::MouseEvent::CLICK, this, &OWMenu::OnClick);
  host_->ShowBottomBanner();
  host_->AdVisible(true);
}

void OWMenu::prVisible(bool v) {
  OWindow::prVisible(v);
  host_->AdVisible(v);
}

void OWMenu::prActive(bool v) {
  OWindow::prActive(v);
  host_->AdVisible(v);
}

void OWMenu::Init() {
  auto background = host_->CreateAsset("Universal_BG");
  if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(background))
    if (auto panel = host_->CreateAsset("OWMenuPanel")) holder->addChild(panel);
  bg = host_->Fitted(GameHost::Fit::BG, background);
  if (bg) addChild(bg);
  catLayer = std::make_shared<rt::Sprite>();
  addChild(catLayer);
  OWindow::Init();
  addCat();
  addBoredMouse();
  if (host_->CacheEnabled()) {
    addDragMouse();
    After(static_cast<int>(timeDragMouse * Random01(*host_)), &OWMenu::StartRun);
  }
  host_->Achieved().authenticateLocalUser();
  OWComics::restoreMenuMusic(*host_);

  const double s = OGlobal::Scale();
  const double m = host_->LeftFreeSpace();
  // Into the wide-screen margins; positions are logical, the margin terms pixels.
  if (iSendTwitter) iSendTwitter->prX(-(m / 2));
  if (iSendFaceBook) {
    iSendFaceBook->prX(800 - iSendFaceBook->prWidth() + m / 2 / s);
    iSendFaceBook->prActive(false);
    After(kFacebookDelay, &OWMenu::EnableFacebook);
  }
}

void OWMenu::WantClips(const std::shared_ptr<GameHost>& host) {
  for (const MenuClip& c : {kCatCatch, kCatNya, kMouseBored, kDragMouse})
    ClipCache::Want(c.member, c.scale * OGlobal::Scale(), FramesOf(*host, c), Maker(host, c.member));
}

void OWMenu::addCat() {
  const double s = OGlobal::Scale();
  const double m = host_->LeftFreeSpace();
  // Each plays once through per play and stops at its wrap.
  cat = SMovieBitmap::create(Frames(host_, kCatCatch), 10 * s - m, 214 * s, 0, false, nullptr, 0.5,
                             [this] { cat->stop(); });
  cat->addSoundPlayedOnFrame(host_->Sound("CatCatchSound"), 0);
  cat->stop();
  catNya = SMovieBitmap::create(Frames(host_, kCatNya), 10 * s - m, 249 * s, 0, false, nullptr, 0.5, [this] {
    cat->visible(true);
    catNya->visible(false);
    catNya->stop();
  });
  catNya->addSoundPlayedOnFrame(host_->Sound("CatJouful"), 0);
  catNya->stop();
  catNya->visible(false);
  catLayer->addChild(cat);
  catLayer->addChild(catNya);
  catLayer->addEventListener(rt::MouseEvent::CLICK, this, &OWMenu::onClickCat);
}

void OWMenu::addBoredMouse() {
  const double s = OGlobal::Scale();
  const double m = host_->LeftFreeSpace();
  // The mouse sits on its cheese just right of the column, however wide a
  // language makes the column's buttons.
  const double x = iPlay ? iPlay->prX() + iPlay->prWidth() + 28 : 558;
  mouseBored = SMovieBitmap::create(Frames(host_, kMouseBored), x * s + m, 168 * s, 0, false, nullptr, 0.4);
  addChild(mouseBored);
}

void OWMenu::addDragMouse() {
  const double s = OGlobal::Scale();
  dragItems = std::make_shared<rt::Sprite>();
  if (auto food = host_->CreateAsset("DragItems")) dragItems->addChild(food);
  dragItems->scaleX(0.8 * s);
  dragItems->scaleY(0.8 * s);
  dragItems->y(75 * s);
  dragItems->visible(false);
  dragItems->mouseEnabled(false);
  dragItems->mouseChildren(false);
  addChild(dragItems);
  dragMouse = SMovieBitmap::create(Frames(host_, kDragMouse), 0, 75 * s, 0, false, nullptr, 0.4);
  dragMouse->stop();
  dragMouse->visible(false);
  addChild(dragMouse);
}

void OWMenu::After(int ms, void (OWMenu::*then)(rt::Event&)) {
  auto timer = std::make_shared<rt::Timer>(ms, 1);
  timer->addEventListener(rt::TimerEvent::TIMER, this, then);
  Own(timer);
  timeOutIds.push_back(timer);
  timer->start();
}

void OWMenu::EnableFacebook(rt::Event&) {
  if (iSendFaceBook) iSendFaceBook->prActive(true);
}

void OWMenu::StopDrag() {
  for (auto* tween : {tweenitemsX.get(), tweenMouseX.get()})
    if (tween) tween->stop();
  if (tweenitemsX) tweenitemsX->removeEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWMenu::onMouseDragComplete);
}

void OWMenu::startAnimationDrag() {
  if (!dragItems || !dragMouse) return;
  StopDrag();
  const double s = OGlobal::Scale();
  const double m = host_->LeftFreeSpace();
  catNotPlayedYet = true;
  dragItems->visible(true);
  dragMouse->visible(true);
  dragMouse->play();
  tweenitemsX = std::make_shared<rt::Tween>(rt::TweenProperty::of(dragItems, "x"), rt::easing::Regular::easeInOut,
                                            -300 * s - m, 840 * s + m, kDragFrames);
  tweenMouseX = std::make_shared<rt::Tween>(rt::TweenProperty::of(dragMouse, "x"), rt::easing::Regular::easeInOut,
                                            -120 * s - m, 1020 * s + m, kDragFrames);
  tweenitemsX->addEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWMenu::onMouseDragComplete);
}

void OWMenu::onMouseDragComplete(rt::Event&) {
  dragMouse->stop();
  StopDrag();
  dragItems->visible(false);
  dragMouse->visible(false);
  After(timeDragMouse, &OWMenu::StartRun);
}

void OWMenu::OnEnterFrame(rt::Event& event) {
  OWindow::OnEnterFrame(event);
  if (catNotPlayedYet && dragItems && cat && dragItems->x() > cat->x()) {
    catNotPlayedYet = false;
    cat->play();
  }
}

void OWMenu::onClickCat(rt::MouseEvent&) {
  host_->Analytics("animation_tap", rt::makeRecord({{"animation", "cat_menu"}}));
  if (!host_->CacheEnabled() || !cat || !catNya) return;
  if (cat->played || catNya->played) return;
  cat->visible(false);
  catNya->visible(true);
  catNya->play();
}

void OWMenu::OnClick(rt::MouseEvent& event) {
  auto on = [&](const auto& field) { return GameHost::ClickedOn(event, field.get()); };
  if (on(iPlay)) {
    host_->MenuButtonClicked(GameHost::MenuButton::Play);
    host_->Push(WindowIds::miSelectPack);
    prVisible(false);
  } else if (on(iOptions)) {
    host_->MenuButtonClicked(GameHost::MenuButton::Options);
    host_->Push(WindowIds::miOptions);
    prVisible(false);
  } else if (on(iMoreGames)) {
    host_->MenuButtonClicked(GameHost::MenuButton::MoreGames);
    OSupportSystem::showMoreGames();
  } else if (on(iGoogleGame)) {
    host_->Achieved().showAchivments();
  } else if (on(iSendTwitter)) {
    Share::SendByTwitter();
  } else if (on(iSendFaceBook)) {
    Share::SendByFacebook();
  }
}

void OWMenu::Free() {
  OWindow::Free();
  for (const auto& timer : timeOutIds) timer->stop();
  timeOutIds.clear();
  for (const auto& clip : {cat, catNya, mouseBored, dragMouse})
    if (clip) clip->Free();
  StopDrag();
  tweenitemsX.reset();
  tweenMouseX.reset();
  if (catLayer) catLayer->removeEventListener(rt::MouseEvent::CLICK, this, &OWMenu::onClickCat);
  removeEventListener(rt::MouseEvent::CLICK, this, &OWMenu::OnClick);
}
