#pragma once
// Small helpers the game windows share for the texts they write into their
// layout tables and their analytics keys.
#include <cstddef>
#include <string>

#include "runtime/core/Value.h"

// The analytics key of a level: pack and level counted from 1, each
// zero-padded to three digits, joined by "_" (001_005).
std::string PackLevelKey(int pack, int level);
// Writes element `element` of row `row` of a layout table; a table without
// that row is left alone.
void WriteCell(const rt::Value& table, size_t row, size_t element, rt::Value value);
// The decimal text of `value`, left-padded with "0" to `count` characters.
std::string PadInt(int value, int count = 3);
