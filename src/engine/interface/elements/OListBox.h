#pragma once
// A window onto a list of items: a fixed number of slots, an up and a down
// arrow (the list's own rows bind them as "iUp" and "iDown") and one
// selected item. It does not know what an item looks like: the generator
// row's first element builds one item from the row, after the parameter
// function (generator row, item value) has written the value into it.
//
// Items are OListBoxElement buttons; the selected one, when shown, is
// pressed. A press on an item or an arrow is handled here and then the list
// reports itself to its parent's OnPress. The view moves one item at a time
// and never past either end (cycling and page scroll are switches nothing
// in the game turns on). Every move rebuilds the shown items.
#include <memory>
#include <vector>

#include "engine/interface/OButton.h"
#include "engine/interface/OIObject.h"

class OListBox : public OIObject {
 public:
  // slots: [[x, y], ...] in logical units; items: an array of values or null.
  OListBox(rt::Value rows, rt::Value generatorRow, rt::Value parameterFunction, rt::Value slots,
           rt::Value items = nullptr, rt::Value animators = nullptr);

  static const rt::Value& iDefAnimators();

  std::shared_ptr<OButton> iUp, iDown;

  // Selects the first item equal to `item` (index 0 when none is) and
  // scrolls it into the top slot, or into the last full view near the end.
  // Given items replace the list's. No item and no items empties the list.
  void SetCurrentElement(const rt::Value& item, const rt::Value& items = nullptr);
  int prCurrentInd() const { return selected_; }
  // Selects items[i] as SetCurrentElement does; an index outside the items is ignored.
  void prCurrentInd(int index);
  rt::Value prCurrentLBParam() const;
  const rt::Value& prLBParams() const { return items_; }
  // Replaces the items, back to the first one, selected and at the top.
  void prLBParams(rt::Value items);
  int prFirstShown() const { return first_; }
  bool prSelection() const { return selection_; }
  void prSelection(bool on);
  bool prCycling() const { return cycling_; }
  void prCycling(bool on);
  bool prPageScrool() const { return pageScroll_; }
  void prPageScrool(bool on) { pageScroll_ = on; }
  // The items built for the slots, in slot order.
  const std::vector<std::shared_ptr<rt::DisplayObject>>& prShown() const { return shown_; }

  void OnPress(rt::Event* event, const rt::Value& object) override;
  void Init() override;
  void Free() override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  int Count() const;
  int Slots() const;
  void Rebuild();
  void ClearShown();
  // Moves the view by `by`; whether it moved.
  bool Scroll(int by);
  void ShowArrow(OButton* arrow, bool shown);

  rt::Value generator_;
  rt::Value parameter_;
  rt::Value slots_;
  rt::Value items_;
  std::vector<std::shared_ptr<rt::DisplayObject>> shown_;
  int selected_ = 0;
  int first_ = 0;
  bool selection_ = true;
  bool cycling_ = false;
  bool pageScroll_ = false;
};
