#pragma once
// The pack selection: the player's stars against the game's, and a strip of
// tiles to drag: the story first, one tile per pack, then the new-levels
// tile. The story tile opens the comic on top; an open pack becomes the
// current pack and the level selection replaces this window; a locked one
// only clicks. Where the strip stood is remembered for the rest of the run.
//
// Layout rows: iBack, the "Total" label, the star counter (row 2, element
// 5, written here before the rows are built) and the star picture.
#include <memory>
#include <vector>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/objects/PackGraph.h"
#include "game/util/Scroller.h"
#include "game/windows/HostedWindow.h"

class RecordHost;

class OWSelectPack : public HostedWindow<OWindow> {
 public:
  OWSelectPack(rt::Value rows, std::shared_ptr<GameHost> host);

  // Writes the player's stars against the game's, "57/315", into the star
  // counter cell (row 2, element 5) of a selection screen's table.
  static void writeStarCounter(const rt::Value& rows, RecordHost& record);

  std::shared_ptr<OButton> iBack;
  std::shared_ptr<Scroller> scroller;
  std::vector<std::shared_ptr<PackGraph>> packsGraph;
  std::shared_ptr<rt::DisplayObject> bg;

  void Init() override;
  void Free() override;
  void prActive(bool v) override;
  bool prActive() const override { return OWindow::prActive(); }
  void OnPress(rt::Event* event, const rt::Value& object) override;
  // A tap on tile i of the strip.
  void onClick(int index);

 protected:
  void Constructed() override;
  void BindFields(OFieldTable& table) override;
};
