#pragma once
// Small helpers the game windows share for the texts they write into their
// layout tables and their analytics keys.
#include <cstddef>
#include <string>

#include "engine/core/LayoutRow.h"
#include "runtime/core/Value.h"

// The analytics key of a level: pack and level counted from 1, each
// zero-padded to three digits, joined by "_" (001_005).
std::string PackLevelKey(int pack, int level);
// Writes one cell, named by its row type, of row `row` of a layout table
// (WriteCell(iParam, 0, &HeaderRow::text, title)); a table without that row
// is left alone.
template <class R, class T>
void WriteCell(const rt::Value& table, size_t row, T R::*cell, rt::Value value) {
  const rt::Array& rows = table.array();
  if (!rows || row >= rows->size() || !rows->items[row].isArray()) return;
  LayoutRow::Set(rows->items[row].array(), cell, std::move(value));
}
// The decimal text of `value`, left-padded with "0" to `count` characters.
std::string PadInt(int value, int count = 3);
