#include "runtime/assets/Symbol.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/assets/Library.h"

using rt::Library;
using rt::SymbolPartKind;

namespace {
Library& testLibrary() {
    static Library lib(GNAW_TEST_DATA "/library");
    return lib;
}
// A library folder of the test's own under the temporary folder, gone
// with the object.
struct TempLibrary {
    explicit TempLibrary(const std::string& tag)
        : dir(std::filesystem::temp_directory_path() / ("gnaw-" + tag + "-" + std::to_string(::getpid()))),
          lib(dir.string()) {}
    ~TempLibrary() { std::filesystem::remove_all(dir); }
    void write(const std::string& library, const std::string& name, const std::string& svg) const {
        std::filesystem::create_directories(dir / library);
        std::ofstream(dir / library / (name + ".svg")) << svg;
    }
    std::filesystem::path dir;
    Library lib;
};
void expectBox(const rt::SymbolBox& b, double x, double y, double w, double h) {
    EXPECT_NEAR(b.x, x, 0.01);
    EXPECT_NEAR(b.y, y, 0.01);
    EXPECT_NEAR(b.width, w, 0.01);
    EXPECT_NEAR(b.height, h, 0.01);
}
} // namespace

TEST(Symbol, RecordsNamedPartsInDocumentOrder) {
    auto s = testLibrary().symbol("test", "Badge");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->isClip());
    ASSERT_EQ(s->parts().size(), 4u);
    EXPECT_EQ(s->parts()[0].name, ""); // the unnamed background, still a part of its own
    EXPECT_EQ(s->parts()[1].name, "left");
    EXPECT_EQ(s->parts()[2].name, "right");
    EXPECT_EQ(s->parts()[3].name, "caption");
    expectBox(s->bounds(), -50, -30, 100, 60);
    expectBox(s->boundsOf(s->part("left")->elementId), -40, -20, 30, 20);
    expectBox(s->boundsOf(s->part("right")->elementId), 15, -20, 20, 20); // its transform counts
    EXPECT_EQ(s->part("nose"), nullptr);
}

TEST(Symbol, TextPartCarriesItsStyle) {
    auto s = testLibrary().symbol("test", "Badge");
    const rt::SymbolPart* t = s->part("caption");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->kind, SymbolPartKind::Text);
    EXPECT_EQ(t->text, "Сир");
    EXPECT_DOUBLE_EQ(t->style.size, 12);
    EXPECT_EQ(t->style.color, 0x336699u);
    EXPECT_EQ(t->style.align, rt::TextAlign::Center);
    EXPECT_TRUE(t->style.bold);
    EXPECT_DOUBLE_EQ(t->anchorX, 0);
    EXPECT_DOUBLE_EQ(t->anchorY, 20);
}

TEST(Symbol, ClipFramesInNumberOrderWithTheirBounds) {
    auto s = testLibrary().symbol("test", "Walker");
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->isClip());
    ASSERT_EQ(s->frames().size(), 3u);
    EXPECT_EQ(s->frames()[0].number, 1);
    expectBox(s->boundsOf(s->frames()[0].elementId), 0, 0, 10, 10);
    expectBox(s->boundsOf(s->frames()[1].elementId), 0, 0, 26, 10);
    expectBox(s->boundsOf(s->frames()[2].elementId), -5, -5, 10, 30);
    ASSERT_EQ(s->frames()[1].parts.size(), 2u);
    EXPECT_EQ(s->frames()[1].parts[1].name, "tail");
    EXPECT_TRUE(s->parts().empty());
}

TEST(Symbol, RendersAPartAtAScale) {
    auto s = testLibrary().symbol("test", "Badge");
    auto r = s->render(2, s->part("left")->elementId);
    ASSERT_TRUE(r.bitmap);
    EXPECT_EQ(r.x, -80);
    EXPECT_EQ(r.y, -40);
    EXPECT_EQ(r.bitmap->width(), 60);
    EXPECT_EQ(r.bitmap->height(), 40);
    EXPECT_EQ(r.bitmap->getPixel32(30, 20), 0xFFFF0000u);
    EXPECT_FALSE(s->render(2, "nothing-here").bitmap);
    EXPECT_FALSE(s->render(0).bitmap);
}

TEST(Symbol, RendersTheWholeSymbolAndFrames) {
    auto badge = testLibrary().symbol("test", "Badge");
    auto whole = badge->render(1);
    ASSERT_TRUE(whole.bitmap);
    EXPECT_EQ(whole.x, -50);
    EXPECT_EQ(whole.bitmap->getPixel32(1, 1), 0xFF202020u);
    EXPECT_EQ(whole.bitmap->getPixel32(75, 20), 0xFF00FF00u); // the circle's centre at (25, -10)

    auto walker = testLibrary().symbol("test", "Walker");
    auto f3 = walker->renderFrame(3, 1.5);
    ASSERT_TRUE(f3.bitmap);
    EXPECT_EQ(f3.x, -8);                // floor(-7.5)
    EXPECT_EQ(f3.bitmap->height(), 46); // -7.5 .. 37.5 rounded out
    EXPECT_FALSE(walker->renderFrame(4, 1).bitmap);
}

TEST(Library, UnknownOrBrokenSymbolsGiveNull) {
    EXPECT_EQ(testLibrary().symbol("test", "Nobody"), nullptr);
    EXPECT_EQ(testLibrary().symbol("nolib", "Badge"), nullptr);
    EXPECT_EQ(testLibrary().symbol("test", "../test/Badge"), nullptr);
    EXPECT_EQ(testLibrary().symbol("test", "NotSvg"), nullptr);
}

TEST(Library, LoadsEachSymbolOnce) {
    EXPECT_EQ(testLibrary().symbol("test", "Badge"), testLibrary().symbol("test", "Badge"));
}

namespace {
// A clip of two frames and a still top-level part; the part and a paw in each
// frame hold `nested` unnamed elements, some of them nested in one another.
std::string clipWithNestedArt(int nested) {
    auto inner = [&](const char* colour) {
        std::string out;
        for (int i = 0; i < nested; ++i)
            out += std::string("<g><rect x=\"") + std::to_string(i % 10) + "\" width=\"2\" height=\"2\" fill=\"" +
                   colour + "\"/>" + (i % 3 == 0 ? "<g><circle cx=\"5\" cy=\"1\" r=\"1\"/></g>" : "") + "</g>";
        return out;
    };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
           "<g id=\"body\"><rect x=\"-5\" y=\"-5\" width=\"20\" height=\"10\"/>" +
           inner("#ff0000") +
           "</g>"
           "<g id=\"frame1\"><g id=\"paw1\">" +
           inner("#00ff00") +
           "</g></g>"
           "<g id=\"frame2\"><g id=\"paw2\">" +
           inner("#0000ff") + "</g><rect width=\"30\" height=\"1\"/></g></svg>";
}
} // namespace

// Measuring an element walks the document, so a symbol measures nothing
// as it loads and each part it keeps once, when first asked, however much
// art lies inside the parts.
TEST(Symbol, MeasuresOnlyThePartsItKeepsOnceWhenAsked) {
    const auto dir = std::filesystem::temp_directory_path() / ("gnaw-symbol-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "nested");
    Library lib(dir.string());
    for (int nested : {1, 300}) {
        const std::string name = "Nested" + std::to_string(nested);
        std::ofstream(dir / "nested" / (name + ".svg")) << clipWithNestedArt(nested);
        rt::Symbol::resetStats();
        auto s = lib.symbol("nested", name);
        ASSERT_TRUE(s) << nested;
        EXPECT_EQ(rt::Symbol::stats().geometryQueries, 0u) << nested;
        // Building its display objects measures nothing either.
        auto clip = lib.create("nested", name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(rt::Symbol::stats().geometryQueries, 0u) << nested;

        // body, the two frames, each frame's paw and the second frame's bar.
        std::vector<std::string> kept = {s->parts()[0].elementId};
        for (const auto& f : s->frames()) {
            kept.push_back(f.elementId);
            for (const auto& p : f.parts) kept.push_back(p.elementId);
        }
        ASSERT_EQ(kept.size(), 6u);
        for (int pass = 0; pass < 2; ++pass)
            for (const auto& id : kept) s->boundsOf(id);
        EXPECT_EQ(rt::Symbol::stats().geometryQueries, 6u) << nested;
        expectBox(s->boundsOf(s->part("body")->elementId), -5, -5, 20, 10);
        expectBox(s->boundsOf(s->frames()[1].elementId), 0, 0, 30, 2);
        // Showing and drawing the clip reuse what was measured.
        EXPECT_FALSE(clip->getBounds(clip.get()).isEmpty());
        ASSERT_TRUE(s->renderFrame(2, 1).bitmap);
        EXPECT_EQ(rt::Symbol::stats().geometryQueries, 6u) << nested;
        expectBox(s->bounds(), -5, -5, 35, 10); // the whole symbol, measured on demand
        EXPECT_EQ(rt::Symbol::stats().geometryQueries, 7u) << nested;
    }
    std::filesystem::remove_all(dir);
}

// A content file that asks for too much, or names a frame no symbol can
// have, is refused with the file and the fault named; nothing is thrown.
TEST(Symbol, RefusesFilesThatAskTooMuch) {
    struct Case {
        const char* name;
        const char* fault;
    } cases[] = {
        {"HugeFrameId", "frame id \"frame99999999999\" is beyond the 500 frames"},
        {"ManyFrames", "frame id \"frame501\" is beyond the 500 frames"},
        {"HugeSize", "size 10000 x 10000 is beyond"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        auto s = testLibrary().symbol("bad", c.name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(s) << c.name;
        EXPECT_NE(err.find(std::string("bad/") + c.name + ".svg"), std::string::npos) << err;
        EXPECT_NE(err.find(c.fault), std::string::npos) << err;
    }
}

// Where an element puts ink: a straight line far from the origin is found
// where it lies, and a clear box puts none.
TEST(Symbol, InkOfAnElementIsWhereItsPaintLies) {
    TempLibrary temp("ink");
    temp.write("ink", "Line",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"700\">"
               "<rect width=\"1000\" height=\"700\" fill=\"#fff\" fill-opacity=\"0\"/>"
               "<path d=\"M20 650 H980\" stroke=\"#000\" stroke-width=\"4\"/></svg>");
    auto s = temp.lib.symbol("ink", "Line");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->parts().size(), 2u);
    EXPECT_TRUE(s->inkOf(s->parts()[0].elementId).empty());
    const rt::SymbolBox line = s->inkOf(s->parts()[1].elementId);
    // It holds the stroke, and little more.
    EXPECT_LE(line.x, 20);
    EXPECT_GE(line.x, 18);
    EXPECT_LE(line.y, 648);
    EXPECT_GE(line.y, 646);
    EXPECT_GE(line.x + line.width, 980);
    EXPECT_LE(line.x + line.width, 982);
    EXPECT_GE(line.y + line.height, 652);
    EXPECT_LE(line.y + line.height, 654);
}

// A still group's named pieces are described down the tree, each as a group
// or a shape with its own origin; unnamed content is drawn with its group
// but not described, and a frame keeps the translation it starts with.
TEST(Symbol, StillGroupsDescribeTheirNamedPiecesDownTheTree) {
    TempLibrary temp("pieces");
    temp.write(
        "pieces", "Panel",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
        "<g id=\"panel\" transform=\"translate(10 20)\"><rect width=\"5\" height=\"5\"/>"
        "<rect id=\"corner\" x=\"3\" y=\"4\" width=\"6\" height=\"6\"/>"
        "<g id=\"knob\" transform=\"translate(50, 5)\"><circle id=\"dot\" r=\"2\"/><circle r=\"1\"/></g>"
        "<text id=\"label\" x=\"7\" y=\"9\" style=\"font-size:14px;fill:#102030\">Go</text></g>"
        "<g id=\"plain\"><rect width=\"1\" height=\"1\"/></g>"
        "<g id=\"btn\"><g id=\"frame1\" transform=\"translate(2 3)\"><rect id=\"face\" width=\"9\" height=\"9\"/></g>"
        "<g id=\"frame2\"/></g></svg>");
    auto s = temp.lib.symbol("pieces", "Panel");
    ASSERT_TRUE(s);
    const rt::SymbolPart* panel = s->part("panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->group);
    ASSERT_EQ(panel->pieces.size(), 3u);
    const rt::SymbolPart& corner = panel->pieces[0];
    EXPECT_EQ(corner.name, "corner");
    EXPECT_FALSE(corner.group);
    EXPECT_TRUE(corner.pieces.empty());
    const rt::SymbolPart& knob = panel->pieces[1];
    EXPECT_EQ(knob.name, "knob");
    EXPECT_TRUE(knob.group);
    EXPECT_DOUBLE_EQ(knob.originX, 50);
    EXPECT_DOUBLE_EQ(knob.originY, 5);
    ASSERT_EQ(knob.pieces.size(), 1u);
    EXPECT_EQ(knob.pieces[0].name, "dot");
    const rt::SymbolPart& label = panel->pieces[2];
    EXPECT_EQ(label.kind, SymbolPartKind::Text);
    EXPECT_EQ(label.text, "Go");
    EXPECT_DOUBLE_EQ(label.style.size, 14);
    EXPECT_EQ(label.style.color, 0x102030u);
    EXPECT_DOUBLE_EQ(label.anchorX, 7);
    // Each piece can be measured alone, where its group's transforms put it.
    expectBox(s->boundsOf(knob.elementId), 58, 23, 4, 4);
    expectBox(s->boundsOf(corner.elementId), 13, 24, 6, 6);
    EXPECT_TRUE(s->part("plain")->pieces.empty());

    const rt::SymbolPart* btn = s->part("btn");
    ASSERT_TRUE(btn);
    EXPECT_TRUE(btn->pieces.empty()); // a clip has frames, not pieces
    ASSERT_EQ(btn->frames.size(), 2u);
    EXPECT_DOUBLE_EQ(btn->frames[0].originX, 2);
    EXPECT_DOUBLE_EQ(btn->frames[0].originY, 3);
    EXPECT_DOUBLE_EQ(btn->frames[1].originX, 0);
}
