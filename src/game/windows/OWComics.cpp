/*
 * Plays the story from a stack of page bitmaps. LayPages settles one scale and place for them,
 * DrawPageBitmap fills them one by one, and nextFrame, reached from the timer and from clicks,
 * fades from one to the next or hides the window after the last. pagesDrawn counts the filled
 * bitmaps from the front and currentFrame names the page shown, so nextFrame draws ahead when the
 * frame listener has not got there yet. The static Prepare methods leave ready bitmaps in the
 * host's notes, which createComics and addNameGame take when they match.
 */
#include "game/windows/OWComics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/OGlobal.h"
#include "engine/utils/OSound.h"
#include "game/GameHost.h"
#include "runtime/core/TimerEvent.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Matrix.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEvent.h"

void OWComics::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iYes", iYes);
}

void OWComics::Init() {
  currentFrame = 0;
  playMusic();
  const rt::Rectangle r = host_->RectGame();
  graphics().clear();
  graphics().beginFill(kFill);
  graphics().drawRect(r.x, r.y, r.width, r.height);
  graphics().endFill();
  comicsLayer = std::make_shared<rt::Sprite>();
  nameGameLayer = std::make_shared<rt::Sprite>();
  titleOnPage = std::make_shared<rt::Sprite>();
  // The title lies over the first page; a tap through it still turns the page.
  titleOnPage->mouseEnabled(false);
  titleOnPage->mouseChildren(false);
  titleOnPage->addChild(nameGameLayer);
  // Has to run before addNameGame, which places the title with the pageScale, pageX and pageY
  // worked out here.
  createComics();
  addChild(comicsLayer);
  addChild(titleOnPage);
  OWindow::Init();
  // Fires once; nextFrame resets and restarts it at each turn, so a tap gives the next page its
  // full time.
  timeOutId = std::make_shared<rt::Timer>(timeNextFrame, 1);
  timeOutId->addEventListener(rt::TimerEvent::TIMER, this, &OWComics::OnPageTimer);
  Own(timeOutId);
  timeOutId->start();
  addNameGame();
}

void OWComics::playMusic() {
  OSound::StopMusic();
  OSound::PlayListClear();
  OSound::PlayListAdd("ComicsMusic.mp3");
  OSound::PlayMusic();
  host_->Notes().comicsMusicPlayed = true;
}

void OWComics::restoreMenuMusic(NavigationHost& host) {
  bool& comicsMusicPlayed = host.Notes().comicsMusicPlayed;
  // The note is set by playMusic and cleared below, so a second call leaves the music that is
  // playing alone.
  if (!comicsMusicPlayed) return;
  OSound::StopMusic();
  OSound::PlayListClear();
  OSound::PlayListAdd("music.mp3");
  OSound::PlayMusic();
  comicsMusicPlayed = false;
}

OWComics::PageLayout OWComics::LayPages(GameHost& host, rt::MovieClip& comics) {
  PageLayout layout;
  // Brings the clip to the design height of 600 units: at a Scale of 2 a clip 800 high gets k =
  // 1.5.
  const double k = 600 * OGlobal::Scale() / comics.height();
  comics.scaleX(k);
  comics.scaleY(k);
  const int width = static_cast<int>(std::ceil(comics.width()));
  const int height = static_cast<int>(std::ceil(comics.height()));
  // A bitmap of the measured size takes the fits first; each page is then
  // drawn straight at the size and place it would have after them, so that
  // every frame of the story blits its pages instead of scaling them.
  auto sizing = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(width, height, true, 0), true);
  host.Fitted(GameHost::Fit::BGDisplayObject, sizing);
  fitToScreen(host, *sizing);
  // The width and height were measured with k already applied, so the art's drawing scale is k
  // times this fit: 1.5 and 0.8 give 1.2, while a measured width of 1000 becomes 800.
  const double fit = sizing->scaleX();
  layout.scale = k * fit;
  layout.width = std::max(1, static_cast<int>(std::lround(width * fit)));
  layout.height = std::max(1, static_cast<int>(std::lround(height * fit)));
  layout.x = sizing->x();
  layout.y = sizing->y();
  return layout;
}

std::shared_ptr<rt::BitmapData> OWComics::DrawPageBitmap(GameHost& host, int page, const PageLayout& layout) {
  auto clip = host.CreateClip("Comics");
  if (!clip) return nullptr;
  // Pages count from 0 and clip frames from 1.
  clip->gotoAndStop(page + 1);
  auto data = std::make_shared<rt::BitmapData>(layout.width, layout.height, false, 0xFFFFFFFF);
  data->draw(*clip, rt::Matrix(layout.scale, 0, 0, layout.scale, 0, 0));
  return data;
}

void OWComics::PrepareFirstPage(GameHost& host) {
  auto comics = host.CreateClip("Comics");
  // Without the clip, or with a height of 0, nothing is prepared, since LayPages divides by the
  // height.
  if (!comics || comics->height() <= 0) return;
  const PageLayout layout = LayPages(host, *comics);
  ComicsOpening& prepared = host.Notes().comicsOpening;
  prepared.pageScale = layout.scale;
  prepared.firstPage = DrawPageBitmap(host, 0, layout);
}

void OWComics::PrepareTitle(GameHost& host) {
  auto comics = host.CreateClip("Comics");
  if (!comics || comics->height() <= 0) return;
  ComicsOpening& prepared = host.Notes().comicsOpening;
  prepared.titleScale = LayPages(host, *comics).scale;
  prepared.title = DrawTitle(host, prepared.titleScale);
}

void OWComics::createComics() {
  frames.clear();
  comics = host_->CreateClip("Comics");
  if (!comics || comics->height() <= 0) return;
  const PageLayout layout = LayPages(*host_, *comics);
  pageScale = layout.scale;
  pageWidth = layout.width;
  pageHeight = layout.height;
  pageX = layout.x;
  pageY = layout.y;
  pagesDrawn = 0;
  // A page gets its screen-sized bitmap when it is drawn: making them all
  // at once would cost the opening frame tens of milliseconds.
  for (int f = 1; f <= comics->totalFrames(); ++f) {
    auto bitmap = std::make_shared<rt::Bitmap>(nullptr, true);
    bitmap->x(layout.x);
    bitmap->y(layout.y);
    // Hidden until nextFrame shows it. Added in this order, each page lies over the ones before
    // it, so a page fading in covers the one fading out.
    bitmap->visible(false);
    comicsLayer->addChild(bitmap);
    frames.push_back(bitmap);
  }
  if (!frames.empty()) frames[0]->visible(true);
  const ComicsOpening& prepared = host_->Notes().comicsOpening;
  const auto& first = prepared.firstPage;
  // Comparing the scales for exact equality works because both come from LayPages; if the screen
  // has changed the scale or size since, the page is drawn anew.
  if (!frames.empty() && first && prepared.pageScale == pageScale && first->width() == pageWidth &&
      first->height() == pageHeight) {
    frames[0]->bitmapData(first);
    pagesDrawn = 1;
  } else {
    DrawPage();
  }
  if (pagesDrawn < frames.size()) addEventListener(rt::Event::ENTER_FRAME, this, &OWComics::OnDrawFrame);
  comicsLayer->addEventListener(rt::MouseEvent::CLICK, this, &OWComics::OnPageClick);
}

bool OWComics::DrawPage() {
  if (pagesDrawn >= frames.size() || !comics) return false;
  auto data = DrawPageBitmap(*host_, static_cast<int>(pagesDrawn), {pageScale, 0, 0, pageWidth, pageHeight});
  // pagesDrawn stays put on failure, and the false ends both the frame listener and the loop in
  // nextFrame.
  if (!data) return false;
  frames[pagesDrawn]->bitmapData(std::move(data));
  ++pagesDrawn;
  return true;
}

void OWComics::OnDrawFrame(rt::Event&) {
  if (!DrawPage() || pagesDrawn >= frames.size())
    removeEventListener(rt::Event::ENTER_FRAME, this, &OWComics::OnDrawFrame);
}

void OWComics::fitToScreen(GameHost& host, rt::DisplayObject& page) {
  // A page fitted to the frame's height is wider than a 4:3 screen, and its
  // outer panels would be cut: such a page shrinks to the screen's width and
  // stands centred on the frame, the fill showing above and below.
  // It also ends above the Skip text, shrinking further where it must.
  const double s = OGlobal::Scale();
  const double shown = host.RectGame().width, room = kPagesBottom * s;
  if (page.width() <= 0 || page.height() <= 0) return;
  // The smallest ratio wins and never enlarges. With s = 1, a page of 900 by 600 on a screen 800
  // wide gives min(1, 0.889, 0.877): it becomes 789 by 526, at x 5.5 and y 0.
  const double f = std::min({1.0, shown / page.width(), room / page.height()});
  if (f >= 1) return;
  page.scaleX(page.scaleX() * f);
  page.scaleY(page.scaleY() * f);
  page.x((800 * s - page.width()) / 2);
  page.y(std::min((600 * s - page.height()) / 2, room - page.height()));
}

std::shared_ptr<rt::BitmapData> OWComics::DrawTitle(GameHost& host, double s) {
  auto art = host.CreateAsset("NameGame");
  if (!art) return nullptr;
  const rt::Rectangle box = art->getBounds(art.get());
  // Measures from the art's origin, not from its left edge, since the matrix below only scales:
  // bounds at x 10 with width 200 and s 0.5 need 105 pixels.
  const int w = std::max(1, static_cast<int>(std::ceil((box.x + box.width) * s)));
  const int h = std::max(1, static_cast<int>(std::ceil((box.y + box.height) * s)));
  auto data = std::make_shared<rt::BitmapData>(w, h, true, 0);
  data->draw(*art, rt::Matrix(s, 0, 0, s, 0, 0));
  return data;
}

void OWComics::addNameGame() {
  // At the pages' scale and on the first page's big panel, so that it
  // stays inside that panel's frame at every screen shape.
  const double s = pageScale;
  const ComicsOpening& prepared = host_->Notes().comicsOpening;
  auto data = prepared.title && prepared.titleScale == s ? prepared.title : DrawTitle(*host_, s);
  if (!data) return;
  auto bitmap = std::make_shared<rt::Bitmap>(data, true);
  bitmap->x(std::round(pageX + kTitleX * s));
  bitmap->y(std::round(pageY + kTitleY * s));
  nameGame = bitmap;
  nameGameLayer->addChild(bitmap);
  // The fade runs on nameGameLayer, not on titleOnPage: nextFrame fades the parent, and the two
  // alphas multiply, so a page turned midway does not fight this tween.
  tweenAlpha = std::make_shared<rt::Tween>(rt::TweenProperty::of(nameGameLayer, "alpha"),
                                           rt::easing::Regular::easeInOut, 0, 1, kTitleInFrames);
  tweenAlpha->addEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWComics::TitleShown);
}

void OWComics::TitleShown(rt::Event&) {
  tweenAlpha->removeEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWComics::TitleShown);
  tweenAlpha = std::make_shared<rt::Tween>(rt::TweenProperty::of(nameGameLayer, "alpha"),
                                           rt::easing::Regular::easeInOut, 1, 0, kTitleOutFrames);
}

bool OWComics::Fading() const {
  for (const auto& fade : fades_)
    if (fade && fade->active()) return true;
  return false;
}

void OWComics::KillFades() {
  for (const auto& fade : fades_)
    if (fade) fade->kill();
  fades_.clear();
}

void OWComics::nextFrame() {
  // A turn during a cross-fade is dropped before the timer is touched, so the running page time
  // goes on.
  if (Fading()) return;
  if (timeOutId) timeOutId->reset();
  // With 5 pages, currentFrame 3 still turns to the last page and 4 closes the window; with no
  // pages at all the first call closes it.
  if (currentFrame + 2 > static_cast<int>(frames.size())) {
    prVisible(false);
    return;
  }
  KillFades();
  // The page coming in needs its bitmap now: on page 0 with one drawn, 1 <= 1 draws the second and
  // the loop stops at 2. A failed draw ends the loop too, and the page then fades in empty.
  while (pagesDrawn <= static_cast<size_t>(currentFrame) + 1 && DrawPage()) {
  }
  const auto& shown = frames[static_cast<size_t>(currentFrame)];
  const auto& next = frames[static_cast<size_t>(currentFrame) + 1];
  shown->visible(true);
  next->visible(true);
  fades_.push_back(rt::TimeTween::to(rt::TweenProperty::of(shown, "alpha"), 0, kFadeSeconds));
  fades_.push_back(std::make_shared<rt::TimeTween>(rt::TweenProperty::of(next, "alpha"), 0, 1, kFadeSeconds));
  // The title belongs to the first page and leaves with it.
  if (currentFrame == 0 && titleOnPage)
    fades_.push_back(rt::TimeTween::to(rt::TweenProperty::of(titleOnPage, "alpha"), 0, kFadeSeconds));
  if (timeOutId) timeOutId->start();
  ++currentFrame;
}

void OWComics::OnPageTimer(rt::Event&) { nextFrame(); }
void OWComics::OnPageClick(rt::MouseEvent&) { nextFrame(); }

void OWComics::OnPress(rt::Event* event, const rt::Value& object) {
  if (!Is(object, iYes)) return;
  host_->ButtonClickEvent("history_skip");
  prVisible(false);
}

void OWComics::Free() {
  // Listeners go before the objects they hang on are released, so no click, frame, tween or timer
  // event reaches a window being taken down.
  if (comicsLayer) comicsLayer->removeEventListener(rt::MouseEvent::CLICK, this, &OWComics::OnPageClick);
  removeEventListener(rt::Event::ENTER_FRAME, this, &OWComics::OnDrawFrame);
  if (tweenAlpha) tweenAlpha->removeEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWComics::TitleShown);
  tweenAlpha.reset();
  KillFades();
  if (timeOutId) timeOutId->removeEventListener(rt::TimerEvent::TIMER, this, &OWComics::OnPageTimer);
  timeOutId.reset();
  OWindow::Free();
  for (const auto& page : frames)
    if (page && page->bitmapData()) page->bitmapData()->dispose();
  frames.clear();
  comics.reset();
  nameGame.reset();
  titleOnPage.reset();
}
