/*
 * Tests how a container keeps its ordered list of children and the links that go with it. Adding,
 * moving and removing must keep three things in step: the order in the list, the child's parent
 * pointer and, below a Stage, the stage reference of the whole subtree. Sprites get one-letter
 * names, so the order of the children can be compared as a short string such as abc. Misuse is
 * expected to throw and leave the tree unchanged.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

std::shared_ptr<rt::Sprite> named(const std::string& n) {
    auto s = std::make_shared<rt::Sprite>();
    s->name(n);
    return s;
}

// Joins the names from the bottom child to the top one, the order in which the container lists
// them.
std::string order(const rt::DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

TEST(DisplayObjectContainer, AddAtIndexRemoveAndFind) {
    auto p = named("p");
    auto a = named("a"), b = named("b"), c = named("c");
    p->addChild(a);
    p->addChild(c);
    // Inserting at 1 pushes c up to index 2; nothing is replaced.
    p->addChildAt(b, 1);
    EXPECT_EQ(order(*p), "abc");
    EXPECT_EQ(p->numChildren(), 3);
    EXPECT_EQ(p->getChildIndex(c.get()), 2);
    EXPECT_EQ(p->getChildAt(0), a);
    EXPECT_EQ(p->getChildByName("b"), b);
    EXPECT_EQ(p->getChildByName("zzz"), nullptr);
    EXPECT_EQ(b->parent(), p.get());

    // The child leaves its old slot before being put on top, so the count stays 3 and the others
    // move down.
    p->addChild(a); // already a child: moves to the top
    EXPECT_EQ(order(*p), "bca");
    p->setChildIndex(a.get(), 0);
    EXPECT_EQ(order(*p), "abc");

    EXPECT_EQ(p->removeChildAt(1), b);
    EXPECT_EQ(b->parent(), nullptr);
    p->removeChild(a.get());
    EXPECT_EQ(order(*p), "c");
    // Asking for the index of an object that is no child gives -1, whereas removing such an object
    // throws.
    EXPECT_EQ(p->getChildIndex(a.get()), -1);
}

TEST(DisplayObjectContainer, ReparentingMovesTheChild) {
    auto p = named("p"), q = named("q"), a = named("a");
    p->addChild(a);
    // There is no removeChild first: the new parent takes the child out of the old one, so it
    // never has two parents.
    q->addChild(a);
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_EQ(a->parent(), q.get());
    EXPECT_TRUE(q->contains(a.get()));
    EXPECT_FALSE(p->contains(a.get()));
}

TEST(DisplayObjectContainer, RejectsCyclesAndBadIndices) {
    auto p = named("p"), a = named("a");
    p->addChild(a);
    // p is already the parent of a, so accepting it as a child of a would close a loop and walks
    // up or down the tree would never end.
    EXPECT_THROW(a->addChild(p), std::invalid_argument);
    EXPECT_THROW(p->addChild(p), std::invalid_argument);
    EXPECT_THROW(p->addChildAt(named("x"), 5), std::out_of_range);
    EXPECT_THROW(p->getChildAt(1), std::out_of_range);
    // The temporary sprite lives until the end of the full expression, so the raw pointer is valid
    // during the call.
    EXPECT_THROW(p->removeChild(named("x").get()), std::invalid_argument);
    EXPECT_EQ(order(*p), "a");
}

TEST(DisplayObjectContainer, StageReferenceAndStageEventsFollowTheTree) {
    auto stage = std::make_shared<rt::Stage>(100, 100);
    auto p = named("p"), a = named("a");
    std::vector<std::string> log;
    a->addEventListener(rt::Event::ADDED_TO_STAGE, [&](rt::Event&) { log.push_back("a on"); });
    a->addEventListener(rt::Event::REMOVED_FROM_STAGE, [&](rt::Event&) { log.push_back("a off"); });
    // ADDED bubbles, so p hears both its own adding and that of its child; the target tells the
    // two apart.
    p->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
        log.push_back(e.target() == p.get() ? "p added" : "p heard child added");
    });
    // p is not on a stage yet, so this causes ADDED but no stage event for a.
    p->addChild(a);
    EXPECT_EQ(a->stage(), nullptr);
    stage->addChild(p);
    EXPECT_EQ(a->stage(), stage.get());
    stage->removeChild(p.get());
    EXPECT_EQ(a->stage(), nullptr);
    // Putting p on the stage reports ADDED for p first and then the arrival on the stage for its
    // descendant. Taking p off reaches a as well, although a itself was never removed from p.
    EXPECT_EQ(log, (std::vector<std::string>{"p heard child added", "p added", "a on", "a off"}));
}

TEST(DisplayObjectContainer, ChildOutlivingItsParentLosesTheBackReference) {
    auto a = named("a");
    {
        auto p = named("p");
        p->addChild(a);
    }
    EXPECT_EQ(a->parent(), nullptr);
}

} // namespace
