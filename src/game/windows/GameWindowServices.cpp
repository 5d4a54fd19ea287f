/*
 * Forwards window requests to the installed hooks, testing each first because calling an empty
 * std::function throws, and adds helpers for level keys and table cells.
 */
#include "game/windows/GameWindowServices.h"

void GameWindowServices::ShowInGameMenu(bool on) {
  if (hooks.setShowInGameMenu) hooks.setShowInGameMenu(on);
}

std::shared_ptr<rt::DisplayObject> GameWindowServices::RootBackground() {
  return hooks.rootBackground ? hooks.rootBackground() : nullptr;
}

bool GameWindowServices::SaveCache() { return hooks.saveCache && hooks.saveCache(); }

std::string GameWindowServices::PadInt(int value, int count) {
  std::string text = std::to_string(value);
  // Pads but does not cut: 7 becomes 007, while 1234 stays 1234.
  if (static_cast<int>(text.size()) < count) text.insert(0, static_cast<size_t>(count) - text.size(), '0');
  return text;
}

std::string GameWindowServices::PackLevelKey(int pack, int level) {
  return PadInt(pack + 1) + "_" + PadInt(level + 1);
}

void GameWindowServices::WriteCell(const rt::Value& table, size_t row, size_t element, rt::Value value) {
  const rt::Array& rows = table.array();
  // The order matters: the table and the row index are checked before the row itself is read.
  if (!rows || row >= rows->size() || !rows->items[row].isArray()) return;
  rows->items[row].array()->set(element, std::move(value));
}
