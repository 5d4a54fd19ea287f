/*
 * Verifies the geometry and change tracking of display objects: bounds in different coordinate
 * spaces, point conversion, normalised properties and dirty flags. Small trees of sprites and
 * shapes with simple transforms are built, so the expected numbers can be worked out by hand. An
 * object's own transform applies when going from its space to its parent's, and a null target
 * means the outermost space, with the root's own transform included. Coordinates that pass through
 * a rotation are compared with a tolerance, since sines and cosines are not exact.
 */
#include "runtime/display/DisplayObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace {

using rt::Rectangle;

std::shared_ptr<rt::Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(DisplayObject, BoundsFollowTransformsAndIncludeHiddenChildren) {
    auto outer = std::make_shared<rt::Sprite>();
    auto inner = std::make_shared<rt::Sprite>();
    outer->addChild(inner);
    outer->x(100);
    outer->scaleX(2);
    inner->y(10);
    inner->rotation(90);
    auto a = box(0, 0, 10, 20);
    auto hidden = box(50, 0, 10, 10);
    hidden->visible(false);
    inner->addChild(a);
    inner->addChild(hidden);

    // In its own space inner's rotation and offset do not count. The box 0..10 x 0..20 and the
    // hidden one at 50..60 x 0..10 join to 60 x 20; without the hidden one the width would be 10.
    expectRect(inner->getBounds(inner.get()), 0, 0, 60, 20);
    // Rotated a quarter turn: x' = -y, y' = x, then moved down 10.
    expectRect(inner->getBounds(outer.get()), -20, 10, 20, 60);
    // Then scaled twice horizontally and moved right 100.
    expectRect(inner->getBounds(nullptr), 60, 10, 40, 60);
    expectRect(a->getBounds(outer.get()), -20, 10, 20, 10);
    // Width is measured in the parent's space, so outer's own scale of 2 counts: 20 becomes 40.
    EXPECT_NEAR(outer->width(), 40, 1e-9);
    EXPECT_NEAR(outer->height(), 60, 1e-9);
}

TEST(DisplayObject, EmptyContainerHasZeroBoundsAtItsOrigin) {
    auto s = std::make_shared<rt::Sprite>();
    s->x(5);
    s->y(7);
    expectRect(s->getBounds(nullptr), 5, 7, 0, 0);
    // Were the empty child counted as a point at the origin, the bounds below would start at 0, 0
    // and measure 15 x 15.
    s->addChild(std::make_shared<rt::Sprite>()); // empty children add nothing
    s->addChild(box(10, 10, 5, 5));
    expectRect(s->getBounds(s.get()), 10, 10, 5, 5);
}

TEST(DisplayObject, LocalAndGlobalConversionAreInverse) {
    auto outer = std::make_shared<rt::Sprite>();
    auto inner = std::make_shared<rt::Sprite>();
    outer->addChild(inner);
    outer->x(30);
    outer->y(40);
    outer->scaleY(0.5);
    inner->rotation(-90);
    inner->x(3);
    // The turn by -90 takes (10, 0) to (0, -10) and inner's x makes it (3, -10). Outer halves y to
    // -5 and adds (30, 40), which gives (33, 35).
    const rt::Point g = inner->localToGlobal({10, 0});
    EXPECT_NEAR(g.x, 33, 1e-9);
    EXPECT_NEAR(g.y, 35, 1e-9);
    const rt::Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayObject, PropertiesKeepExactValuesAndNormaliseRotation) {
    rt::Sprite s;
    s.alpha(0.3);
    // An exact comparison on purpose: alpha must come back as the same double, not rounded to a
    // coarser step.
    EXPECT_EQ(s.alpha(), 0.3);
    s.rotation(270);
    EXPECT_EQ(s.rotation(), -90);
    // Whole turns are added until the angle fits: -540 + 720 = 180. The half turn reads as 180,
    // not -180.
    s.rotation(-540);
    EXPECT_EQ(s.rotation(), 180);
}

TEST(DisplayObject, WidthSetterScalesToFit) {
    auto s = box(0, 0, 50, 10);
    // The width is reached through the scale, 100 / 50 = 2, and the drawing itself keeps its size.
    s->width(100);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->width(), 100);
}

TEST(DisplayObject, ChangesMarkContentAndAncestorsDirty) {
    auto parent = std::make_shared<rt::Sprite>();
    auto shape = box(0, 0, 1, 1);
    parent->addChild(shape);
    // Building the tree may already have set flags, so both objects are cleared first; what is
    // found later then comes from the circle alone.
    parent->clearDirty();
    shape->clearDirty();
    const auto version = shape->contentVersion();
    shape->graphics().drawCircle(0, 0, 3);
    EXPECT_GT(shape->contentVersion(), version);
    EXPECT_TRUE(shape->dirtyFlags() & rt::DisplayObject::DirtyContent);
    // The parent is told that something below it changed, so a walk from the root can find the
    // shape without visiting clean branches.
    EXPECT_TRUE(parent->dirtyFlags() & rt::DisplayObject::DirtyDescendant);
}

} // namespace
