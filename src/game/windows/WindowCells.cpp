/*
 * Builds zero-padded number texts and the level keys made from them; longer numbers stay whole,
 * like 1234.
 */
#include "game/windows/WindowCells.h"

std::string PadInt(int value, int count) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < count) text.insert(0, static_cast<size_t>(count) - text.size(), '0');
  return text;
}

std::string PackLevelKey(int pack, int level) { return PadInt(pack + 1) + "_" + PadInt(level + 1); }
