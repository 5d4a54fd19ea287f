/*
 * Checks a list box that shows part of its items in a fixed number of slots, with one selected
 * item and two arrows. To build an item, the list has a writer function put the value into a
 * generator row; items here take that value as their name, so tests can read what is shown. The
 * first shown index stays between 0 and the item count minus the slots. Selection and scrolling
 * are separate, so the selected item can be out of view. Presses on items and arrows reach the
 * parent window as reports of the list.
 */
#include "engine/interface/elements/OListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../EngineFixture.h"
#include "ControlKit.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/elements/OListBoxElement.h"

namespace {

using controlkit::BoxRow;

// An item 100 x 20: child 0 the frame (hidden), child 1 the face, its hit
// area; element 1 of the generator row is the item's value.
const rt::Value& ItemF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) {
    auto item = OIObject::Create<OListBoxElement>(
        rt::makeArray({BoxRow(100, 20, nullptr, 0, false), BoxRow(100, 20), BoxRow(100, 20, "iHit", 0, false)}));
    item->name(row->get(1).toString());
    return item;
  });
  return f;
}

const rt::Value& WriteValue() {
  static const rt::Value f = rt::makeFunction([](const std::vector<rt::Value>& a) {
    // Arrays are shared by reference, so this changes the row it was given: element 1 receives the
    // item's value, which ItemF then reads.
    a[0].array()->set(1, a[1]);
    return rt::Value();
  });
  return f;
}

class Dialog : public OWindow {
 public:
  using OWindow::OWindow;
  std::shared_ptr<OListBox> iListBox;
  int reports = 0;
  // Is gives a bool, so the count grows by one when the reported object is this list and stays the
  // same for other objects.
  void OnPress(rt::Event*, const rt::Value& object) override { reports += Is(object, iListBox); }

 protected:
  void BindFields(OFieldTable& t) override { t.bind("iListBox", iListBox); }
};

class ListBox : public EngineFixture {
 protected:
  // A list of `slots` slots 20 apart from (0, 0), arrows beside them at x 150.
  std::shared_ptr<Dialog> Make(int slots) {
    rt::Array places = rt::makeArray();
    for (int k = 0; k < slots; ++k) places->push(rt::makeArray({0, 20 * k}));
    // ArrowF reads elements 1 to 3, the children and the position; the last three are the field
    // name, index and visibility used by the layout.
    const rt::Value arrowUp = rt::makeArray(
        {ArrowF(), rt::makeArray({BoxRow(20, 20, "iHit", 0, false)}), 150, 0, "iUp", 0, true});
    const rt::Value arrowDown = rt::makeArray(
        {ArrowF(), rt::makeArray({BoxRow(20, 20, "iHit", 0, false)}), 150, 60, "iDown", 0, true});
    static const rt::Value listF = OSprite::Factory([](const rt::Array& row) {
      // Elements 1 and 2 of the list's row are the arrows and the slot places. The "w" is a filler
      // that WriteValue replaces with an item's value.
      return OIObject::Create<OListBox>(row->get(1), rt::makeArray({ItemF(), "w"}), WriteValue(), row->get(2));
    });
    auto dialog = OIObject::Create<Dialog>(
        rt::makeArray({rt::makeArray({listF, rt::makeArray({arrowUp, arrowDown}), places, "iListBox", 0, true})}));
    // Pointer events are dispatched from the stage, so the dialog has to be on it for the
    // simulated clicks to arrive.
    stage().addChild(dialog);
    return dialog;
  }
  static const rt::Value& ArrowF() {
    static const rt::Value f = OSprite::Factory([](const rt::Array& row) {
      auto b = OIObject::Create<OButton>(row->get(1));
      b->Pos(row->get(2).toNumber(), row->get(3).toNumber());
      return b;
    });
    return f;
  }
  static rt::Value Items(int n) {
    rt::Array a = rt::makeArray();
    for (int i = 0; i < n; ++i) a->push("item " + std::to_string(i));
    return a;
  }
  static std::vector<std::string> Shown(const OListBox& list) {
    std::vector<std::string> names;
    for (const auto& item : list.prShown()) names.push_back(item->name());
    return names;
  }
  static std::vector<bool> Pressed(const OListBox& list) {
    std::vector<bool> out;
    for (const auto& item : list.prShown()) out.push_back(dynamic_cast<OIObject&>(*item).prPress());
    return out;
  }
};

TEST_F(ListBox, SelectingTheLastItemShowsTheLastFullViewWithOnlyTheUpArrow) {
  auto d = Make(4);
  OListBox& list = *d->iListBox;
  // Six items in four slots let the first shown index go up to 2, so selecting item 5 starts the
  // view at 2 and puts that item in slot 3.
  list.SetCurrentElement("item 5", Items(6));
  EXPECT_EQ(Shown(list), (std::vector<std::string>{"item 2", "item 3", "item 4", "item 5"}));
  EXPECT_EQ(Pressed(list), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(list.prCurrentInd(), 5);
  EXPECT_TRUE(list.iUp->prVisible());
  EXPECT_FALSE(list.iDown->prVisible());
}

TEST_F(ListBox, DownMovesOneItemAndNeverPastTheEnd) {
  auto d = Make(4);
  OListBox& list = *d->iListBox;
  list.SetCurrentElement("item 1", Items(6));
  EXPECT_EQ(Shown(list), (std::vector<std::string>{"item 1", "item 2", "item 3", "item 4"}));
  EXPECT_TRUE(list.iUp->prVisible());
  EXPECT_TRUE(list.iDown->prVisible());
  // Down arrow at (150, 60).
  platform->pointerMove(160, 70);
  platform->pointerDown(160, 70);
  platform->pointerUp(160, 70);
  EXPECT_EQ(Shown(list), (std::vector<std::string>{"item 2", "item 3", "item 4", "item 5"}));
  EXPECT_FALSE(list.iDown->prVisible());
  EXPECT_EQ(d->reports, 1);
  // Calls the handler directly, because the hidden arrow cannot be clicked. At the last position,
  // 2, another move down changes nothing.
  list.OnPress(nullptr, OIObject::Ref(list.iDown));
  EXPECT_EQ(list.prFirstShown(), 2);
  // The selection stays while it is out of view.
  EXPECT_EQ(list.prCurrentInd(), 1);
  EXPECT_EQ(Pressed(list), (std::vector<bool>{false, false, false, false}));
  list.OnPress(nullptr, OIObject::Ref(list.iUp));
  EXPECT_EQ(Pressed(list), (std::vector<bool>{true, false, false, false}));
}

TEST_F(ListBox, FewerItemsThanSlotsHideBothArrowsAndNeverMove) {
  auto d = Make(4);
  OListBox& list = *d->iListBox;
  // There are fewer items than slots, so the first shown index stays 0 even with the last item
  // selected.
  list.SetCurrentElement("item 2", Items(3));
  EXPECT_EQ(Shown(list).size(), 3u);
  EXPECT_FALSE(list.iUp->prVisible());
  EXPECT_FALSE(list.iDown->prVisible());
  list.OnPress(nullptr, OIObject::Ref(list.iDown));
  list.OnPress(nullptr, OIObject::Ref(list.iUp));
  EXPECT_EQ(list.prFirstShown(), 0);
}

TEST_F(ListBox, PressingAnItemSelectsItAndReportsTheList) {
  auto d = Make(4);
  OListBox& list = *d->iListBox;
  list.SetCurrentElement("item 0", Items(6));
  // Slot 2 stands at y 40.
  platform->pointerMove(50, 50);
  platform->pointerDown(50, 50);
  // The selection changes on pointer down, before the release. The view starts at 0, so slot and
  // item index agree: y 50 lies in slot 2, which covers 40 to 60.
  EXPECT_EQ(list.prCurrentInd(), 2);
  EXPECT_EQ(Pressed(list), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(d->reports, 1);
  platform->pointerUp(50, 50);
  platform->pointerMove(50, 500);  // leaving keeps the item pressed
  EXPECT_EQ(Pressed(list), (std::vector<bool>{false, false, true, false}));
  platform->pointerMove(50, 50);
  platform->pointerDown(50, 50);
  EXPECT_EQ(Pressed(list), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(list.prCurrentInd(), 2);
  // Pressing the item that is already selected still reports the list, though the selection does
  // not change.
  EXPECT_EQ(d->reports, 2);
  EXPECT_EQ(list.prCurrentLBParam(), rt::Value("item 2"));
}

TEST_F(ListBox, NoItemsLeaveTheArrowsAsTheyWere) {
  auto d = Make(4);
  OListBox& list = *d->iListBox;
  list.prLBParams(nullptr);
  EXPECT_TRUE(list.iUp->prVisible());
  EXPECT_TRUE(list.iDown->prVisible());
  EXPECT_TRUE(list.prShown().empty());
  EXPECT_TRUE(list.prCurrentLBParam().isNull());
}

TEST_F(ListBox, ValuesSelectTheirFirstOccurrenceOrTheFirstItem) {
  auto d = Make(2);
  OListBox& list = *d->iListBox;
  const rt::Value items = rt::makeArray({"en", "de", "fr", "de"});
  list.SetCurrentElement("de", items);
  EXPECT_EQ(list.prCurrentInd(), 1);
  // Called without items, it searches the ones already held. "uk" is not among them, so the
  // selection falls back to index 0.
  list.SetCurrentElement("uk");
  EXPECT_EQ(list.prCurrentInd(), 0);
  list.prCurrentInd(2);
  EXPECT_EQ(list.prCurrentInd(), 2);
  // Four items in two slots allow a first shown index of up to 4 - 2 = 2, so item 2 leads the
  // view.
  EXPECT_EQ(Shown(list), (std::vector<std::string>{"fr", "de"}));
}

TEST_F(ListBox, AnIndexOutsideTheItemsIsIgnored) {
  auto d = Make(2);
  OListBox& list = *d->iListBox;
  list.SetCurrentElement("fr", rt::makeArray({"en", "de", "fr"}));
  list.prCurrentInd(7);
  list.prCurrentInd(-1);
  EXPECT_EQ(list.prCurrentInd(), 2);
  EXPECT_EQ(list.prLBParams().array()->size(), 3u);
  // The view is still the one set by selecting "fr": three items in two slots start at 3 - 2 = 1
  // at the latest.
  EXPECT_EQ(Shown(list), (std::vector<std::string>{"de", "fr"}));
}

TEST_F(ListBox, NoItemAndNoItemsEmptiesTheList) {
  auto d = Make(2);
  OListBox& list = *d->iListBox;
  list.SetCurrentElement("de", rt::makeArray({"en", "de", "fr"}));
  list.SetCurrentElement("");
  EXPECT_TRUE(list.prShown().empty());
  EXPECT_TRUE(list.prLBParams().isNull());
  EXPECT_EQ(list.prCurrentInd(), 0);
}

}  // namespace
