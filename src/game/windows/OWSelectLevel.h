#pragma once
// The level selection of the current pack: a grid of tiles, seven to a row,
// each with its number and best stars or a lock, and a bottle once its
// solution was watched. A tap on an open level starts it on the game screen;
// a locked one only clicks. Beside the grid: the pack's food, the player's
// stars against the game's, and the pack's completion picture, or while the
// pack is incomplete a closed picture whose tap explains what completes it.
//
// Where seven tiles are wider than the screen shows (4:3 and narrower) the
// grid is shrunk to fit.
//
// Layout rows as the pack selection's: iBack, the label, the star counter
// (row 2, element 5, written here) and the star picture.
#include <memory>
#include <vector>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/objects/LevelGraph.h"
#include "game/util/PackInfoCustom.h"
#include "game/util/ScrollerRows.h"
#include "game/windows/HostedWindow.h"

class OWSelectLevel : public HostedWindow<OWindow> {
 public:
  static constexpr int kLevelsOnRow = 7;
  // Where the grid goes, in design units: inside the painted plate of the
  // panel (x 32 to 768, y 118 to 588) less its rim, and above the covered
  // dish in the bottom-right corner.
  static constexpr double kGridLeft = 62, kGridTop = 132, kGridWidth = 676, kGridHeight = 290;

  // The grid's scale: 1 while a grid `width` x `height` units fits the
  // grid's room, else the scale at which it fits.
  static double GridScale(double width, double height);

  OWSelectLevel(rt::Value rows, std::shared_ptr<GameHost> host);

  std::shared_ptr<OButton> iBack;
  // Over the closed completion picture; none once the pack is complete.
  std::shared_ptr<OButton> iAchivment;
  std::shared_ptr<PackInfoCustom> currentPack;
  std::vector<std::shared_ptr<LevelGraph>> levels;
  std::shared_ptr<ScrollerRows> scrollerRow;
  std::shared_ptr<rt::DisplayObject> snakePack, bonusIcon, bg;

  void Init() override;
  void Free() override;
  void prActive(bool v) override;
  bool prActive() const override { return OWindow::prActive(); }
  void OnPress(rt::Event* event, const rt::Value& object) override;
  // A tap on tile i of the grid.
  void onClick(int index);

 protected:
  void Constructed() override;
  void BindFields(OFieldTable& table) override;

 private:
  void addSnakePack();
  void addBonusIcon();
};
