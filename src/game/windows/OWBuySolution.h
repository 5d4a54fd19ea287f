#pragma once
// The solution dialog: how many solutions the player has left and, when
// watching is possible (solutions left, the level's solution watched before,
// or a tutorial level), the button to watch this level's solution. A granted
// solution sets the host's note usedSolution, which the game screen consumes
// when it becomes active again; the progress is written to the save file at
// once.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"

class OWBuySolution : public HostedWindow<OWindow> {
 public:
  // Writes the solution count text into row 0 of `rows`.
  OWBuySolution(rt::Value rows, std::shared_ptr<GameHost> host);

  std::shared_ptr<rt::DisplayObject> iSolutionText;
  std::shared_ptr<OButton> iUseSolution, iNo;
  std::shared_ptr<rt::DisplayObject> bg;

  void Init() override;
  void Free() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  void UseSolution();
  void Close();
};
