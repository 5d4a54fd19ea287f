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
  const auto shortRow = LayoutRow::Read<LabelRow>(rt::makeArray({"f", 12}));
  EXPECT_EQ(shortRow.size, 12);
  EXPECT_EQ(shortRow.colour, "");
  EXPECT_TRUE(shortRow.text.isNull());

  rt::Array row = rt::makeArray({"f", 12, "red", "a", 1, false, "iField", 0, true});
  LayoutRow::Set(row, &LabelRow::text, "b");
  EXPECT_EQ(LayoutRow::Get(row, &LabelRow::text).toString(), "b");
  EXPECT_EQ(row->items[6].toString(), "iField");
  EXPECT_EQ(LayoutRow::IndexOf(&LabelRow::bold), 5u);
  EXPECT_TRUE(LayoutRow::Get(rt::makeArray({"f"}), &LabelRow::colour).isNull());
}

}  // namespace
