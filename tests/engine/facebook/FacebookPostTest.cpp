/*
 * Fills a post and checks the record that getObject makes of it. Plain fields appear under their
 * own names, actions become nested records, and properties are turned into one JSON text.
 */
#include "engine/facebook/FacebookPost.h"

#include <gtest/gtest.h>

namespace {

TEST(FacebookPost, TheRecordHoldsTheSetFieldsTheActionsAndThePropertiesAsJson) {
  FacebookPost post("Check out Gnawbright", "Say \"hi\"", "https://s.example/");
  post.setCaption("Gnawbright");
  post.addAction("Free Install", "https://s.example/");
  post.addProperty("Get it free at", "iTunes AppStore", "https://s.example/");
  rt::Value object = post.getObject();
  const rt::Record& r = object.record();
  EXPECT_EQ(r->get("type"), rt::Value("link"));
  EXPECT_EQ(r->get("name"), rt::Value("Check out Gnawbright"));
  EXPECT_EQ(r->get("description"), rt::Value("Say \"hi\""));
  EXPECT_EQ(r->get("link"), rt::Value("https://s.example/"));
  EXPECT_EQ(r->get("caption"), rt::Value("Gnawbright"));
  // A field that was not set is left out of the record, not stored as an empty text.
  EXPECT_FALSE(r->has("picture"));
  // The list sits one level deeper than its name suggests: "actions" holds a record, whose own
  // "actions" is the array.
  rt::Value actions = r->get("actions").record()->get("actions");
  ASSERT_EQ(actions.array()->size(), 1u);
  EXPECT_EQ(actions.array()->get(0).record()->get("name"), rt::Value("Free Install"));
  EXPECT_EQ(r->get("properties"),
            rt::Value(R"([{"name":"Get it free at","text":"iTunes AppStore","href":"https://s.example/"}])"));
}

TEST(FacebookPost, WithoutPropertiesTheListIsEmpty) {
  FacebookPost post("a", "b", "c");
  post.setPicture("https://s.example/p.png");
  // Even without properties the value is the text "[]", not an array or a missing key.
  EXPECT_EQ(post.getObject().record()->get("properties"), rt::Value("[]"));
  EXPECT_EQ(post.field("picture"), "https://s.example/p.png");
}

}  // namespace
