/*
 * Checks how a language change refills the static UI slots, how assets and sounds are found by
 * name, and how window ids map to windows and successors. The fixture pumps the frame loop until
 * the config load reports back, then puts two counting fakes into the layout class registry, so
 * the tests can tell how many classes ReInit built and what they left in the slots. Those slots
 * outlive a single ReInit, so the order of language changes within a test matters. The WindowTable
 * tests use no fixture.
 */
#include "app/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/LayoutClasses.h"
#include "app/OCGame.h"
#include "app/WindowFactory.h"
#include "engine/utils/OTrace.h"
#include "engine/utils/SStrings.h"
#include "game/util/SConfig.h"
#include "game/util/SConfigLoader.h"
#include "gnaw/SourcePaths.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextField.h"
#include "RootFixture.h"

namespace {

// Content loaded, the registry fresh, and two fake layout classes.
class UITest : public RootFixture {
 protected:
  UITest() {
    loader = std::make_unique<SConfigLoader>([this] { done = true; }, SConfigLoader::LaunchParameters{});
    // The load reports through posted callbacks, so they must be delivered here. The limit of 100
    // turns a load that never ends into a failed check of done instead of a hang.
    for (int i = 0; i < 100 && !done; ++i) rt::FrameLoop::instance().deliverPosted();
    LayoutClasses::Makers()["UI_EN"] = [this] {
      ++made;
      // The string is looked up when the maker runs, not when it is registered, so the menu text
      // shows which language was set at that ReInit.
      return rt::makeRecord({{"OWMenu", rt::makeArray({SStrings::getString("strTab")})},
                             {"OWOptions", rt::makeArray()},
                             {"strSite", "en.example"}});
    };
    // OWOptions and strSite are left out on purpose: a ReInit through this class must leave those
    // two slots as they were.
    LayoutClasses::Makers()["LibraryDefault"] = [this] {
      ++made;
      return rt::makeRecord({{"OWMenu", rt::makeArray({SStrings::getString("strTab")})}});
    };
  }

  std::unique_ptr<SConfigLoader> loader;
  bool done = false;
  // Counts layout objects built by either fake; one ReInit adds one.
  int made = 0;
};

TEST_F(UITest, ReInitFillsSlotsFromTheLanguagesLayoutClass) {
  ASSERT_TRUE(done);
  SConfig::language("en");
  UI::ReInit();
  EXPECT_EQ(made, 1);
  ASSERT_TRUE(UI::OWMenu.isArray());
  EXPECT_TRUE(UI::OWOptions.isArray());
  EXPECT_TRUE(UI::OWGameParam.isNull());  // absent in the class: the slot stays empty
  EXPECT_EQ(UI::strSite, "en.example");
  // These copies keep hold of the English arrays, so the later checks can tell a rebuilt table
  // from a kept one by its array pointer.
  const rt::Value englishMenu = UI::OWMenu;
  const rt::Value englishOptions = UI::OWOptions;

  // German names no layout class: the default one, which lacks the options.
  SConfig::language("de");
  UI::ReInit();
  EXPECT_EQ(made, 2);
  EXPECT_NE(UI::OWMenu.array(), englishMenu.array());
  EXPECT_EQ(UI::OWOptions.array(), englishOptions.array());            // kept from before
  EXPECT_NE(UI::OWMenu.array()->get(0), englishMenu.array()->get(0));  // built in German

  // The same language again gives fresh tables.
  const rt::Value germanMenu = UI::OWMenu;
  UI::ReInit();
  EXPECT_NE(UI::OWMenu.array(), germanMenu.array());
  // The array is new but its text is equal, since both were built in German.
  EXPECT_EQ(UI::OWMenu.array()->get(0), germanMenu.array()->get(0));
}

TEST_F(UITest, ReInitStoresTheLanguageOnlyWithAPlayer) {
  OTrace::Capture trace;
  SConfig::language("de");
  UI::ReInit();
  EXPECT_TRUE(trace.contains("User Not Found"));
  EXPECT_TRUE(trace.contains("Apply Language -> de"));
  // Only the player name changes before the next ReInit, so the stored language depends on it
  // alone.
  UI::iGAME->prPlayerName("snake");
  UI::ReInit();
  EXPECT_EQ(UI::iGAME->prLang(), "de");
  // An unknown code applies the first entry and is still stored.
  SConfig::language("xx");
  UI::ReInit();
  EXPECT_EQ(UI::iGAME->prLang(), "xx");
  // LibraryDefault sets no strSite, so this text points to UI_EN having been built for "xx".
  EXPECT_EQ(UI::strSite, "en.example");
}

TEST_F(UITest, AssetsAreNewInstancesAndSoundsKeepTheirOrder) {
  auto a = UI::Create("Universal_BG");
  auto b = UI::Create("Universal_BG");
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_NE(a, b);
  // A holder's first child is the clip.
  auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(UI::Create("RatRight"));
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->numChildren(), 1);
  auto font = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(UI::Create("OFontCoilrun"));
  ASSERT_TRUE(font);
  EXPECT_TRUE(std::dynamic_pointer_cast<rt::TextField>(font->getChildAt(0)));
  {
    OTrace::Capture trace;
    EXPECT_FALSE(UI::Create("NoSuchPicture"));
    // Create refuses a name that the sound list does hold; sounds are reached through UI::Sound
    // instead.
    EXPECT_FALSE(UI::Create("Click"));  // a sound
    EXPECT_TRUE(trace.contains("NoSuchPicture"));
  }
  EXPECT_EQ(UI::ButtonText().array()->items.size(), 4u);

  std::vector<std::string> names;
  for (const auto& s : UI::Sounds()) names.push_back(s.name);
  // Comparing whole vectors pins names, count and order, so adding or moving a sound needs a
  // change here.
  EXPECT_EQ(names, (std::vector<std::string>{"CatAngrySound", "CatAngry2Sound", "CatCatchSound", "CatCryingSound",
                                             "CatEatSound", "CatGapeSound", "CatJouful", "bells1", "bells2", "bells3",
                                             "Click", "MouseUp", "WinGameSound", "MouseRight", "InDoor", "OutDoor"}));
  EXPECT_EQ(UI::Sound("Click").file, "library/sounds/Click.ogg");
}

TEST(WindowTable, SuccessorsOfEveryWindow) {
  EXPECT_EQ(SuccessorOfWindow(UI::miMenu), UI::miNullWindow);
  EXPECT_EQ(SuccessorOfWindow(UI::miBanner), UI::miGameSP);
  for (int id : {6, 10, 11, 12, 13, 24, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 40, 42})
    EXPECT_EQ(SuccessorOfWindow(id), UI::miLastWindow) << id;
  // These ids open nothing, so a null second argument is enough. -1 and 43 test both ends of the
  // range.
  for (int id : {-1, 0, 1, 2, 3, 4, 7, 8, 9, 14, 15, 16, 17, 18, 19, 25, 26, 43}) {
    EXPECT_FALSE(IdOpensWindow(id)) << id;
    EXPECT_FALSE(CreateWindowForId(id, nullptr)) << id;
  }
}

// An id added to WindowIds without its entry would open nothing; read the
// header itself so that the test needs no list of its own.
TEST(WindowTable, EveryWindowIdHasOneEntry) {
  std::ifstream in(GNAW_SOURCE_DIR "/src/game/WindowIds.h");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string header = text.str();
  // Matches only this exact spelling with a plain decimal number: "static constexpr int miFoo =
  // 12;" would give ids[12] = "miFoo".
  const std::regex idLine(R"(static constexpr int (mi\w+) = (\d+);)");
  std::map<int, std::string> ids;
  for (std::sregex_iterator it(header.begin(), header.end(), idLine), end; it != end; ++it)
    ids[std::stoi((*it)[2])] = (*it)[1];
  // Without this, a header whose lines no longer match would let the first loop below pass with
  // nothing checked.
  ASSERT_FALSE(ids.empty());

  const auto table = WindowTable();
  // A count of 0 means a missing entry and 2 a duplicate; the next loop checks the other
  // direction, from table to header.
  for (const auto& [id, name] : ids) EXPECT_EQ(std::ranges::count(table, id, &WindowEntry::id), 1) << name;
  for (const WindowEntry& entry : table) EXPECT_TRUE(ids.contains(entry.id)) << entry.id;
}

}  // namespace
