#include "app/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ContactSheet.h"
#include "runtime/assets/Symbol.h"

namespace {

std::filesystem::path contentRoot() { return std::filesystem::path(GNAW_SOURCE_DIR) / "content"; }

}  // namespace

// Every member loads from its file, with the frames and named parts its users need.
TEST(AssetCatalogue, EveryMemberResolvesWithItsFramesAndParts) {
    for (const auto& e : AssetCatalogue::entries()) {
        SCOPED_TRACE(e.member);
        if (e.kind == AssetKind::Sound) {
            EXPECT_TRUE(std::filesystem::is_regular_file(contentRoot() / AssetCatalogue::soundFile(e.member)));
            continue;
        }
        auto s = AssetCatalogue::symbol(e.member);
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->bounds().empty());
        if (e.kind == AssetKind::Picture) {
            EXPECT_FALSE(s->isClip());
        } else {
            ASSERT_EQ(static_cast<int>(s->frames().size()), e.frames);
            for (const auto& f : s->frames()) EXPECT_FALSE(f.bounds.empty()) << "frame " << f.number;
        }
        for (const auto& p : e.parts) EXPECT_NE(s->part(p), nullptr) << "part " << p;
    }
}

TEST(AssetCatalogue, TheBoardsMembersAreThere) {
    struct Case {
        std::string member;
        int minFrames;
        std::vector<std::string> parts;
    };
    std::vector<Case> cases = {
        {"Exit", 1, {"left", "right"}}, {"ExitHex", 1, {"left", "right"}},
        {"RatRight", 2, {}},            {"RatUpDown", 2, {}},
    };
    for (int i = 1; i <= 5; ++i) cases.push_back({"PackIcon" + std::to_string(i), 2, {}});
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
        EXPECT_GE(std::max<int>(1, static_cast<int>(s->frames().size())), c.minFrames);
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
        EXPECT_NEAR(b.width, want.w, 1.2);
        EXPECT_NEAR(b.height, want.h, 1.2);
    }
}

TEST(AssetCatalogue, DoorLeavesCloseTheArchFromBothSides) {
    for (const char* member : {"Exit", "ExitHex"}) {
        SCOPED_TRACE(member);
        auto s = AssetCatalogue::symbol(member);
        ASSERT_TRUE(s);
        const rt::SymbolPart* left = s->part("left");
        const rt::SymbolPart* right = s->part("right");
        ASSERT_TRUE(left && right);
        rt::SymbolBox all = s->bounds(), l = left->bounds, r = right->bounds;
        double middle = all.x + all.width / 2;
        EXPECT_LT(l.x + l.width / 2, middle);
        EXPECT_GT(r.x + r.width / 2, middle);
        EXPECT_NEAR(l.width, r.width, 0.5);
        EXPECT_NEAR(l.x + l.width / 2 - middle, middle - (r.x + r.width / 2), 0.5);
        EXPECT_GE(l.x, all.x);
        EXPECT_LE(r.x + r.width, all.x + all.width);
    }
}

TEST(AssetCatalogue, SoundsRegisterInTheirOrder) {
    const std::vector<std::string> order = {
        "CatAngrySound", "CatAngry2Sound", "CatCatchSound", "CatCryingSound", "CatEatSound", "CatGapeSound",
        "CatJouful",     "bells1",         "bells2",        "bells3",         "Click",       "MouseUp",
        "WinGameSound",  "MouseRight",     "InDoor",        "OutDoor"};
    std::vector<std::string> got;
    for (const AssetEntry* e : AssetCatalogue::sounds()) got.push_back(e->member);
    EXPECT_EQ(got, order);
    for (const AssetEntry* e : AssetCatalogue::sounds()) EXPECT_EQ(e->loops, e->member == "CatEatSound");
}

TEST(AssetCatalogue, UnknownNamesGiveNothing) {
    EXPECT_EQ(AssetCatalogue::find("Snake32"), nullptr);
    EXPECT_EQ(AssetCatalogue::symbol("NoSuchPicture"), nullptr);
    EXPECT_EQ(AssetCatalogue::symbol("Click"), nullptr);  // a sound has no picture
    EXPECT_EQ(AssetCatalogue::soundFile("Exit"), "");
    EXPECT_EQ(AssetCatalogue::soundFile("NoSuchSound"), "");
}

TEST(AssetCatalogue, FoodNamesFollowTheFoodNumber) {
    EXPECT_EQ(AssetCatalogue::foodMember(0, false), "Snake1");
    EXPECT_EQ(AssetCatalogue::foodMember(30, true), "Snake31Hex");
}

TEST(ContactSheet, WritesOnePictureOfAllTheArt) {
    auto path = std::filesystem::temp_directory_path() / "gnaw-contact-sheet-test.png";
    ASSERT_TRUE(ContactSheet::write(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    std::filesystem::remove(path);
}
