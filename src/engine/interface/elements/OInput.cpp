/*
 * Wraps a bound text field and turns a released Enter key into a press report to the owning
 * window. Init starts listening on the stage, and both Free and the destructor stop it, so the
 * listener never outlives the input. Text calls pass straight to the field and do nothing, or give
 * "", while none is bound.
 */
#include "engine/interface/elements/OInput.h"

#include "engine/core/OGlobal.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/animators/ODefaultAnimators.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"

OInput::OInput(rt::Value rows, rt::Value animators)
    : OIObject(std::move(rows), animators.isNull() ? ODefaultAnimators::Input() : std::move(animators)) {}

OInput::~OInput() { StopKeys(); }

void OInput::BindFields(OFieldTable& table) {
  OIObject::BindFields(table);
  table.bind("iText", iText);
}

std::string OInput::prText() const { return iText ? iText->prText() : ""; }

void OInput::prText(const std::string& text) {
  if (iText) iText->prText(text);
}

void OInput::Init() {
  OIObject::Init();
  // Dropped first, so that a repeated Init without a stage leaves no old listener behind.
  StopKeys();
  if (rt::Stage* stage = OGlobal::prStage())
    keys_ = rt::ScopedListener(*stage, rt::KeyboardEvent::KEY_UP, this, &OInput::OnKeyUp);
}

void OInput::Free() {
  StopKeys();
  iText = nullptr;
  OIObject::Free();
}

void OInput::StopKeys() { keys_.reset(); }

void OInput::OnKeyUp(rt::KeyboardEvent& e) {
  if (e.keyCode != rt::Keyboard::ENTER) return;
  if (auto* window = dynamic_cast<OWindow*>(parent())) window->OnPress(nullptr, Ref(sharedFromThis()));
}
