/*
 * Checks the asset catalogue against the shipped content: members load, their frames, parts and
 * bounds are what the screens and the board rely on, and unknown names give nothing. Two tests
 * walk the catalogue's own entries, so a new entry is covered without a change here. Others
 * compare it with lists written out by hand, so they notice an entry that was dropped or altered.
 * The helpers find the clip inside an instance, and read the SVG file directly for what an
 * instance does not show. The last test draws the contact sheet into a temporary file.
 */
#include "app/AssetCatalogue.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include <set>

#include "app/ContactSheet.h"
#include "runtime/assets/Library.h"
#include "runtime/assets/Symbol.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace {

std::filesystem::path contentRoot() { return std::filesystem::path(GNAW_SOURCE_DIR) / "content"; }

// The clip an instance shows: itself, or a holder's first child.
std::shared_ptr<rt::MovieClip> clipOf(const AssetEntry& e, const std::shared_ptr<rt::DisplayObject>& object) {
  // A holder that is empty, is no container or has something other than a clip as its first child
  // gives null, which the caller's ASSERT reports.
  if (e.kind == AssetKind::Holder) {
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object);
    return holder && holder->numChildren() > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(holder->getChildAt(0))
                                               : nullptr;
  }
  // The cast gives null for an object that is not a clip, which is the result the tests expect for
  // a picture.
  return std::dynamic_pointer_cast<rt::MovieClip>(object);
}

// What the file holds inside a part's group: its frames and the ids below it.
// An instance draws such a part as one piece of art, so the file is where
// a part's own frames and children show.
struct GroupContents {
  // Stays false when the file does not load or has no such group, so that case can be told from a
  // group that is there but holds no frames.
  bool found = false;
  int frames = 0;
  std::set<std::string> ids;
};

// Parses the member's file anew on each call and looks for the part among the direct children of
// the svg element only; a group nested deeper is not found.
GroupContents groupContents(const AssetEntry& e, const std::string& part) {
  GroupContents out;
  pugi::xml_document doc;
  if (!doc.load_file(rt::Library::instance().pathOf(e.library, e.symbol).c_str())) return out;
  pugi::xml_node group = doc.child("svg").find_child_by_attribute("id", part.c_str());
  if (!group) return out;
  out.found = true;
  // Frames count only while their ids run on in order from frame1: children frame1, frame2, frame4
  // give 2, because after the second the loop waits for frame3.
  for (pugi::xml_node c : group.children())
    if (std::string(c.attribute("id").value()) == "frame" + std::to_string(out.frames + 1)) ++out.frames;
  // The leading dot keeps the search inside the group. It takes descendants at any depth but not
  // the group itself, and the ids of the frames land in the set too.
  for (const pugi::xpath_node& n : group.select_nodes(".//*[@id]")) out.ids.insert(n.node().attribute("id").value());
  return out;
}

// The part of that name on the instance, looking on frame `frame` of a clip.
std::shared_ptr<rt::DisplayObject> partOn(const std::shared_ptr<rt::DisplayObject>& object,
                                          const std::shared_ptr<rt::MovieClip>& clip, int frame,
                                          const std::string& name) {
  // The clip has to be moved first, because which children it has depends on the frame it stands
  // on. The clip keeps that frame after the call.
  if (clip) clip->gotoAndStop(frame);
  // For a holder the search runs in the clip inside it, not in the holder; without a clip it runs
  // in the object itself.
  auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip ? clip : object);
  return container ? container->getChildByName(name) : nullptr;
}

}  // namespace

// Every member loads from its file, with the frames and named parts its users need.
TEST(AssetCatalogue, EveryMemberResolvesWithItsFramesAndParts) {
  for (const auto& e : AssetCatalogue::entries()) {
    SCOPED_TRACE(e.member);
    // A sound has no symbol, so it is checked by its file alone and skips the picture checks
    // below.
    if (e.kind == AssetKind::Sound) {
      EXPECT_TRUE(std::filesystem::is_regular_file(contentRoot() / AssetCatalogue::soundFile(e.member)));
      continue;
    }
    auto s = AssetCatalogue::symbol(e.member);
    // A missing symbol ends the whole test here, since the lines below read through the pointer.
    // The EXPECT checks let the loop go on to the other members.
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->bounds().empty());
    if (e.kind == AssetKind::Picture) {
      EXPECT_FALSE(s->isClip());
    } else {
      ASSERT_EQ(static_cast<int>(s->frames().size()), e.frames);
      // The frame count alone would pass a frame with nothing drawn in it, so each frame's own
      // element must have bounds as well.
      for (const auto& f : s->frames()) EXPECT_FALSE(s->boundsOf(f.elementId).empty()) << "frame " << f.number;
    }
    for (const auto& p : e.parts) EXPECT_NE(s->part(p.name), nullptr) << "part " << p.name;
  }
}

// Every use gets an instance of its own, with the frames and the parts its
// users reach by name: text parts are text fields, a part kept to some of a
// clip's frames is on those and no others, and a part's own frames and
// children are in the art.
TEST(AssetCatalogue, EveryMemberIsANewInstanceWithItsFramesAndParts) {
  for (const auto& e : AssetCatalogue::entries()) {
    if (e.kind == AssetKind::Sound) continue;
    SCOPED_TRACE(e.member);
    auto object = AssetCatalogue::create(e.member);
    ASSERT_TRUE(object);
    // The first instance is still held while the second is made, so the two addresses can differ
    // only if they are two objects.
    EXPECT_NE(AssetCatalogue::create(e.member), object);
    auto clip = clipOf(e, object);
    if (e.kind == AssetKind::Picture) {
      EXPECT_FALSE(clip);
    } else {
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->totalFrames(), e.frames);
    }
    for (const auto& p : e.parts) {
      SCOPED_TRACE("part " + p.name);
      // A zero limit means no limit on that side. In a 12-frame clip, first 3 and last 0 give
      // frames 3 to 12, and both zero give 1 to 12. Anything without a clip is looked at once, as
      // frame 1.
      int first = p.firstFrame ? p.firstFrame : 1, last = p.lastFrame ? p.lastFrame : (clip ? e.frames : 1);
      for (int f = 1; f <= (clip ? e.frames : 1); ++f) {
        auto part = partOn(object, clip, f, p.name);
        // Outside its range the part must be absent, so a part that stays on too long fails just
        // as one that is missing does.
        if (f < first || f > last) {
          EXPECT_FALSE(part) << "frame " << f;
          continue;
        }
        ASSERT_TRUE(part) << "frame " << f;
        // Compared both ways: a text part must be a text field, and a part of another kind must
        // not be one.
        EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(part) != nullptr, p.kind == AssetPartKind::Text);
      }
      // The file is opened only for parts that declare frames or children of their own. If just
      // one of the two is declared, both are still checked, so a part with children and no frames
      // must have 0 frames in the file.
      if (p.frames == 0 && p.children.empty()) continue;
      GroupContents inside = groupContents(e, p.name);
      ASSERT_TRUE(inside.found);
      EXPECT_EQ(inside.frames, p.frames);
      for (const auto& child : p.children) EXPECT_TRUE(inside.ids.count(child)) << "child " << child;
    }
  }
}

// What the screens, the splash and the cross-promotion window reach.
TEST(AssetCatalogue, TheScreensMembersAreThere) {
  // The frames and parts here are exact, unlike the minimum frame count in the board's test: a
  // part added to the catalogue fails until it is listed here too.
  struct Case {
    std::string member;
    AssetKind kind;
    int frames;
    std::vector<std::string> parts;
  };
  // Shared by the landscape and the portrait window, which must offer the same parts in the same
  // order.
  const std::vector<std::string> moreGamesWindow = {"tfGameName", "spGameIcon", "spGameScreen",
                                                    "spGameList", "spPages",    "btnPlay"};
  const std::vector<Case> cases = {
      {"CatWatch", AssetKind::Clip, 40, {}},
      {"CatAngry", AssetKind::Clip, 12, {}},
      {"CatCrying", AssetKind::Clip, 24, {}},
      {"CatEat", AssetKind::Clip, 12, {}},
      {"CatJoyful", AssetKind::Clip, 24, {}},
      {"CatGape", AssetKind::Clip, 36, {"sausage"}},
      {"HappyCat", AssetKind::Clip, 26, {}},
      {"CatCatch", AssetKind::Holder, 20, {}},
      {"CatNya", AssetKind::Holder, 20, {}},
      {"DoorAnim", AssetKind::Clip, 9, {}},
      {"DragMouse", AssetKind::Clip, 8, {}},
      {"MouseBored", AssetKind::Clip, 24, {}},
      {"Comics", AssetKind::Clip, 4, {}},
      {"BgObjects",
       AssetKind::Picture,
       1,
       {"cooler", "lvl", "moves", "btnMenu", "btnReload", "btnUndo", "solution", "container"}},
      {"SolutionButton", AssetKind::Picture, 1, {"container"}},
      {"OWBuySolutionBG", AssetKind::Picture, 1, {"bg"}},
      {"OWOptionsPanel", AssetKind::Picture, 1, {"right"}},
      {"PlaceForStars", AssetKind::Picture, 1, {}},
      {"LWHITE", AssetKind::Picture, 1, {"group0", "group1"}},
      {"LCOLOR", AssetKind::Picture, 1, {"group0", "group1"}},
      {"OMoreGamesWindow", AssetKind::Picture, 1, moreGamesWindow},
      {"OMoreGamesIconItem", AssetKind::Picture, 1, {"spIcon", "tfGameName"}},
      {"OMoreGamesBg", AssetKind::Picture, 1, {"fon", "border"}},
      {"OMoreGamesWindowPortrait", AssetKind::Picture, 1, moreGamesWindow},
      {"OMoreGamesPageDotActivePortrait", AssetKind::Picture, 1, {}},
  };
  // Plain pictures with a single frame and no named parts, kept as bare names and turned into full
  // cases below.
  std::vector<std::string> pictures = {"ButtonText1",
                                       "ButtonText4",
                                       "ButtonMoreGames",
                                       "BackButton",
                                       "YesBtn",
                                       "NoBtn",
                                       "ChoiceBtn1",
                                       "ChoiceBtn3",
                                       "SoundOn",
                                       "SoundOff",
                                       "MusicOn",
                                       "MusicOff",
                                       "ButtonTwitter",
                                       "ButtonFacebook",
                                       "lib_btn_leaderborad_google",
                                       "Star",
                                       "NewRecord",
                                       "BottleSolution",
                                       "MiniHelp2_BG",
                                       "MiniHelp2_Side",
                                       "DragItems",
                                       "BgGame",
                                       "Universal_BG",
                                       "OWMenuPanel",
                                       "OWEndGame_BG",
                                       "OWInGameMenuBg",
                                       "OWInGameMenuPanel",
                                       "OWSelectPackPanel",
                                       "OWSelectLevelPanel",
                                       "OWResultsPanel",
                                       "ResultsPanel",
                                       "CatSeat",
                                       "OWLanguage_BG",
                                       "PackIconComics",
                                       "PackIconNewLevel",
                                       "PackLock",
                                       "LevelIcon",
                                       "LevelLock",
                                       "PackSnakeOpen1",
                                       "PackSnakeOpen5",
                                       "PackSnakeClosed",
                                       "NameGame",
                                       "OMoreGamesBtnClose",
                                       "OMoreGamesPageDot",
                                       "OMoreGamesPageDotActive"};
  std::vector<Case> all = cases;
  for (const auto& name : pictures) all.push_back({name, AssetKind::Picture, 1, {}});
  for (const auto& c : all) {
    SCOPED_TRACE(c.member);
    const AssetEntry* e = AssetCatalogue::find(c.member);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, c.kind);
    EXPECT_EQ(e->frames, c.frames);
    std::vector<std::string> parts;
    for (const auto& p : e->parts) parts.push_back(p.name);
    // Whole vectors are compared, so the order of the parts counts as well as their names.
    EXPECT_EQ(parts, c.parts);
  }
}

// Where the users place things by the art's own coordinates.
TEST(AssetCatalogue, ScreenArtStandsWhereItsUsersPlaceIt) {
  // The results' three stars fly into 73-unit slots at x 31, 110 and 189, y 31.
  auto stars = AssetCatalogue::symbol("PlaceForStars");
  ASSERT_TRUE(stars);
  rt::SymbolBox b = stars->bounds();
  EXPECT_LE(b.x, 31);
  EXPECT_LE(b.y, 31);
  // The last slot starts at 189 and is 73 wide, so the art must reach x 262; in height it must
  // reach 31 + 73 = 104.
  EXPECT_GE(b.x + b.width, 189 + 73);
  EXPECT_GE(b.y + b.height, 31 + 73);
  // The badge, the bottle and the logos turn and scale about their middle.
  for (const char* member : {"NewRecord", "BottleSolution", "LWHITE", "LCOLOR"}) {
    SCOPED_TRACE(member);
    auto s = AssetCatalogue::symbol(member);
    ASSERT_TRUE(s);
    rt::SymbolBox c = s->bounds();
    // A quarter of the size is loose enough for uneven art but still tells a centred origin from a
    // corner one: at width 100 the middle may be 25 off, while art starting at its left edge would
    // have it at 50.
    EXPECT_NEAR(c.x + c.width / 2, 0, c.width / 4);
    EXPECT_NEAR(c.y + c.height / 2, 0, c.height / 4);
  }
  // The open door is the middle frame the end of a level stops on.
  auto door = AssetCatalogue::create("DoorAnim");
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(door);
  ASSERT_TRUE(clip);
  // This is integer division, so the clip's 9 frames give 4.
  EXPECT_EQ(clip->totalFrames() / 2, 4);
}

TEST(AssetCatalogue, TheBoardsMembersAreThere) {
  struct Case {
    std::string member;
    // A lower bound, so art may gain frames without failing; only the pack icons are held to an
    // exact number further down.
    int minFrames;
    std::vector<std::string> parts;
  };
  std::vector<Case> cases = {
      {"Exit", 1, {"left", "right"}},
      {"ExitHex", 1, {"left", "right"}},
      {"RatRight", 2, {}},
      {"RatUpDown", 2, {}},
  };
  for (int i = 1; i <= 5; ++i) cases.push_back({"PackIcon" + std::to_string(i), 2, {}});
  // Each of the 31 foods has a square and a hexagonal picture, named from 1 although food numbers
  // start at 0.
  for (int k = 1; k <= 31; ++k) {
    cases.push_back({"Snake" + std::to_string(k), 1, {}});
    cases.push_back({"Snake" + std::to_string(k) + "Hex", 1, {}});
  }
  for (const char* name : {"CellRect0", "CellRect4", "CellHex0", "CellHex4", "Stone", "StoneHex", "LittleStone",
                           "LittleStoneHex", "Strawberry", "StrawberryHex", "Gate", "GateHex", "HandHelp",
                           "LevelComplete0", "LevelComplete3", "ListBoxUp", "ListBoxDown", "BorderItem"})
    cases.push_back({name, 1, {}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    auto s = AssetCatalogue::symbol(c.member);
    ASSERT_TRUE(s);
    // A symbol with an empty frame list counts as one frame, so plain pictures meet a minimum of
    // 1.
    EXPECT_GE(std::max<int>(1, static_cast<int>(s->frames().size())), c.minFrames);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (c.member.rfind("PackIcon", 0) == 0) {
      EXPECT_EQ(s->frames().size(), 2u);
    }
    for (const auto& p : c.parts) EXPECT_NE(s->part(p), nullptr) << "part " << p;
  }
}

// The board stretches each picture's bounds to its cell, so the bounds must be
// the cell. Square board pictures start at their top-left corner and fill 85 units;
// hex pieces are centred on their origin; hex food starts at its top-left
// corner, because the board centres it by half its size.
TEST(AssetCatalogue, BoardPicturesSitWhereTheBoardPutsThem) {
  // A regular hexagon 85 wide from corner to corner has sides of 42.5 and a height of 42.5 times
  // the root of 3, about 73.6. The centred box therefore starts near (-42.5, -36.8).
  const double hexW = 85, hexH = 42.5 * std::sqrt(3.0);
  struct Box {
    double x, y, w, h;
  };
  const Box square{0, 0, 85, 85}, hexCentred{-hexW / 2, -hexH / 2, hexW, hexH}, hexTopLeft{0, 0, hexW, hexH};
  std::vector<std::pair<std::string, Box>> cases;
  for (int i = 0; i < 5; ++i) {
    cases.push_back({"CellRect" + std::to_string(i), square});
    cases.push_back({"CellHex" + std::to_string(i), hexCentred});
  }
  for (std::string piece : {"Exit", "Stone", "LittleStone", "Strawberry", "Gate"}) {
    cases.push_back({piece, square});
    cases.push_back({piece + "Hex", hexCentred});
  }
  // Food numbers run from 0 to 30 here, and foodMember turns them into the names Snake1 to
  // Snake31.
  for (int k = 0; k < 31; ++k) {
    cases.push_back({AssetCatalogue::foodMember(k, false), square});
    cases.push_back({AssetCatalogue::foodMember(k, true), hexTopLeft});
  }
  for (const auto& [member, want] : cases) {
    SCOPED_TRACE(member);
    auto s = AssetCatalogue::symbol(member);
    ASSERT_TRUE(s);
    rt::SymbolBox b = s->bounds();
    EXPECT_NEAR(b.x, want.x, 0.6);
    EXPECT_NEAR(b.y, want.y, 0.6);
    // The size may be off by twice what a position may, as both edges can shift: a width of 85
    // passes from 83.8 to 86.2.
    EXPECT_NEAR(b.width, want.w, 1.2);
    EXPECT_NEAR(b.height, want.h, 1.2);
  }
}

// Compares the two leaves with the bounds of the whole door: one on each side of the middle,
// equally wide, mirrored, and neither sticking out past the arch.
TEST(AssetCatalogue, DoorLeavesCloseTheArchFromBothSides) {
  for (const char* member : {"Exit", "ExitHex"}) {
    SCOPED_TRACE(member);
    auto s = AssetCatalogue::symbol(member);
    ASSERT_TRUE(s);
    const rt::SymbolPart* left = s->part("left");
    const rt::SymbolPart* right = s->part("right");
    ASSERT_TRUE(left && right);
    rt::SymbolBox all = s->bounds(), l = s->boundsOf(left->elementId), r = s->boundsOf(right->elementId);
    double middle = all.x + all.width / 2;
    EXPECT_LT(l.x + l.width / 2, middle);
    EXPECT_GT(r.x + r.width / 2, middle);
    EXPECT_NEAR(l.width, r.width, 0.5);
    // Both sides are negative offsets and should match. With the middle at 42.5, leaf centres at
    // 20 and 65 give -22.5 on each side.
    EXPECT_NEAR(l.x + l.width / 2 - middle, middle - (r.x + r.width / 2), 0.5);
    EXPECT_GE(l.x, all.x);
    EXPECT_LE(r.x + r.width, all.x + all.width);
  }
}

TEST(AssetCatalogue, SoundsRegisterInTheirOrder) {
  const std::vector<std::string> order = {"CatAngrySound", "CatAngry2Sound", "CatCatchSound", "CatCryingSound",
                                          "CatEatSound",   "CatGapeSound",   "CatJouful",     "bells1",
                                          "bells2",        "bells3",         "Click",         "MouseUp",
                                          "WinGameSound",  "MouseRight",     "InDoor",        "OutDoor"};
  std::vector<std::string> got;
  for (const AssetEntry* e : AssetCatalogue::sounds()) got.push_back(e->member);
  EXPECT_EQ(got, order);
  // The eating sound is the only one that may loop, and it must.
  for (const AssetEntry* e : AssetCatalogue::sounds()) EXPECT_EQ(e->loops, e->member == "CatEatSound");
}

TEST(AssetCatalogue, UnknownNamesGiveNothing) {
  // The foods end at Snake31, so this is the first number past the range.
  EXPECT_EQ(AssetCatalogue::find("Snake32"), nullptr);
  EXPECT_EQ(AssetCatalogue::symbol("NoSuchPicture"), nullptr);
  EXPECT_EQ(AssetCatalogue::symbol("Click"), nullptr);  // a sound has no picture
  EXPECT_EQ(AssetCatalogue::create("Click"), nullptr);
  EXPECT_EQ(AssetCatalogue::create("window"), nullptr);  // a symbol's name is not its member's
  // Exit is a real member but a picture, so asking for its sound file gives the same empty string
  // as a name that does not exist.
  EXPECT_EQ(AssetCatalogue::soundFile("Exit"), "");
  EXPECT_EQ(AssetCatalogue::soundFile("NoSuchSound"), "");
}

// Checks both ends of the range: number 0 gives 1 in the name and number 30 gives 31, with Hex
// added for the hexagonal board.
TEST(AssetCatalogue, FoodNamesFollowTheFoodNumber) {
  EXPECT_EQ(AssetCatalogue::foodMember(0, false), "Snake1");
  EXPECT_EQ(AssetCatalogue::foodMember(30, true), "Snake31Hex");
}

TEST(ContactSheet, WritesOnePictureOfAllTheArt) {
  auto path = std::filesystem::temp_directory_path() / "gnaw-contact-sheet-test.png";
  // Asserted first because file_size throws when there is no file. The size limit below then rules
  // out a sheet that is nearly empty.
  ASSERT_TRUE(ContactSheet::write(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
  std::filesystem::remove(path);
}
