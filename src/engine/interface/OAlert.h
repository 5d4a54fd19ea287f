#pragma once
// A dialog whose buttons send messages: a press on iButtons[k] sends
// messages[k] to the parent's OnPress (with no event) when the parent is an
// interface object, else pushes it as a window id, and hides the alert.
// Without a message list any press closes the alert; with an empty list no
// press does anything. Rows fill iButtons by naming it with indices 0, 1, ...
#include <memory>
#include <vector>

#include "engine/interface/ODialog.h"

class OAlert : public ODialog {
 public:
  OAlert(rt::Value rows, rt::Value messages, rt::Value animators = nullptr);

  std::vector<std::shared_ptr<rt::DisplayObject>> iButtons;

  void Init() override;
  void Free() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;
  rt::Value iMessages;  // array of messages, or null for none
};
