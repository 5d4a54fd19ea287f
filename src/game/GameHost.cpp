#include "game/GameHost.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/core/Event.h"

bool GameHost::ClickedOn(const rt::Event& event, const rt::DisplayObject* field) {
  if (!field) return false;
  for (auto* at = dynamic_cast<const rt::DisplayObject*>(event.target()); at; at = at->parent())
    if (at == field) return true;
  return false;
}

void RecordHost::ButtonClickEvent(const std::string& type) { Analytics("btn_click", rt::makeRecord({{"type", type}})); }
