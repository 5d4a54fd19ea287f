/*
 * Checks the mapping between plain structs and positional row arrays. A struct names its fields in
 * cells(), and that order decides where Write puts them, where Read finds them and which index a
 * member pointer stands for in Get, Set and IndexOf. Nested groups are spread into the same flat
 * row, and cells beyond the struct's own are left untouched.
 */
#include "engine/core/LayoutRow.h"

#include <gtest/gtest.h>

namespace {

struct LabelRow {
  rt::Value factory;
  double size = 0;
  std::string colour;
  rt::Value text;
  int align = 0;
  bool bold = false;
  // The order here is the row layout, factory at 0 to bold at 5; moving a field moves its cell.
  // The tie holds references, so the same list serves reading and writing.
  auto cells() { return std::tie(factory, size, colour, text, align, bold); }
};

TEST(LayoutRow, WhatIsWrittenByNameIsReadBackByName) {
  rt::Array row = LayoutRow::Write(LabelRow{"f", 30.5, "yellow", 7, 2, true});
  ASSERT_EQ(row->size(), 6u);
  EXPECT_EQ(row->items[1].toNumber(), 30.5);
  EXPECT_EQ(row->items[2].toString(), "yellow");

  const auto label = LayoutRow::Read<LabelRow>(row);
  EXPECT_EQ(label.size, 30.5);
  EXPECT_EQ(label.colour, "yellow");
  EXPECT_TRUE(label.text.isNumber()) << "a Value cell keeps its kind";
  EXPECT_EQ(label.align, 2);
  EXPECT_TRUE(label.bold);
}

TEST(LayoutRow, AShortRowReadsDefaultsAndTheFieldTripleIsLeftAlone) {
  // Two cells for six fields: the missing ones keep the initialisers of the struct.
  const auto shortRow = LayoutRow::Read<LabelRow>(rt::makeArray({"f", 12}));
  EXPECT_EQ(shortRow.size, 12);
  EXPECT_EQ(shortRow.colour, "");
  EXPECT_TRUE(shortRow.text.isNull());

  // Six cells belong to the struct and three follow as the field triple. Setting text changes
  // index 3 and leaves 6 to 8 alone.
  rt::Array row = rt::makeArray({"f", 12, "red", "a", 1, false, "iField", 0, true});
  LayoutRow::Set(row, &LabelRow::text, "b");
  EXPECT_EQ(LayoutRow::Get(row, &LabelRow::text).toString(), "b");
  EXPECT_EQ(row->items[6].toString(), "iField");
  EXPECT_EQ(LayoutRow::IndexOf(&LabelRow::bold), 5u);
  // Colour is cell 2 and the row has one cell; reading past the end gives null.
  EXPECT_TRUE(LayoutRow::Get(rt::makeArray({"f"}), &LabelRow::colour).isNull());

  // The optional triple is appended after the struct's cells, 6 + 3 = 9, and its values keep their
  // kinds.
  rt::Array bound = LayoutRow::Write(LabelRow{"f", 12, "red", "a", 1, false}, {"iLabel", 2, false});
  ASSERT_EQ(bound->size(), 9u);
  EXPECT_EQ(bound->items[6].toString(), "iLabel");
  EXPECT_TRUE(bound->items[7].isInt());
  EXPECT_EQ(bound->items[8].toBool(), false);
  EXPECT_EQ(LayoutRow::Head(bound).toString(), "f");
  EXPECT_TRUE(LayoutRow::Head(rt::makeArray()).isNull());
}

struct Look {
  rt::Value effect;
  LayoutRow::Number scale;
  auto cells() { return std::tie(effect, scale); }
};

struct BoxRow {
  rt::Value factory;
  LayoutRow::Number w, h;
  Look ring{}, fill{};
  double x = 0;
  // Each group takes two cells: ring 3 and 4, fill 5 and 6, which puts x at 7 although it is the
  // sixth member.
  auto cells() { return std::tie(factory, w, h, ring, fill, x); }
};

TEST(LayoutRow, GroupsStandInTheRowCellByCell) {
  rt::Array row = LayoutRow::Write(BoxRow{"f", 3, 4.5, {"GEL", 1}, {"SKY", 0.5}, 7});
  ASSERT_EQ(row->size(), 8u);
  EXPECT_EQ(row->items[3].toString(), "GEL");
  EXPECT_EQ(row->items[6].toNumber(), 0.5);
  EXPECT_EQ(LayoutRow::IndexOf(&BoxRow::fill), 5u);
  EXPECT_EQ(LayoutRow::IndexOf(&BoxRow::x), 7u);

  const auto box = LayoutRow::Read<BoxRow>(row);
  EXPECT_EQ(box.fill.effect.toString(), "SKY");
  EXPECT_EQ(box.ring.scale, 1.0);
  EXPECT_EQ(box.x, 7);
}

TEST(LayoutRow, ANumberCellKeepsTheValueItWasWrittenWith) {
  rt::Array row = LayoutRow::Write(BoxRow{"f", 3, 4.5});
  EXPECT_TRUE(row->items[1].isInt());
  EXPECT_TRUE(row->items[2].isDouble());

  // The row ends after w. The absent h counts as 0.0 in arithmetic but still holds null, so
  // copying it into another row hands on a missing cell and not a zero.
  const auto shortRow = LayoutRow::Read<BoxRow>(rt::makeArray({"f", 2}));
  EXPECT_EQ(shortRow.w * 2, 4.0);
  EXPECT_TRUE(shortRow.h.value.isNull()) << "a missing cell is passed on as missing";
  EXPECT_EQ(shortRow.h, 0.0);
  const rt::Array passedOn = rt::makeArray({shortRow.w, shortRow.h});
  EXPECT_TRUE(passedOn->items[0].isInt());
  EXPECT_TRUE(passedOn->items[1].isNull());
}

}  // namespace
