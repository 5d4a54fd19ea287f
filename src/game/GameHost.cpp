#include "game/GameHost.h"

#include "engine/core/OStatisticSystem.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/core/Event.h"

bool GameHost::ClickedOn(const rt::Event& event, const rt::DisplayObject* field) {
  if (!field) return false;
  for (auto* at = dynamic_cast<const rt::DisplayObject*>(event.target()); at; at = at->parent())
    if (at == field) return true;
  return false;
}

void GameHost::ButtonClickEvent(const std::string& type) {
  OStatisticSystem::customEvent("btn_click", rt::makeRecord({{"type", type}}));
}
