/*
 * Exercises a named store whose items can be plain values, arrays or categories, a category being
 * a nested cache held as an item. Setters create the categories and arrays they need, while reads
 * and deletes on missing names change nothing. Null counts as absent throughout, and Pack turns
 * the whole store into AMF3 bytes that decode to a cache again.
 */
#include "engine/core/OCache.h"

#include <gtest/gtest.h>

#include "runtime/io/Amf3.h"

namespace {

TEST(OCacheTest, CategoriesAreCreatedBySettersOnly) {
  OCache c;
  EXPECT_TRUE(c.GetCategoryItem("Global", "x").isNull());
  EXPECT_FALSE(c.IsItem("Global"));  // a read creates nothing
  c.SetCategoryItem("Global", "x", 1);
  EXPECT_EQ(c.GetCategoryItem("Global", "x"), rt::Value(1));
  EXPECT_TRUE(OCache::isCache(c.GetItem("Global")));
  c.DeleteCategoryItem("Global", "x");
  EXPECT_FALSE(c.IsCategoryItem("Global", "x"));
  c.DeleteCategoryItem("Missing", "x");  // nothing happens
  EXPECT_FALSE(c.IsItem("Missing"));
}

// The same name can stand at the top level and inside a category without clashing. Writing index 2
// of a new list leaves 0 and 1 reading as null, and therefore absent.
TEST(OCacheTest, ArrayItemsLiveInTheirOwnCategory) {
  OCache c;
  c.SetArrItem("list", 0, "top");
  c.SetCategoryArrItem("Cat", "list", 2, "inner");
  EXPECT_EQ(c.GetCategoryArrItem("Cat", "list", 2), rt::Value("inner"));
  EXPECT_TRUE(c.GetCategoryArrItem("Cat", "list", 0).isNull());
  EXPECT_FALSE(c.IsCategoryArrItem("Cat", "list", 1));
  EXPECT_EQ(c.GetArrItem("list", 0), rt::Value("top"));

  // AddArr hands out the stored array itself, so changes show on both sides. Deleting index 1 of
  // a, b, c closes the gap and moves c down to 1.
  rt::Array a = c.AddArr("abc");
  a->items = {"a", "b", "c"};
  c.DeleteArrItem("abc", 1);
  EXPECT_EQ(a->items, (std::vector<rt::Value>{"a", "c"}));
  c.DeleteArrItem("none", 0);
  EXPECT_FALSE(c.IsArrItem("none", 0));
}

TEST(OCacheTest, NullCountsAsAbsentAndNamesComeSorted) {
  OCache c;
  // With nothing to list the result is an empty handle, not an empty list, so test it before
  // dereferencing.
  EXPECT_FALSE(c.GetNames());
  c.SetItem("Players", 1);
  c.SetItem("Global", 2);
  c.SetItem("empty", rt::Value());
  EXPECT_FALSE(c.IsItem("empty"));
  EXPECT_EQ(*c.GetNames(), (std::vector<std::string>{"Global", "Players"}));
  c.SetCategoryItem("Cat", "only", rt::Value());
  EXPECT_FALSE(c.IsCategoryItem("Cat", "only"));
  EXPECT_FALSE(c.GetCategoryNames("Cat"));
  EXPECT_FALSE(c.GetCategoryNames("Missing"));
  c.Clear();
  EXPECT_FALSE(c.GetNames());
}

TEST(OCacheTest, AddCategoryReplacesAnExistingOne) {
  OCache c;
  c.SetCategoryItem("Global", "x", 1);
  // Adding is destructive: x is lost with the old category. To keep existing content, go through
  // SetCategoryItem.
  OCache fresh = c.AddCategory("Global");
  EXPECT_FALSE(fresh.GetNames());
  EXPECT_FALSE(c.IsCategoryItem("Global", "x"));
  c.AddCategoryArr("New", "arr")->push(3);
  EXPECT_EQ(c.GetCategoryArrItem("New", "arr", 0), rt::Value(3));
}

TEST(OCacheTest, PackWritesOneUncompressedTypedObject) {
  OCache c;
  c.SetCategoryItem("Global", "Sound Volume", 0.6);
  auto bytes = c.Pack();
  ASSERT_FALSE(bytes.empty());
  // The AMF3 object marker comes first, so no compression header precedes the data.
  EXPECT_EQ(bytes[0], 0x0A);
  rt::Value back = rt::Amf3::decode(bytes);
  ASSERT_TRUE(OCache::isCache(back));
  EXPECT_EQ(OCache(back.record()).GetCategoryItem("Global", "Sound Volume"), rt::Value(0.6));
}

}  // namespace
