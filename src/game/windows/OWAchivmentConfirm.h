#pragma once
// The notice that a pack's bonus needs every level of the pack finished with
// at least one star, over the level selection; Yes returns to it.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"

class OWAchivmentConfirm : public OWindow {
 public:
  explicit OWAchivmentConfirm(rt::Value rows) : OWindow(std::move(rows)) {}

  std::shared_ptr<OButton> iYes;

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;
};
