/*
 * Drives a stage with pointer, key and window calls and checks which objects hear which events,
 * and in what order. The Scene listeners write each event to one shared log as "type
 * listener<target", so a single comparison covers bubbling, targets and order. Pointer calls first
 * find the object under the point, then report roll changes, and then send the press or release.
 * Tests that care only about later events clear the log in between.
 */
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace {

using rt::MouseEvent;

// A stage of 200 x 200 with a panel holding a 50 x 50 button at (10, 10); the
// button is a sprite with a drawn square and a shape on top of it.
struct Scene {
    // In stage coordinates the panel's drawing covers 10 to 160, the button's 10 to 60 and the
    // label's 15 to 35, on both axes. The point (20, 20) used throughout therefore lies on all
    // three. The listeners capture this, so a Scene has to stay where it was built.
    Scene() {
        stage->addChild(panel);
        panel->name("panel");
        panel->x(10);
        panel->y(10);
        panel->graphics().beginFill(0x0000FF);
        panel->graphics().drawRect(0, 0, 150, 150);
        panel->addChild(button);
        button->name("button");
        button->graphics().beginFill(0xFF0000);
        button->graphics().drawRect(0, 0, 50, 50);
        label->name("label");
        label->graphics().beginFill(0);
        label->graphics().drawRect(5, 5, 20, 20);
        button->addChild(label);
        // The casts give the list one element type. The label gets no listeners, since a shape is
        // not a pointer target and its sprite answers for it.
        for (auto* o : {static_cast<rt::DisplayObject*>(stage.get()), static_cast<rt::DisplayObject*>(panel.get()),
                        static_cast<rt::DisplayObject*>(button.get())})
            for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                                     MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
                o->addEventListener(type, [this, o, type](rt::Event& e) {
                    auto& t = static_cast<rt::DisplayObject&>(*e.target());
                    log.push_back(std::string(type) + " " + nameOf(*o) + "<" + nameOf(t));
                });
    }
    // Only the stage is left without a name, so an empty name stands for it.
    static std::string nameOf(const rt::DisplayObject& o) { return o.name().empty() ? "stage" : o.name(); }
    // A point over nothing drawn yields the stage itself, which is why cases can expect "stage".
    std::string targetAt(double x, double y) { return nameOf(*stage->hitTarget(x, y)); }

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(200, 200);
    std::shared_ptr<rt::Sprite> panel = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> button = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> label = std::make_shared<rt::Shape>();
    std::vector<std::string> log;
};

// Scene is kept apart from the fixture so that the table test below can also build a new one for
// each row.
class StageTest : public ::testing::Test, public Scene {};

// The press comes without an earlier move, so it first rolls over everything under the pointer,
// outermost first. The two pixels of travel before the release don't matter, because both ends are
// on the button. The click follows the mouseUp and bubbles the same way.
TEST_F(StageTest, DownAndUpBubbleToTheStageAndMakeAClick) {
    stage->pointerDown(20, 20);
    stage->pointerUp(22, 22);
    const std::vector<std::string> expected = {"rollOver stage<stage",   "rollOver panel<panel",
                                               "rollOver button<button", "mouseDown button<button",
                                               "mouseDown panel<button", "mouseDown stage<button",
                                               "mouseUp button<button",  "mouseUp panel<button",
                                               "mouseUp stage<button",   "click button<button",
                                               "click panel<button",     "click stage<button"};
    EXPECT_EQ(log, expected);
}

// The release updates the rollover before it sends mouseUp. The panel gets no rollOver here, as
// the pointer was already within it while over the button.
TEST_F(StageTest, UpOnAnotherObjectIsNoClick) {
    stage->pointerDown(20, 20);
    log.clear();
    stage->pointerUp(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"rollOut button<button", "mouseUp panel<panel", "mouseUp stage<panel"}));
}

TEST_F(StageTest, PressOnEmptyStageGoesToTheStage) {
    stage->pointerDown(190, 190);
    // Only the last entry is compared, because a rollOver of the stage comes before it.
    EXPECT_EQ(log.back(), "mouseDown stage<stage");
}

TEST_F(StageTest, HitTargetHonoursVisibilityMouseEnabledMouseChildrenAndHitArea) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        double x, y;
        const char* target;
    };
    const std::vector<Case> cases = {
        {"the button", [](Scene&) {}, 20, 20, "button"},
        {"a shape counts for its sprite", [](Scene&) {}, 20, 20, "button"},
        {"outside the drawing of the button", [](Scene&) {}, 70, 20, "panel"},
        {"hidden button", [](Scene& t) { t.button->visible(false); }, 20, 20, "panel"},
        {"button not mouse-enabled", [](Scene& t) { t.button->mouseEnabled(false); }, 20, 20, "panel"},
        {"panel without mouse children", [](Scene& t) { t.panel->mouseChildren(false); }, 20, 20, "panel"},
        {"panel neither enabled nor with children",
         [](Scene& t) {
             // With only mouseChildren off, the panel would take the press for its children. With
             // both off, the panel and all it holds let the point through.
             t.panel->mouseChildren(false);
             t.panel->mouseEnabled(false);
         },
         20, 20, "stage"},
        {"panel not enabled, child still is", [](Scene& t) { t.panel->mouseEnabled(false); }, 20, 20, "button"},
        {"panel not enabled, its drawing lets through", [](Scene& t) { t.panel->mouseEnabled(false); }, 100, 100,
         "stage"},
        {"hit area moves the hit region",
         [](Scene& t) {
             // The area is a child of the button, so its square is at 110 to 120 on the stage. The
             // button draws nothing at (115, 115), and without the area the panel would be the
             // target.
             auto area = std::make_shared<rt::Shape>();
             area->graphics().beginFill(0);
             area->graphics().drawRect(100, 100, 10, 10);
             area->visible(false); // a hidden hit area still works
             t.button->addChild(area);
             t.button->hitArea(area);
         },
         115, 115, "button"},
        {"hit area replaces the own drawing",
         [](Scene& t) {
             // This area hangs on the stage, away from the button. Neither the button's drawing
             // nor the label at (20, 20) counts any more, so the panel behind is found.
             auto area = std::make_shared<rt::Shape>();
             area->graphics().beginFill(0);
             area->graphics().drawRect(100, 100, 10, 10);
             t.button->hitArea(area);
             t.stage->addChild(area);
         },
         20, 20, "panel"},
        {"circle geometry, not its bounds",
         [](Scene& t) {
             // The circle's centre is at (35, 35) on the stage. The point (12, 12) is about 32.5
             // away, more than the radius of 25, yet inside the circle's bounding box.
             t.button->graphics().clear();
             t.button->removeChild(t.label.get());
             t.button->graphics().beginFill(0);
             t.button->graphics().drawCircle(25, 25, 25);
         },
         12, 12, "panel"},
        {"a mask above is never hit",
         [](Scene& t) {
             // Added last, this sprite lies above everything and would be the target if it weren't
             // a mask. It covers the whole stage, so it cuts nothing off the panel.
             auto mask = std::make_shared<rt::Sprite>();
             mask->name("mask");
             mask->graphics().beginFill(0);
             mask->graphics().drawRect(0, 0, 200, 200);
             t.stage->addChild(mask);
             t.panel->mask(mask);
         },
         20, 20, "button"},
        {"nor what a mask holds",
         [](Scene& t) {
             // The mask sprite draws nothing itself. Its child does, and must be passed over as
             // well.
             auto mask = std::make_shared<rt::Sprite>();
             auto inner = std::make_shared<rt::Sprite>();
             inner->name("inner");
             inner->graphics().beginFill(0);
             inner->graphics().drawRect(0, 0, 200, 200);
             mask->addChild(inner);
             t.stage->addChild(mask);
             t.panel->mask(mask);
         },
         20, 20, "button"},
        {"a mask shape is no part of its container's drawing",
         [](Scene& t) {
             // The mask is at 170 to 200 on the stage, outside the panel's own drawing. An
             // ordinary shape there would count for the panel, as the label does for the button.
             auto mask = std::make_shared<rt::Shape>();
             mask->graphics().beginFill(0);
             mask->graphics().drawRect(160, 160, 30, 30);
             t.panel->addChild(mask);
             t.button->mask(mask);
         },
         180, 180, "stage"},
        {"a masked object takes no press outside its mask",
         [](Scene& t) {
             // The mask ends at x = 30. At x = 40 both panel and button are drawn but masked away,
             // since the mask on the panel also limits its children.
             auto mask = std::make_shared<rt::Shape>();
             mask->graphics().beginFill(0);
             mask->graphics().drawRect(0, 0, 30, 200);
             t.stage->addChild(mask);
             t.panel->mask(mask);
         },
         40, 20, "stage"},
        {"but does inside it",
         [](Scene& t) {
             auto mask = std::make_shared<rt::Shape>();
             mask->graphics().beginFill(0);
             mask->graphics().drawRect(0, 0, 30, 200);
             mask->visible(false); // a hidden mask still masks
             t.stage->addChild(mask);
             t.panel->mask(mask);
         },
         20, 20, "button"},
        {"topmost sibling wins",
         [](Scene& t) {
             // Children added later lie on top, so the cover hides the panel and the button from
             // the pointer.
             auto cover = std::make_shared<rt::Sprite>();
             cover->name("cover");
             cover->graphics().beginFill(0);
             cover->graphics().drawRect(0, 0, 200, 200);
             t.stage->addChild(cover);
         },
         20, 20, "cover"},
    };
    for (const auto& c : cases) {
        // Each change alters the objects for good, so every row starts from its own Scene.
        Scene t;
        c.change(t);
        EXPECT_EQ(t.targetAt(c.x, c.y), c.target) << c.what;
    }
}

// Roll events don't bubble: each object concerned gets its own, with itself as target. Objects are
// entered from the outside in and left from the inside out. Going from the panel to its button is
// no rollOut for the panel, and the stage is not left while the pointer is at (190, 190).
TEST_F(StageTest, RollOverAndOutPerObject) {
    stage->pointerMove(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"rollOver stage<stage", "rollOver panel<panel"}));
    log.clear();
    stage->pointerMove(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"rollOver button<button"}));
    log.clear();
    stage->pointerMove(21, 21); // same object: nothing
    EXPECT_TRUE(log.empty());
    stage->pointerMove(190, 190);
    EXPECT_EQ(log, (std::vector<std::string>{"rollOut button<button", "rollOut panel<panel"}));
}

TEST_F(StageTest, ListenerRemovingTheButtonOnDownStillLetsTheStageHearIt) {
    button->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event&) { panel->removeChild(button.get()); });
    stage->pointerDown(20, 20);
    // The route up to the stage survives the removal, and the target is still the button, although
    // it no longer has a parent when the stage hears the event.
    EXPECT_EQ(log.back(), "mouseDown stage<button");
    log.clear();
    stage->pointerUp(20, 20);
    // The removed button hears nothing more, and no click is made.
    EXPECT_EQ(log, (std::vector<std::string>{"mouseUp panel<panel", "mouseUp stage<panel"}));
}

// A held key arrives as another KEY_DOWN with its repeat flag set, so a listener that wants single
// presses has to check the flag.
TEST_F(StageTest, KeysGoToTheStageAndRepeatAsDowns) {
    std::vector<std::string> keys;
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
        auto& k = static_cast<rt::KeyboardEvent&>(e);
        keys.push_back("down " + std::to_string(k.keyCode) + (k.repeat ? " repeat" : ""));
    });
    stage->addEventListener(rt::KeyboardEvent::KEY_UP, [&](rt::Event& e) {
        keys.push_back("up " + std::to_string(static_cast<rt::KeyboardEvent&>(e).keyCode));
    });
    stage->keyDown(27);
    stage->keyDown(27, 0, true);
    stage->keyUp(27);
    EXPECT_EQ(keys, (std::vector<std::string>{"down 27", "down 27 repeat", "up 27"}));
}

TEST_F(StageTest, ResizeActivateAndDeactivateAreReportedOnChange) {
    std::vector<std::string> events;
    // The type is captured by value because the loop variable is gone by the time an event
    // arrives.
    for (const char* type : {rt::Event::RESIZE, rt::Event::ACTIVATE, rt::Event::DEACTIVATE})
        stage->addEventListener(type, [&events, type](rt::Event&) { events.push_back(type); });
    // The stage starts at 200 x 200 and active, so this call, the first activate() and the second
    // deactivate() change nothing and stay silent. Six calls give three events.
    stage->resize(200, 200);
    stage->resize(300, 100);
    stage->activate(); // already active
    stage->deactivate();
    stage->deactivate();
    stage->activate();
    EXPECT_EQ(events, (std::vector<std::string>{"resize", "deactivate", "activate"}));
    EXPECT_EQ(stage->stageWidth(), 300);
}

} // namespace
