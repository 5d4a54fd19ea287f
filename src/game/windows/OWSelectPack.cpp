/*
 * Shows the packs as a strip of tiles and turns a tap's index back into a pack. Init fixes the
 * order that onClick relies on: the story at 0, the packs from 1, the new-levels tile last; a
 * change to one needs the same change in the other. The strip's position is kept in currentShift,
 * stored when the window goes inactive or is freed and put back by Init.
 */
#include "game/windows/OWSelectPack.h"

#include <cmath>
#include <string>

#include "engine/core/GLRows.h"
#include "engine/core/LayoutRow.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/utils/OSound.h"
#include "game/util/PacksManagerCustom.h"
#include "game/GameHost.h"
#include "game/windows/OWComics.h"

void OWSelectPack::writeStarCounter(const rt::Value& rows) {
  if (!rows.isArray() || rows.array()->size() <= 2) return;
  auto counter = rows.array()->get(2);  // a TextAlign row
  if (!counter.isArray() || counter.array()->size() <= LayoutRow::IndexOf(&TextAlignRow::text)) return;
  const auto& packs = PacksManagerCustom::instance();
  LayoutRow::Set(counter.array(), &TextAlignRow::text,
                 std::to_string(packs.currentStars()) + "/" + std::to_string(packs.totalStars()));
}

OWSelectPack::OWSelectPack(rt::Value rows, std::shared_ptr<GameHost> host)
    : HostedWindow(std::move(rows), std::move(host)) {
  writeStarCounter(iParam);
}

void OWSelectPack::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iBack", iBack);
}

void OWSelectPack::Constructed() {
  OWindow::Constructed();
  host_->ShowBottomBanner();
  host_->AdVisible(true);
}

void OWSelectPack::Init() {
  auto panel = std::make_shared<rt::Sprite>();
  if (auto picture = host_->CreateAsset("OWSelectPackPanel")) panel->addChild(picture);
  bg = host_->Fitted(GameHost::Fit::Panel, panel);
  addChild(bg);
  OWindow::Init();

  auto& packs = PacksManagerCustom::instance();
  // The story and new-levels tiles need a pack record too, though neither is in the packs manager.
  // Both carry number 0; the flag set on each marks what it is.
  auto comics = std::make_shared<PackInfoCustom>(0, "strComics");
  comics->comics = true;
  auto newLevels = std::make_shared<PackInfoCustom>(0, "strNewLevels");
  newLevels->newLevels = true;
  packsGraph.clear();
  packsGraph.push_back(std::make_shared<PackGraph>(comics, *host_));
  for (int p = 0; p < packs.packsLength(); ++p)
    packsGraph.push_back(std::make_shared<PackGraph>(packs.getInfoPack(p), *host_));
  packsGraph.push_back(std::make_shared<PackGraph>(newLevels, *host_));

  const double s = OGlobal::Scale();
  const double margin = host_->LeftFreeSpace();
  Scroller::Items tiles(packsGraph.begin(), packsGraph.end());
  // The strip reaches over the free space on both sides: a margin of 60 gives a room from -60, 920
  // units wide, and passes 4 instead of 3.
  scroller = std::make_shared<Scroller>(tiles, rt::Rectangle{-margin * s, 0, (800 + 2 * margin) * s, 600 * s},
                                        margin > 50 ? 4 : 3, 20);
  scroller->addClickCallBack([this](int i) { onClick(i); });
  // A position that is not finite is not applied, which leaves the new scroller where it starts.
  if (std::isfinite(currentShift)) scroller->shift(currentShift);
  addChild(scroller);
  if (iBack) iBack->prX(-(margin / 2));
}

void OWSelectPack::onClick(int index) {
  const int n = PacksManagerCustom::instance().packsLength();
  if (index == 0) {
    OStatisticSystem::customEvent("btn_click", rt::makeRecord({{"type", "history"}}));
    prActive(false);
    host_->Push(WindowIds::miComics);
    return;
  }
  // With 5 packs, indexes 1 to 5 mean packs 0 to 4, and 6, the new-levels tile, ends here.
  if (index > n) return;
  const int p = index - 1;
  auto& packs = PacksManagerCustom::instance();
  // Must come before the push below, since the level selection reads the current pack in its
  // constructor.
  packs.setCurrentPack(p);
  OStatisticSystem::customEvent("select_pack", rt::makeRecord({{"pack_number", p}}));
  host_->PlaySound("Click");
  if (packs.getInfoPack(p)->locked()) return;
  host_->Push(WindowIds::miSelectLevel);
  prVisible(false);
}

void OWSelectPack::OnPress(rt::Event*, const rt::Value& object) {
  if (Is(object, iBack)) {
    host_->Push(WindowIds::miMenu);
    prVisible(false);
  }
}

void OWSelectPack::prActive(bool v) {
  OWindow::prActive(v);
  OWComics::restoreMenuMusic();
  if (!v && scroller) currentShift = scroller->shift();
  host_->AdVisible(v);
}

void OWSelectPack::Free() {
  // The position is read while the scroller still exists; on a repeated call the null pointer
  // keeps the stored one.
  if (scroller) {
    currentShift = scroller->shift();
    scroller->Free();
    scroller.reset();
  }
  packsGraph.clear();
  OWindow::Free();
}
