/*
 * Turns a button press into the message at the same index, then hides the alert. Init empties the
 * button list before the dialog is built again, so no button of an earlier build stays at an index
 * that a message belongs to.
 */
#include "engine/interface/OAlert.h"

#include "engine/interface/OApplication.h"

OAlert::OAlert(rt::Value rows, rt::Value messages, rt::Value animators)
    : ODialog(std::move(rows), std::move(animators)), iMessages(std::move(messages)) {}

void OAlert::BindFields(OFieldTable& table) {
  ODialog::BindFields(table);
  table.bind("iButtons", iButtons);
}

void OAlert::Init() {
  iButtons.clear();
  ODialog::Init();
}

void OAlert::Free() {
  iButtons.clear();
  ODialog::Free();
}

void OAlert::OnPress(rt::Event* event, const rt::Value& object) {
  if (!iMessages.isArray()) {
    prVisible(false);
    return;
  }
  const rt::Array& messages = iMessages.array();
  for (size_t k = 0; k < iButtons.size(); ++k) {
    // A button past the end of the message list is skipped, so pressing it leaves the alert open.
    if (!Is(object, iButtons[k]) || k >= messages->size()) continue;
    const rt::Value message = messages->get(k);
    if (auto* parentObject = dynamic_cast<OIObject*>(parent()))
      parentObject->OnPress(nullptr, message);
    else if (OApplication::sInstance)
      OApplication::sInstance->prMenuItem(message.toInt());
    prVisible(false);
    return;
  }
}
