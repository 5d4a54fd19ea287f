#include "runtime/assets/Symbol.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include "runtime/assets/Library.h"

using rt::Library;
using rt::SymbolPartKind;

namespace {
Library& testLibrary() {
    static Library lib(GNAW_TEST_DATA "/library");
    return lib;
}
void expectBox(const rt::SymbolBox& b, double x, double y, double w, double h) {
    EXPECT_NEAR(b.x, x, 0.01);
    EXPECT_NEAR(b.y, y, 0.01);
    EXPECT_NEAR(b.width, w, 0.01);
    EXPECT_NEAR(b.height, h, 0.01);
}
}  // namespace

TEST(Symbol, RecordsNamedPartsInDocumentOrder) {
    auto s = testLibrary().symbol("test", "Badge");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->isClip());
    ASSERT_EQ(s->parts().size(), 4u);
    EXPECT_EQ(s->parts()[0].name, "");  // the unnamed background, still a part of its own
    EXPECT_EQ(s->parts()[1].name, "left");
    EXPECT_EQ(s->parts()[2].name, "right");
    EXPECT_EQ(s->parts()[3].name, "caption");
    expectBox(s->bounds(), -50, -30, 100, 60);
    expectBox(s->part("left")->bounds, -40, -20, 30, 20);
    expectBox(s->part("right")->bounds, 15, -20, 20, 20);  // its transform counts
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
    expectBox(s->frames()[0].bounds, 0, 0, 10, 10);
    expectBox(s->frames()[1].bounds, 0, 0, 26, 10);
    expectBox(s->frames()[2].bounds, -5, -5, 10, 30);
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
    EXPECT_EQ(whole.bitmap->getPixel32(75, 20), 0xFF00FF00u);  // the circle's centre at (25, -10)

    auto walker = testLibrary().symbol("test", "Walker");
    auto f3 = walker->renderFrame(3, 1.5);
    ASSERT_TRUE(f3.bitmap);
    EXPECT_EQ(f3.x, -8);  // floor(-7.5)
    EXPECT_EQ(f3.bitmap->height(), 46);  // -7.5 .. 37.5 rounded out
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
