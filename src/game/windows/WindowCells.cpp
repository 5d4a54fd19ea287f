#include "game/windows/WindowCells.h"

std::string PadInt(int value, int count) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < count) text.insert(0, static_cast<size_t>(count) - text.size(), '0');
  return text;
}

std::string PackLevelKey(int pack, int level) { return PadInt(pack + 1) + "_" + PadInt(level + 1); }

void WriteCell(const rt::Value& table, size_t row, size_t element, rt::Value value) {
  const rt::Array& rows = table.array();
  if (!rows || row >= rows->size() || !rows->items[row].isArray()) return;
  rows->items[row].array()->set(element, std::move(value));
}
