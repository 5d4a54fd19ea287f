#include "game/windows/OWResults.h"

#include <algorithm>

#include "engine/core/GLRows.h"
#include "engine/core/LayoutRow.h"
#include "engine/core/OGlobal.h"
#include "engine/utils/SStrings.h"
#include "game/achievements/Achievements.h"
#include "game/board/Slevel.h"
#include "game/effects/PictureClass.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/ClipCache.h"
#include "game/util/SBitmapConvert.h"
#include "game/GameHost.h"
#include "game/util/Share.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace {

// The record medal stands on the plaque at the start of the record line,
// below the stars' box; it is drawn smaller than its picture to fit there.
constexpr double kMedalScale = 0.4, kMedalX = 388, kMedalY = 452;
// The plaque's left edge and width on the design frame.
constexpr double kPlaqueX = 340, kPlaqueWidth = 360;

// One cell of a row of the table, when the row reaches that far.
template <class R, class T>
void SetCell(const rt::Value& rows, size_t row, T R::*cell, rt::Value value) {
  if (!rows.isArray()) return;
  auto r = rows.array()->get(row);
  if (r.isArray() && r.array()->size() > LayoutRow::IndexOf(cell)) LayoutRow::Set(r.array(), cell, std::move(value));
}

}  // namespace

OWResults::OWResults(rt::Value rows, std::shared_ptr<GameHost> host) : HostedWindow(std::move(rows), std::move(host)) {
  // Play time up to this win goes to the achievements.
  const int32_t now = rt::getTimer();
  auto& achievements = Achievements::instance();
  if (int32_t* total = host_->TotalTimeMark()) {
    achievements.addGameTimeTotal(now - *total);
    *total = now;
  }
  if (int32_t* session = host_->SessionTimeMark()) achievements.gameTimeSession(now - *session);

  currentLevel = PacksManagerCustom::instance().getCurrentLevel();
  textWin = {"", SStrings::getString("strCompleteStars1"), SStrings::getString("strCompleteStars2"),
             SStrings::getString("strCompleteStars3")};
  textRecord = {SStrings::getString("strRecord"), SStrings::getString("strRecordCool")};
  // The label carries its own colon: French sets a space before it.
  // Rows 0 and 1 are TextAlign rows, 2 and 3 Header rows.
  SetCell(iParam, 0, &TextAlignRow::text, SStrings::getString("strMovesResult"));
  SetCell(iParam, 1, &TextAlignRow::text, std::to_string(currentLevel->moves));
  const int stars = currentLevel->lastStars;
  SetCell(iParam, 2, &HeaderRow::text, stars >= 0 && stars < static_cast<int>(textWin.size()) ? textWin[stars] : "");
  if (currentLevel->record) SetCell(iParam, 3, &HeaderRow::text, textRecord[0]);
  if (currentLevel->superSolution) SetCell(iParam, 3, &HeaderRow::text, textRecord[1]);
}

void OWResults::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iNextLevel", iNextLevel);
  table.bind("iReplay", iReplay);
  table.bind("iLevels", iLevels);
  table.bind("iRecord", iRecord);
  table.bind("iGoogleGame", iGoogleGame);
  table.bind("iSendTwitter", iSendTwitter);
  table.bind("iSendFaceBook", iSendFaceBook);
}

void OWResults::Constructed() {
  OWindow::Constructed();
  addEventListener(rt::MouseEvent::CLICK, this, &OWResults::OnClick);
}

void OWResults::Init() {
  host_->PlaySound("WinGameSound");
  addBackground();
  const double s = OGlobal::Scale();
  record = host_->Picture("NewRecord", kMedalScale * s, kMedalX * s, kMedalY * s);
  if (record) addChild(record);
  OWindow::Init();
  if (iGoogleGame) iGoogleGame->prVisible(true);
  addCat();
  showRecord();
  addStars();
  if (host_->IsQNX()) {
    if (iSendTwitter) iSendTwitter->prVisible(false);
    if (iSendFaceBook && iGoogleGame) iSendFaceBook->prX(iGoogleGame->prX());
  }
  watchCat(true);
}

void OWResults::addBackground() {
  auto panel = std::make_shared<rt::Sprite>();
  if (auto picture = host_->CreateAsset("OWResultsPanel")) panel->addChild(picture);
  if (auto inner = host_->Picture("ResultsPanel", 1, kPlaqueX + 168, 183)) panel->addChild(inner);
  bg = host_->Fitted(GameHost::Fit::Panel, panel);
  addChild(bg);
}

namespace {
// The stars' box: its picture's left and right edges lie 4 and 289 units
// inside it at full size.
constexpr double kStarsX = 396, kStarsY = 305, kStarsScale = 0.9;
// The cat's drawn left edge this far right of the plaque; its feet on the
// cushion at this height.
constexpr double kCatGap = 4, kCatFoot = 550;
constexpr double kCatLeft = kPlaqueX + kPlaqueWidth + kCatGap;
// The happy cat with its sparkles is about this many units wide at full size.
constexpr double kCatWidth = 215;

// As large as it shows between the stars' box and the screen's right edge,
// up to 0.8 (the screen's margin is the same all run).
double CatScale(GameHost& host) {
  const double room = 800 + host.LeftFreeSpace() - 3 - kCatLeft;
  return std::clamp(room / kCatWidth, 0.3, 0.8);
}
ClipCache::Make HappyCat(const std::shared_ptr<GameHost>& host) {
  return [host] { return host->CreateClip("HappyCat"); };
}
}  // namespace

void OWResults::WantClips(const std::shared_ptr<GameHost>& host) {
  ClipCache::Want("HappyCat", CatScale(*host) * OGlobal::Scale(), -1, HappyCat(host));
}

void OWResults::addCat() {
  const double s = OGlobal::Scale();
  // Drawn once for the run, at the size it is shown at.
  auto frames = ClipCache::Get("HappyCat", CatScale(*host_) * s, -1, HappyCat(host_));
  cat = SMovieBitmap::create(frames, 540 * s, 315 * s, 0, false, nullptr, 0.5);
  cat->addSoundPlayedOnFrame(host_->Sound("CatJouful"), 0);
  addChild(cat);
  // Beside the plaque, not over it, standing on its cushion.
  const rt::Rectangle drawn = cat->getBounds(this);
  if (drawn.width > 0) {
    cat->x(cat->x() + kCatLeft * s - drawn.x);
    cat->y(cat->y() + kCatFoot * s - (drawn.y + drawn.height));
    // The cushion (250 x 80, its middle line at 38) as wide as the cat's
    // body, centred under its feet.
    const double k = 0.75 * drawn.width / (250 * s);
    if (auto seat = host_->Picture("CatSeat", k * s)) {
      seat->x(kCatLeft * s + drawn.width / 2 - 125 * k * s);
      seat->y(kCatFoot * s - 44 * k * s);
      addChildAt(seat, getChildIndex(cat.get()));
    }
  }
}

void OWResults::showRecord() {
  const bool shown = currentLevel->record || currentLevel->superSolution;
  if (iRecord) OIObject::ShowDisplay(*iRecord, shown);
  if (record) record->visible(shown);
}

void OWResults::addStars() {
  const double s = OGlobal::Scale();
  finalAnimation = std::make_shared<FinalAnimation>(rt::Point{196 * s, -113 * s}, currentLevel->lastStars, 10,
                                                    PictureClass::library("Star"),
                                                    PictureClass::library("PlaceForStars"), nullptr,
                                                    [host = host_](int index) {
                                                      if (index >= 0 && index < static_cast<int>(soundsStars.size()))
                                                        host->PlaySound(soundsStars[index]);
                                                    });
  finalAnimation->x(kStarsX * s);
  finalAnimation->y(kStarsY * s);
  finalAnimation->scaleX(kStarsScale * s);
  finalAnimation->scaleY(kStarsScale * s);
  finalAnimation->mouseEnabled(false);
  finalAnimation->mouseChildren(false);
  addChild(finalAnimation);
  finalAnimation->start();
}

void OWResults::watchCat(bool on) {
  if (on == watchingCat_) return;
  watchingCat_ = on;
  if (on)
    addEventListener(rt::Event::ENTER_FRAME, this, &OWResults::onCatFrame);
  else
    removeEventListener(rt::Event::ENTER_FRAME, this, &OWResults::onCatFrame);
}

void OWResults::onCatFrame(rt::Event&) {
  const int stars = currentLevel->lastStars;
  if (!cat || stars < 0 || stars >= static_cast<int>(framesStar.size())) return;
  if (cat->currentFrame() == framesStar[stars]) {
    cat->stop();
    watchCat(false);
  }
}

void OWResults::OnClick(rt::MouseEvent& event) {
  if (GameHost::ClickedOn(event, iNextLevel.get())) {
    GameHost::ButtonClickEvent("next_level");
    nextLevel();
  } else if (GameHost::ClickedOn(event, iReplay.get())) {
    GameHost::ButtonClickEvent("replay_level");
    leaveFor(WindowIds::miGameSP);
  } else if (GameHost::ClickedOn(event, iLevels.get())) {
    GameHost::ButtonClickEvent("levels_Results");
    leaveFor(WindowIds::miSelectLevel);
  } else if (GameHost::ClickedOn(event, iGoogleGame.get())) {
    Achievements::instance().showAchivments();
  } else if (GameHost::ClickedOn(event, iSendTwitter.get())) {
    const auto& packs = PacksManagerCustom::instance();
    Share::SendByTwitterEndLevel(packs.currentPack(), packs.currentLevel(), currentLevel->stars);
  } else if (GameHost::ClickedOn(event, iSendFaceBook.get())) {
    const auto& packs = PacksManagerCustom::instance();
    Share::SendByFacebookEndLevel(packs.currentPack(), packs.currentLevel(), currentLevel->stars);
  } else if (cat && cat->getBounds(stage()).contains(event.stageX, event.stageY)) {
    // The cat is a bitmap: the click reaches the window with the pointer over it.
    if (!cat->played) {
      cat->gotoAndPlay(0);
      watchCat(true);
    }
  }
}

bool OWResults::offersBanner() const {
  if (!host_->AdLoaded() || iBanner) return false;
  const auto& packs = PacksManagerCustom::instance();
  const int pack = packs.currentPack(), level = packs.currentLevel();
  if (level >= packs.getCurrentPack()->levelLength() - 1) return false;
  const auto next = packs.getInfoLevel(pack, level + 1);
  if (!next || Slevel(next->level).help) return false;  // never before a tutorial
  return host_->MayOfferBanner(pack, level);
}

void OWResults::nextLevel() {
  auto& packs = PacksManagerCustom::instance();
  if (offersBanner()) {
    // The cover stays over the results; closing it closes every window and
    // opens the game screen on the level the progress moves on to here.
    OWBanner::iNextLevelID = WindowIds::miGameSP;
    iBanner = host_->MakeBanner();
    if (iBanner) addChild(iBanner);
  } else {
    leaveFor(WindowIds::miGameSP);
    // Pushed last, the pack selection opens first.
    if (packs.currentLevel() == packs.getCurrentPack()->levelLength() - 1) host_->Push(WindowIds::miSelectPack);
  }
  packs.nextLevel(*host_);
}

void OWResults::leaveFor(int id) {
  host_->Push(id);
  prVisible(false);
}

void OWResults::Free() {
  watchCat(false);
  iBanner.reset();
  if (finalAnimation) finalAnimation->stop();
  if (cat) cat->Free();
  OWindow::Free();
}
