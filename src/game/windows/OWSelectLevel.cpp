/*
 * Builds the level selection for the pack that is current when the window is constructed. The
 * constructor writes the star counter into the rows before OWindow::Init runs; Init then adds the
 * panel, the rows, the grid and the pictures beside it, in that order. Taps on tiles arrive in
 * onClick through the scroller's callback, button presses in OnPress. Leaving pushes the next
 * window's id and hides this one, while the explanation of the closed picture only makes it
 * inactive.
 */
#include "game/windows/OWSelectLevel.h"

#include <algorithm>
#include <string>

#include "engine/core/OGlobal.h"
#include "game/board/Assets.h"
#include "game/util/PacksManagerCustom.h"
#include "game/GameHost.h"
#include "game/windows/OWSelectPack.h"

OWSelectLevel::OWSelectLevel(rt::Value rows, std::shared_ptr<GameHost> host)
    : HostedWindow(std::move(rows), std::move(host)), currentPack(PacksManagerCustom::instance().getCurrentPack()) {
  OWSelectPack::writeStarCounter(iParam);
}

void OWSelectLevel::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iBack", iBack);
}

void OWSelectLevel::Constructed() {
  OWindow::Constructed();
  host_->ShowBottomBanner();
  host_->AdVisible(true);
}

void OWSelectLevel::Init() {
  auto panel = std::make_shared<rt::Sprite>();
  if (auto picture = host_->CreateAsset("OWSelectLevelPanel")) panel->addChild(picture);
  bg = host_->Fitted(GameHost::Fit::Panel, panel);
  addChild(bg);
  OWindow::Init();

  auto& packs = PacksManagerCustom::instance();
  levels.clear();
  for (int i = 0; i < currentPack->levelLength(); ++i)
    levels.push_back(std::make_shared<LevelGraph>(packs.getInfoLevel(currentPack->numPack, i), *host_));
  const double s = OGlobal::Scale();
  // The grid keeps to the panel's plate at every screen shape, shrunk when
  // its tiles do not fit there.
  const size_t rows = (levels.size() + kLevelsOnRow - 1) / kLevelsOnRow;
  // The first tile stands for the size of them all, brought back from screen to design units. The
  // row count above is rounded up: 15 levels give (15 + 6) / 7 = 3 rows.
  const double tileW = levels.empty() ? 0 : levels.front()->width() / s;
  const double tileH = levels.empty() ? 0 : levels.front()->height() / s;
  // Only the columns in use count, so a pack of three levels is measured three tiles wide, not
  // seven.
  const double k = GridScale(tileW * std::min<size_t>(levels.size(), kLevelsOnRow), tileH * rows);
  // The scroller itself is scaled by k below, so its room is divided by k first: at k = 0.5 a
  // width of 676 becomes 1352 and shows as 676 again.
  scrollerRow = std::make_shared<ScrollerRows>(Scroller::Items(levels.begin(), levels.end()),
                                               rt::Rectangle{kGridLeft * s, kGridTop * s, kGridWidth * s / k,
                                                             kGridHeight * s / k},
                                               kLevelsOnRow, 0, 0);
  scrollerRow->scaleX(k);
  scrollerRow->scaleY(k);
  scrollerRow->addClickCallBack([this](int i) { onClick(i); });
  addChild(scrollerRow);
  addSnakePack();
  addBonusIcon();
  // Halfway into the free space left of the design frame: 100 free units put the button at -50.
  if (iBack) iBack->prX(-(host_->LeftFreeSpace() / 2.0));
}

// Width is settled first, then the height is tested at the scale already reached. For 1352 x 700,
// k becomes 0.5, the height 350 is still over 290, and k ends at 290 / 700, about 0.41. The second
// step can only shrink, so the width still fits.
double OWSelectLevel::GridScale(double width, double height) {
  double k = 1;
  if (width > kGridWidth) k = kGridWidth / width;
  if (height * k > kGridHeight) k = kGridHeight / height;
  return k;
}

void OWSelectLevel::addSnakePack() {
  const double s = OGlobal::Scale();
  auto holder = Assets::getSnakeTail(currentPack->indexSnake);
  holder->scaleX(1.2 * s);
  holder->scaleY(1.2 * s);
  holder->x(25 * s);
  holder->y(15 * s);
  snakePack = holder;
  addChild(snakePack);
}

void OWSelectLevel::addBonusIcon() {
  const double s = OGlobal::Scale();
  const bool complete = currentPack->bonus();
  bonusIcon = complete ? Assets::getPackSnakesIcon(currentPack->numPack) : host_->CreateAsset("PackSnakeClosed");
  if (!bonusIcon) return;
  bonusIcon->scaleX(1.2 * s);
  bonusIcon->scaleY(1.2 * s);
  // In the bottom-right corner, whole: its foot on the bottom edge.
  bonusIcon->x(800 * s - bonusIcon->width());
  // A picture up to 135 units high stands at 465; a higher one moves up, so 150 units give 450.
  bonusIcon->y(std::min(465 * s, 600 * s - bonusIcon->height()));
  addChild(bonusIcon);
  if (complete) return;
  // The button covers the picture, within the design frame.
  const double w = bonusIcon->width() / s, h = std::min(bonusIcon->height() / s, 600 - bonusIcon->y() / s);
  iAchivment = std::dynamic_pointer_cast<OButton>(
      host_->Row(InvisibleButtonRow{.w = w, .h = h, .x = bonusIcon->x() / s, .y = bonusIcon->y() / s}));
  if (iAchivment) addChild(iAchivment);
}

void OWSelectLevel::onClick(int index) {
  host_->PlaySound("Click");
  if (index < 0 || index >= static_cast<int>(levels.size()) || levels[index]->locked) return;
  PacksManagerCustom::instance().startLevel(currentPack->numPack, index);
  host_->Push(WindowIds::miGameSP);
  prVisible(false);
}

void OWSelectLevel::OnPress(rt::Event*, const rt::Value& object) {
  if (Is(object, iBack)) {
    host_->Push(WindowIds::miSelectPack);
    prVisible(false);
  } else if (Is(object, iAchivment)) {
    host_->Push(WindowIds::miAcivmentConfirm);
    prActive(false);
  }
}

// The advertisement follows the window's active state, so it goes away while the explanation is
// open and returns when the window is made active again.
void OWSelectLevel::prActive(bool v) {
  OWindow::prActive(v);
  host_->AdVisible(v);
}

void OWSelectLevel::Free() {
  if (scrollerRow) {
    scrollerRow->Free();
    scrollerRow.reset();
  }
  levels.clear();
  iAchivment.reset();
  OWindow::Free();
}
