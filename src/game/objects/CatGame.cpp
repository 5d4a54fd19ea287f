/*
 * Draws the game's cat as a sprite with one clip per mood, of which the mood methods show one at a
 * time. Five clips are static and shared by the cats, built whole by createCats or in slices by
 * prepareCats; the gaping clip is made for one cat, because the food is drawn into its mouth. Each
 * mood change goes through hideAll, which puts the clips under this cat, hides and stops them.
 * With the host's cache off, the watching clip stands in for the other moods. free ends one cat,
 * removeCats the shared clips.
 */
#include "game/objects/CatGame.h"

#include <algorithm>
#include <limits>

#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticSystem.h"
#include "game/GameHost.h"
#include "game/effects/PictureClass.h"
#include "game/util/ClipCache.h"
#include "game/util/SBitmapConvert.h"
#include "game/util/SConfigLoader.h"
#include "runtime/assets/Library.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr double kClipSpeed = 0.4;
// The mouth of the gaping cat is drawn for food 85 units wide.
constexpr double kFoodWidth = 85;
constexpr double kFoodScale = 0.7;
constexpr int kGapeSoundCycle = 5;

std::shared_ptr<rt::DisplayObject> Art(const std::string& name) { return rt::Library::instance().create("game", name); }

// Each shared clip once, whichever names point at it.
std::vector<std::shared_ptr<SMovieBitmap>*> SharedSlots() {
  return {&CatGame::catAngry, &CatGame::catCrying, &CatGame::catWatch, &CatGame::catEat, &CatGame::catJouful};
}

}  // namespace

std::shared_ptr<CatGame> CatGame::create(rt::Value eatItem, std::shared_ptr<GameHost> host) {
  auto cat = std::make_shared<CatGame>(Key{}, std::move(eatItem), std::move(host));
  for (const auto& clip : cat->items()) cat->addChild(clip);
  cat->addEventListener(rt::MouseEvent::CLICK, cat.get(), &CatGame::onTap);
  return cat;
}

CatGame::CatGame(Key, rt::Value item, std::shared_ptr<GameHost> host)
    : eatItem(std::move(item)), host_(std::move(host)) {}

// The angry timer's listener holds a bare pointer to this cat, so the timer has to be stopped
// before the cat goes.
CatGame::~CatGame() { cancelAngry(); }

// A missing file or node, or a value std::stoi rejects, gives 5; a node without the attribute also
// reads as 5.
int CatGame::gapeSoundCycle() {
  const rt::XmlNode params = SConfigLoader::getXMLFile("gameParams.xml");
  const rt::XmlNode count = params ? params.child("countCatGapeSound") : rt::XmlNode();
  if (!count) return kGapeSoundCycle;
  try {
    return std::stoi(count.attributeOr("value", "5"));
  } catch (const std::exception&) {
    return kGapeSoundCycle;
  }
}

std::shared_ptr<rt::MovieClip> CatGame::scaledClip(std::shared_ptr<rt::DisplayObject> picture) {
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(picture);
  // A still picture becomes a clip of one frame, so that the conversion to bitmaps can treat both
  // alike; null stays null.
  if (!clip && picture) clip = std::make_shared<rt::MovieClip>(std::vector<rt::MovieClip::Frame>{{picture}});
  if (clip) {
    clip->scaleX(OGlobal::Scale() * scale);
    clip->scaleY(OGlobal::Scale() * scale);
  }
  return clip;
}

std::shared_ptr<SMovieBitmap> CatGame::player(std::shared_ptr<const SBitmapConvert> frames) {
  return SMovieBitmap::create(std::move(frames), 0, 0, 0, false, nullptr, kClipSpeed);
}

std::shared_ptr<SMovieBitmap> CatGame::createBitmapMC(std::shared_ptr<rt::DisplayObject> picture) {
  return player(std::make_shared<const SBitmapConvert>(scaledClip(std::move(picture)), 1, -1));
}

std::shared_ptr<rt::MovieClip> CatGame::gapeClip(const rt::Value& eatItem) {
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(Art("CatGape"));
  if (clip) {
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      for (const auto& part : clip->frameChildren(f)) {
        auto sausage = std::dynamic_pointer_cast<rt::Sprite>(part);
        if (!sausage || sausage->name() != "sausage") continue;
        // The stand-in drawn in the mouth marks where the food goes: centred on it.
        const rt::Rectangle mouth = sausage->getBounds(sausage.get());
        auto food = PictureClass::instance(eatItem);
        sausage->removeChildren();
        if (!food) continue;
        // In the clip's own units: the clip's scale reaches the food with the rest of the cat.
        const double w = food->getBounds(food.get()).width;
        // The food ends up 0.7 * 85 = 59.5 units wide whatever its own size: one 119 wide gets k =
        // 0.5. A food without width takes 0.7 itself.
        const double k = w > 0 ? kFoodScale * kFoodWidth / w : kFoodScale;
        food->scaleX(k);
        food->scaleY(k);
        food->x(mouth.x + mouth.width / 2 - food->width() / 2);
        food->y(mouth.y + mouth.height / 2 - food->height() / 2);
        sausage->addChild(food);
      }
    }
  }
  return clip;
}

std::shared_ptr<SMovieBitmap> CatGame::createAnimGape(const rt::Value& eatItem) {
  return createBitmapMC(gapeClip(eatItem));
}

std::shared_ptr<SMovieBitmap> CatGame::buildWatch() { return createBitmapMC(Art("CatWatch")); }

namespace {

// The shared clips still to be drawn, in the order they are built, and the
// one being drawn now.
struct Preparation {
  struct Clip {
    std::shared_ptr<SMovieBitmap>* slot;
    const char* name;
    std::shared_ptr<SBitmapConvert> frames;
  };
  std::vector<Clip> clips;
  size_t next = 0;
  bool started = false;
  bool gapeArtRead = false;
};

Preparation& preparation() {
  static Preparation p;
  return p;
}

}  // namespace

void CatGame::createCats(const std::shared_ptr<GameHost>& host) {
  if (!host->CacheEnabled()) {
    if (!catWatch) {
      catWatch = buildWatch();
      catWatch->gotoAndStop(0);
    }
    // All five names then point at one clip, so code that walks the slots must expect the same
    // clip more than once.
    catAngry = catCrying = catEat = catJouful = catWatch;
    return;
  }
  // Even with unlimited steps the first call may return false, because reading the gape's art ends
  // a call of its own; the next one then returns true.
  while (!prepareCats(host, std::numeric_limits<int>::max())) {
  }
}

bool CatGame::prepareCats(const std::shared_ptr<GameHost>& host, int steps) {
  if (!host->CacheEnabled()) {
    createCats(host);
    return true;
  }
  Preparation& p = preparation();
  if (!p.started) {
    p.clips.clear();
    p.next = 0;
    p.started = true;
    const std::pair<std::shared_ptr<SMovieBitmap>*, const char*> shared[] = {{&catAngry, "CatAngry"},
                                                                             {&catCrying, "CatCrying"},
                                                                             {&catWatch, "CatWatch"},
                                                                             {&catEat, "CatEat"},
                                                                             {&catJouful, "CatJoyful"}};
    for (const auto& [slot, name] : shared)
      if (!*slot) p.clips.push_back({slot, name, nullptr});
  }
  // Starting a conversion takes one step and each DrawNext another, the last of them also making
  // the player. The count is checked after the work, so even steps = 0 does one; a slot filled
  // meanwhile costs none.
  for (int step = 0; p.next < p.clips.size();) {
    Preparation::Clip& c = p.clips[p.next];
    if (!c.frames) {
      c.frames = std::make_shared<SBitmapConvert>(SBitmapConvert::kDeferred, scaledClip(Art(c.name)), 1, -1);
    } else if (!c.frames->DrawNext()) {
      ++p.next;
      if (*c.slot) continue;  // built meanwhile, with its sounds
      auto& clip = *c.slot = player(std::move(c.frames));
      clip->gotoAndStop(0);
      if (c.slot == &catAngry) {
        clip->addSoundPlayedOnFrame(host->Sound("CatAngrySound"), 0, 1);
        clip->addSoundPlayedOnFrame(host->Sound("CatAngrySound"), 10, 1);
        clip->addSoundPlayedOnFrame(host->Sound("CatAngry2Sound"), 0, 20);
      } else if (c.slot == &catCrying) {
        clip->addSoundPlayedOnFrame(host->Sound("CatCryingSound"), 0, 20);
      } else if (c.slot == &catEat) {
        // The lambda keeps its own share of the host, so the volume can be asked for after the
        // caller has let go of it.
        clip->addSoundPlayedLoop(host->Sound("CatEatSound"), 0, [host] { return host->SoundVolume(); });
      } else if (c.slot == &catJouful) {
        clip->addSoundPlayedOnFrame(host->Sound("CatJouful"), 0, 1);
      }
    }
    if (++step >= steps) break;
  }
  if (p.next < p.clips.size()) return false;
  // Every level's gaping clip is drawn from the same art: read once here,
  // in a slice of its own, rather than when the first level opens.
  if (!p.gapeArtRead) {
    p.gapeArtRead = true;
    rt::Library::instance().symbol("game", "CatGape");
    return false;
  }
  // Done: a later call looks at the slots again, and finds them filled
  // unless the cats were removed; the gape's art stays read.
  p.started = false;
  return true;
}

void CatGame::removeCats() {
  // Drops a half-done preparation as well, so the next prepareCats lists the empty slots afresh
  // and reads the gape's art again.
  preparation() = {};
  std::vector<std::shared_ptr<SMovieBitmap>> freed;
  for (auto* slot : SharedSlots()) {
    // Several slots can hold one clip, which must be freed once, while each slot still has to be
    // emptied.
    if (*slot && std::find(freed.begin(), freed.end(), *slot) == freed.end()) {
      (*slot)->Free();
      if ((*slot)->parent()) (*slot)->parent()->removeChild(slot->get());
      freed.push_back(*slot);
    }
    *slot = nullptr;
  }
}

std::vector<std::shared_ptr<SMovieBitmap>> CatGame::items() const {
  std::vector<std::shared_ptr<SMovieBitmap>> out;
  for (const auto& clip : {catAngry, catCrying, catWatch, catEat, catJouful, catGape})
    if (clip) out.push_back(clip);
  return out;
}

void CatGame::cancelAngry() {
  if (!timeAngryId) return;
  timeAngryId->stop();
  timeAngryId = nullptr;
}

// The clips are added again because a shared one may sit under another cat, the last to show a
// mood. Cancelling the timer here keeps an old tap from bringing the watching back over a newer
// mood.
void CatGame::hideAll() {
  for (const auto& clip : items()) {
    addChild(clip);
    clip->visible(false);
    clip->stop();
  }
  cancelAngry();
}

void CatGame::showMood(int mood, const std::shared_ptr<SMovieBitmap>& clip, bool fromStart) {
  hideAll();
  state = mood;
  if (!clip) return;
  clip->visible(true);
  if (fromStart)
    clip->gotoAndPlay(0);
  else
    clip->play();
}

void CatGame::showEat() { showMood(ST_CAT_EAT, catEat, false); }
void CatGame::showAngry() { showMood(ST_CAT_ANGRY, catAngry, false); }
void CatGame::showCrying() { showMood(ST_CAT_CRYING, catCrying, false); }

void CatGame::showWatch() {
  hideAll();
  state = ST_CAT_WATCH;
  if (!catWatch) {
    catWatch = buildWatch();
    if (!host_->CacheEnabled()) catAngry = catCrying = catEat = catJouful = catWatch;
  }
  // A clip built just above was not there for hideAll to add, so it is added here.
  addChild(catWatch);
  catWatch->visible(true);
}

std::string CatGame::gapeMember(const rt::Value& eatItem) {
  return std::string("CatGape/") + (eatItem.isClass() ? eatItem.classRef()->name : eatItem.toString());
}

void CatGame::wantGape(GameHost& host, const rt::Value& eatItem) {
  if (!host.CacheEnabled()) return;
  ClipCache::Want(gapeMember(eatItem), OGlobal::Scale() * scale, -1, [eatItem] { return gapeClip(eatItem); });
}

std::shared_ptr<const SBitmapConvert> CatGame::readyGape(const rt::Value& eatItem) {
  return ClipCache::Ready(gapeMember(eatItem), OGlobal::Scale() * scale, -1);
}

// Returns true once nothing is left to prepare. With frames = 3, the first call only creates the
// converter, later calls draw up to 3 frames each, and the call after completion makes the player.
// A clip that turns up ready in the cache ends this early and discards the cat's own frames.
bool CatGame::prepareGape(int frames) {
  if (catGape || !host_->CacheEnabled()) return true;
  if (auto ready = readyGape(eatItem)) {
    gapeFrames_ = nullptr;
    adoptGape(player(std::move(ready)));
    catGape->visible(false);
    catGape->stop();
    return true;
  }
  if (!gapeFrames_) {
    gapeFrames_ = std::make_shared<SBitmapConvert>(SBitmapConvert::kDeferred, scaledClip(gapeClip(eatItem)), 1, -1);
    return false;
  }
  if (!gapeFrames_->Complete()) {
    for (int i = 0; i < frames && gapeFrames_->DrawNext(); ++i) {
    }
    return false;
  }
  // A call of its own, so that the frame that takes the clip draws none.
  adoptGape(player(std::move(gapeFrames_)));
  gapeFrames_ = nullptr;
  catGape->visible(false);
  catGape->stop();
  return true;
}

void CatGame::adoptGape(std::shared_ptr<SMovieBitmap> clip) {
  catGape = std::move(clip);
  catGape->addSoundPlayedOnFrame(host_->Sound("CatGapeSound"), 1, gapeSoundCycle());
  addChild(catGape);
}

// Gets the clip by the cheapest way open: the cached frames, then the cat's own half-drawn ones
// finished in one go, then a full drawing. A cat already gaping returns at once, so the clip does
// not restart and the event is not sent again.
void CatGame::showGape() {
  if (state == ST_CAT_GAPE) return;
  if (!catGape) {
    if (host_->CacheEnabled()) {
      if (auto ready = readyGape(eatItem)) {
        adoptGape(player(std::move(ready)));
      } else if (gapeFrames_) {
        while (gapeFrames_->DrawNext()) {
        }
        adoptGape(player(std::move(gapeFrames_)));
        gapeFrames_ = nullptr;
      } else {
        adoptGape(createAnimGape(eatItem));
      }
    } else {
      if (!catWatch) catWatch = buildWatch();
      // Here catGape is only another name for the shared clip, which free has to tell apart from a
      // clip of the cat's own.
      catGape = catWatch;
      addChild(catGape);
    }
  }
  state = ST_CAT_GAPE;
  hideAll();
  catGape->visible(true);
  catGape->gotoAndPlay(0);
  dispatchEvent(rt::Event(EV_CAT_GAPE));
}

void CatGame::showJouful() {
  showMood(ST_CAT_JOUFUL, catJouful, true);
  if (!framesOn_) {
    addEventListener(rt::Event::ENTER_FRAME, this, &CatGame::onFrame);
    framesOn_ = true;
  }
}

void CatGame::play() {
  for (const auto& clip : items())
    if (clip->visible() && clip->parent() == this) clip->play();
}

void CatGame::stop() {
  for (const auto& clip : items())
    if (clip->visible() && clip->parent() == this) clip->stop();
}

void CatGame::free() {
  const auto slots = SharedSlots();
  const bool shared = std::any_of(slots.begin(), slots.end(), [&](auto* slot) { return *slot == catGape; });
  if (catGape && !shared) catGape->Free();
  // Cleared before hideAll, which would otherwise add the freed clip again and call it.
  catGape = nullptr;
  gapeFrames_ = nullptr;
  hideAll();
  removeChildren();
  removeEventListener(rt::MouseEvent::CLICK, this, &CatGame::onTap);
  if (framesOn_) removeEventListener(rt::Event::ENTER_FRAME, this, &CatGame::onFrame);
  framesOn_ = false;
}

void CatGame::onTap(rt::MouseEvent&) {
  OStatisticSystem::customEvent("animation_tap", rt::makeRecord({{"animation", "cat_game"}}));
  if (state != ST_CAT_WATCH) return;
  showAngry();
  // Created after showAngry, whose hideAll would cancel a timer already set.
  timeAngryId = std::make_shared<rt::Timer>(timeCatAngry, 1);
  timeAngryId->addEventListener(rt::TimerEvent::TIMER_COMPLETE, [this](rt::Event&) {
    // The timer goes when the watching starts; keep it alive to the end of its event.
    auto keep = timeAngryId;
    // Emptied first, so that the cancelAngry inside showWatch does not stop the timer during its
    // own event.
    timeAngryId = nullptr;
    showWatch();
  });
  timeAngryId->start();
}

void CatGame::onFrame(rt::Event&) {
  if (state == ST_CAT_EAT && catEat) {
    animationComplete = catEat->currentFrame() == catEat->totalFrames() - 1;
  } else if (state == ST_CAT_JOUFUL && catJouful) {
    // Frames count from 0 here, so a clip of 12 frames ends at 11; stopping there holds the last
    // picture instead of starting over.
    if (catJouful->currentFrame() == catJouful->totalFrames() - 1) catJouful->stop();
  }
}
