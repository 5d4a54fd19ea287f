/*
 * Takes the ad list from file to answer: a test writes a list, points at the shipped content or
 * leaves the file out, starts the controller, lets one frame deliver the list and reads back
 * records. The featured entry and the full order are both drawn with the fixture's random number,
 * which makes the choices exact. A null order means that no list arrived, an empty array that the
 * list has no entries; a null featured entry can also mean that no entry has a usable screen.
 */
#include "engine/ad/OAdController.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "AdListFixture.h"
#include "engine/utils/OTrace.h"

namespace {

class AdList : public AdListFixture {
 protected:
  static std::string Field(const rt::Value& record, const char* name) { return record.record()->get(name).toString(); }
  static int Id(const rt::Value& record) { return record.record()->get("id").toInt(); }
};

TEST_F(AdList, ShippedListGivesThreeEntriesWithPicturesCaptionsAndLinks) {
  // The asset root has to change before Start, which begins the load; the fixture's destructor
  // puts the previous root back.
  rt::AssetFiles::instance().root(GNAW_SOURCE_DIR "/content");
  OAdController& ads = Start();
  rt::Value order = ads.getGameListRandom();
  ASSERT_TRUE(order.isArray());
  ASSERT_EQ(order.array()->items.size(), 3u);
  std::set<int> ids;
  for (const auto& r : order.array()->items) {
    ids.insert(Id(r));
    // Every picture is a file of the package, inside the list's folder.
    for (const char* picture : {"icon", "screen"})
      EXPECT_TRUE(std::filesystem::is_regular_file(rt::AssetFiles::instance().resolve(Field(r, picture))))
          << Field(r, picture);
    EXPECT_EQ(Field(r, "url").rfind("https://example.org/", 0), 0u);
    EXPECT_FALSE(Field(r, "small_caption").empty());
  }
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3}));
}

TEST_F(AdList, RecordCarriesEveryFieldOfItsEntry) {
  // Field names are the types in lower case: BIG_CAPTION is read back as big_caption. The empty
  // body element still creates its field.
  WriteList(
      "<list><games><game><id>7</id><game-id>70</game-id><weight>3</weight><url>https://example.org/seven</url>"
      "<images><image type=\"icon\">11</image><image type=\"screen\">12</image><image type=\"icon\">21</image></images>"
      "<texts><text type=\"small_caption\">Seven</text><text type=\"BIG_CAPTION\">Big</text><text type=\"body\"/>"
      "</texts></game></games></list>");
  rt::Value r = Start().getGameDataRandom();
  ASSERT_TRUE(r.isRecord());
  EXPECT_EQ(Id(r), 7);
  EXPECT_EQ(r.record()->get("gameId").toInt(), 70);
  EXPECT_EQ(r.record()->get("weight").toInt(), 3);
  EXPECT_EQ(Field(r, "url"), "https://example.org/seven");
  EXPECT_EQ(Field(r, "icon"), "ad/5/21.jpg");  // a later picture of a type replaces the earlier
  EXPECT_EQ(Field(r, "screen"), "ad/5/12.jpg");
  EXPECT_EQ(Field(r, "small_caption"), "Seven");
  EXPECT_EQ(Field(r, "big_caption"), "Big");
  EXPECT_TRUE(r.record()->has("body"));
}

TEST_F(AdList, MissingFieldsGiveDefaults) {
  WriteList(
      "<list><games><game><id>1</id><game-id>10</game-id><images><image type=\"screen\">12</image></images>"
      "</game></games></list>");
  // With no weight given the sum is 0, so r is 0 and 0 - 0 is at or below 0: the only candidate is
  // still featured. The drawn order treats weight 0 differently.
  rt::Value r = Start(99).getGameDataRandom();
  ASSERT_TRUE(r.isRecord());
  EXPECT_EQ(Field(r, "url"), "");
  EXPECT_EQ(r.record()->get("weight").toInt(), 0);
  EXPECT_EQ(Field(r, "icon"), "");
  EXPECT_EQ(Field(r, "small_caption"), "");
}

TEST_F(AdList, AnswersNothingBeforeTheListArrives) {
  WriteGames({{1, 10, 1}});
  // init only starts the load; the list arrives with the next frame, and until then both getters
  // return null.
  OAdController::init(99, 5, "");
  OAdController& ads = *OAdController::instanse();
  EXPECT_TRUE(ads.getGameDataRandom().isNull());
  EXPECT_TRUE(ads.getGameListRandom().isNull());
  frame();
  EXPECT_TRUE(ads.getGameDataRandom().isRecord());
}

TEST_F(AdList, ListThatIsNoXmlStaysNotArrived) {
  WriteList("<list><games><game>");
  OTrace::Capture trace;
  OAdController& ads = Start();
  EXPECT_FALSE(ads.loaded());
  EXPECT_TRUE(ads.getGameDataRandom().isNull());
  EXPECT_TRUE(ads.getGameListRandom().isNull());
  EXPECT_TRUE(trace.contains("[AD] MoreGamesXML updated"));
}

TEST_F(AdList, MissingListArrivesEmpty) {
  OTrace::Capture trace;
  OAdController& ads = Start();
  EXPECT_TRUE(trace.contains("Load list: ad/5/list.xml"));
  EXPECT_TRUE(trace.contains("[AD] ERROR: list not loaded"));
  EXPECT_TRUE(ads.getGameDataRandom().isNull());
  // The order is an empty array here, unlike the null that an unparsable list gives, so a caller
  // can tell the two cases apart.
  ASSERT_TRUE(ads.getGameListRandom().isArray());
  EXPECT_TRUE(ads.getGameListRandom().array()->items.empty());
}

TEST_F(AdList, PicturePathsCannotLeaveTheListFolder) {
  // A picture name is set between the list's folder and .jpg, as 12 becomes ad/5/12.jpg. A name
  // with a path in it is refused and its field stays empty, but the entry itself stays in the
  // order.
  WriteList(
      "<list><games><game><id>1</id><game-id>10</game-id><weight>1</weight><url>https://example.org/a</url><images>"
      "<image type=\"icon\">../../../etc/passwd</image><image type=\"screen\">/etc/hosts</image>"
      "<image type=\"url\">12</image></images><texts><text type=\"url\">file:///etc/passwd</text>"
      "<text type=\"id\">5</text></texts></game></games></list>");
  OTrace::Capture trace;
  rt::Value order = Start(99).getGameListRandom();
  ASSERT_EQ(order.array()->items.size(), 1u);
  const rt::Value& r = order.array()->items[0];
  EXPECT_EQ(Field(r, "icon"), "");
  EXPECT_EQ(Field(r, "screen"), "");
  EXPECT_EQ(Field(r, "url"), "https://example.org/a");  // captions and pictures never replace the link
  EXPECT_EQ(Id(r), 1);
  EXPECT_TRUE(trace.contains("not a plain name"));
  EXPECT_TRUE(OAdController::instanse()->getGameDataRandom().isNull());  // its screen was refused
}

TEST_F(AdList, OwnEntryIsTakenOut) {
  // The own entry is matched by game-id, not by id: own game 10 matches entries 1 and 3.
  WriteGames({{1, 10, 5}, {2, 20, 5}, {3, 10, 5}});
  OTrace::Capture trace;
  OAdController& ads = Start(10);
  EXPECT_TRUE(trace.contains("[AD] INFO: Was found advertising of this game, and it has been deleted"));
  std::set<int> ids;
  rt::Value order = ads.getGameListRandom();
  for (const auto& r : order.array()->items) ids.insert(Id(r));
  EXPECT_EQ(ids, (std::set<int>{2, 3}));  // only the first own entry goes
  // The optional holds a value, though an empty one, because an own entry was found; without one
  // it holds nothing.
  ASSERT_TRUE(ads.getMyGameIconURL().has_value());
  EXPECT_EQ(*ads.getMyGameIconURL(), "");
}

TEST_F(AdList, WithoutOwnEntryThereIsNoOwnIcon) {
  WriteGames({{1, 10, 5}});
  EXPECT_FALSE(Start(99).getMyGameIconURL().has_value());
}

// r = random x the sum of the candidates' weights, cut; the first candidate
// after whose weight r is at or below 0 is featured.
TEST_F(AdList, FeaturedChoiceFollowsTheWeights) {
  WriteGames({{1, 10, 5}, {2, 20, 4, "11", ""}, {3, 30, 3}, {4, 40, 2}});  // 2 has no screen
  OAdController& ads = Start(99);
  std::map<int, int> wins;
  const int sum = 5 + 3 + 2;
  for (int r = 0; r < sum; ++r) {
    // Adding 0.5 keeps the product clear of whole numbers, so the cut gives exactly r. With
    // weights 5, 3 and 2, r from 0 to 5 features entry 1, as 5 - 5 = 0 already wins; 6 to 8
    // features entry 3 and 9 features entry 4.
    random = (r + 0.5) / sum;
    ++wins[Id(ads.getGameDataRandom())];
  }
  EXPECT_EQ(wins, (std::map<int, int>{{1, 6}, {3, 3}, {4, 1}}));
}

TEST_F(AdList, OnlyAScreenOfExactlyThatTypeMakesACandidate) {
  // The candidate test compares the type with its case, so "Screen" does not count, while the
  // record lowers the name and still has the picture.
  WriteList(
      "<l><games><game><id>1</id><game-id>1</game-id><weight>1</weight><images>"
      "<image type=\"Screen\">12</image></images></game></games></l>");
  OAdController& ads = Start(99);
  EXPECT_TRUE(ads.getGameDataRandom().isNull());
  EXPECT_EQ(Field(ads.getGameListRandom().array()->items[0], "screen"), "ad/5/12.jpg");
}

TEST_F(AdList, OrderHoldsEachEntryOnceDrawnByWeight) {
  WriteGames({{1, 10, 1}, {2, 20, 2}, {3, 30, 7}});
  OAdController& ads = Start(99);
  struct Case {
    double random;
    std::vector<int> order;
  };
  // Weights left: 10 -> 1 at [0,0.1), 2 at [0.1,0.3), 3 beyond; then among the rest.
  for (const Case& c : {Case{0.0, {1, 2, 3}}, Case{0.99, {3, 2, 1}}, Case{0.2, {2, 3, 1}}}) {
    // Traced for 0.2: 0.2 x 10 = 2 picks entry 2; weights 1 and 7 remain, 0.2 x 8 = 1.6 lies
    // beyond 1 and picks entry 3; entry 1 comes last.
    random = c.random;
    std::vector<int> got;
    rt::Value order = ads.getGameListRandom();
    for (const auto& r : order.array()->items) got.push_back(Id(r));
    EXPECT_EQ(got, c.order) << c.random;
  }
}

TEST_F(AdList, EntriesOfWeightZeroAreNeverDrawn) {
  // The order keeps its length of two: entry 2 is drawn first, then no weight is left to draw from
  // and a default record fills the place.
  WriteGames({{1, 10, 0}, {2, 20, 3}});
  random = 0.5;
  rt::Value order = Start(99).getGameListRandom();
  ASSERT_EQ(order.array()->items.size(), 2u);
  EXPECT_EQ(Id(order.array()->items[0]), 2);
  EXPECT_EQ(Id(order.array()->items[1]), -1);  // a record of defaults, without icon or link
  EXPECT_EQ(Field(order.array()->items[1], "icon"), "");
}

}  // namespace
