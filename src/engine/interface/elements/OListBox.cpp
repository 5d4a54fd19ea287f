/*
 * Shows a sliding part of an item array as freshly built child objects, one for each slot in view.
 * The state is two indices into the items: first_, the top of the view, and selected_, which may
 * lie outside it. Scrolling, replacing the items or changing a mode sets this state and then calls
 * Rebuild, which discards the shown objects and makes new ones. OnPress changes the state from
 * user input and passes the event on to the parent.
 */
#include "engine/interface/elements/OListBox.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "engine/interface/animators/ODefaultAnimators.h"

OListBox::OListBox(rt::Value rows, rt::Value generatorRow, rt::Value parameterFunction, rt::Value slots,
                   rt::Value items, rt::Value animators)
    : OIObject(std::move(rows), animators.isNull() ? iDefAnimators() : std::move(animators)),
      generator_(std::move(generatorRow)),
      parameter_(std::move(parameterFunction)),
      slots_(std::move(slots)),
      items_(std::move(items)) {}

const rt::Value& OListBox::iDefAnimators() { return ODefaultAnimators::ListBox(); }

void OListBox::BindFields(OFieldTable& table) {
  OIObject::BindFields(table);
  table.bind("iUp", iUp);
  table.bind("iDown", iDown);
}

void OListBox::Init() {
  OIObject::Init();
  Rebuild();
}

void OListBox::Free() {
  iUp.reset();
  iDown.reset();
  shown_.clear();
  OIObject::Free();
}

int OListBox::Count() const { return items_.isArray() ? static_cast<int>(items_.array()->size()) : 0; }
int OListBox::Slots() const { return slots_.isArray() ? static_cast<int>(slots_.array()->size()) : 0; }

void OListBox::ClearShown() {
  for (const auto& item : shown_) {
    // Each item leaves the display list before it is freed, and the vector is cleared last because
    // it still holds the references used here.
    removeChild(item.get());
    if (auto* sprite = dynamic_cast<OSprite*>(item.get())) sprite->Free();
  }
  shown_.clear();
}

void OListBox::ShowArrow(OButton* arrow, bool shown) {
  if (!arrow || arrow->prVisible() == shown) return;
  // An arrow that is hidden while held down is released first, so it does not come back looking
  // pressed.
  if (!shown && arrow->prPress()) arrow->prPress(false);
  arrow->prVisible(shown);
}

void OListBox::Rebuild() {
  ClearShown();
  if (!items_.isArray()) return;
  const rt::Array& items = items_.array();
  // With first_ = 3, 5 slots and 7 items, last is min(8, 7) = 7: items 3 to 6 fill slots 0 to 3
  // and the last slot stays empty.
  const int last = std::min(first_ + Slots(), Count());
  for (int k = first_; k < last; ++k) {
    const rt::Array slot = slots_.array()->get(static_cast<size_t>(k - first_)).array();
    // One generator row serves every item and is rewritten each time, so the parameter call must
    // come directly before the row is built.
    parameter_({generator_, items->get(static_cast<size_t>(k))});
    std::shared_ptr<rt::DisplayObject> item = OSprite::CallRow(generator_);
    if (!item) continue;
    if (auto* d = dynamic_cast<IDisplayObject*>(item.get()); d && slot)
      d->Pos(OGlobal::ScaleFloor(slot->get(0).toNumber()), OGlobal::ScaleFloor(slot->get(1).toNumber()));
    // With selection off the items ignore the mouse, children included, so only the arrows can be
    // used.
    item->mouseEnabled(selection_);
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(item.get())) c->mouseChildren(selection_);
    addChild(item);
    shown_.push_back(item);
    // New objects start unpressed, so the selected item gets its press back after each rebuild.
    if (k == selected_ && selection_)
      if (auto* button = dynamic_cast<OIObject*>(item.get())) button->prPress(true);
  }
  // Without cycling an arrow shows only while there is something beyond its end: with 7 items and
  // 5 slots, up is hidden at first_ = 0 and down at first_ = 2.
  if (iUp && iDown) {
    if (cycling_) {
      ShowArrow(iUp.get(), Count() > Slots());
      ShowArrow(iDown.get(), Count() > Slots());
    } else {
      ShowArrow(iUp.get(), first_ > 0);
      ShowArrow(iDown.get(), first_ + Slots() < Count());
    }
  }
}

bool OListBox::Scroll(int by) {
  if (!items_.isArray()) return false;
  const int count = Count(), slots = Slots();
  int n = first_ + by;
  // Without cycling the view stops at the last full page: 7 items, 5 slots and first_ = 2 moved by
  // 1 give 3, cut back to 2, so nothing moved and false is returned. With 3 items in 5 slots the
  // cut gives -2, which the next line raises to 0.
  if (n + slots >= count) n = cycling_ ? n - count : count - slots;
  if (n < 0) n = cycling_ ? count + n : 0;
  if (n == first_) return false;
  first_ = n;
  // Without selection the current item is simply the top one in view.
  if (!selection_) selected_ = n;
  return true;
}

void OListBox::OnPress(rt::Event* event, const rt::Value& object) {
  const auto pressed = Unwrap(object);
  for (size_t s = 0; s < shown_.size(); ++s) {
    if (shown_[s] != pressed) continue;
    selected_ = first_ + static_cast<int>(s);
    // Items keep their own press, so the list has to release the others for only one to stay
    // pressed.
    for (const auto& other : shown_) {
      auto* button = dynamic_cast<OIObject*>(other.get());
      if (other != pressed && button && button->prPress()) button->prPress(false);
    }
    break;
  }
  const int step = pageScroll_ ? Slots() : 1;
  if (Is(object, iUp) && Scroll(-step)) Rebuild();
  if (Is(object, iDown) && Scroll(step)) Rebuild();
  // The parent is told last, so it already sees the new selection and view.
  if (auto* owner = dynamic_cast<OIObject*>(parent())) owner->OnPress(event, Ref(sharedFromThis()));
}

void OListBox::SetCurrentElement(const rt::Value& item, const rt::Value& items) {
  // A null or an empty string counts as no item.
  const bool noItem = item.isNull() || (item.isString() && item.toString().empty());
  if (noItem && items.isNull()) {
    ClearShown();
    items_ = nullptr;
    first_ = selected_ = 0;
    return;
  }
  if (!items.isNull()) items_ = items;
  if (!items_.isArray()) return;
  const rt::Array& list = items_.array();
  selected_ = 0;
  for (size_t i = 0; i < list->size(); ++i)
    if (list->get(i) == item) {
      selected_ = static_cast<int>(i);
      break;
    }
  // With 7 items and 5 slots, selecting item 5 first gives first_ = 5, then 7 - 5 = 2, so the item
  // appears in slot 3. A list shorter than its slots would give a negative start, which becomes 0.
  first_ = selected_;
  if (first_ + Slots() >= Count()) first_ = Count() - Slots();
  if (first_ < 0) first_ = 0;
  Rebuild();
}

void OListBox::prCurrentInd(int index) {
  if (index < 0 || index >= Count()) return;
  SetCurrentElement(items_.array()->get(static_cast<size_t>(index)));
}

rt::Value OListBox::prCurrentLBParam() const {
  if (!items_.isArray()) return nullptr;
  return items_.array()->get(static_cast<size_t>(selected_));
}

void OListBox::prLBParams(rt::Value items) {
  items_ = std::move(items);
  first_ = selected_ = 0;
  Rebuild();
}

void OListBox::prSelection(bool on) {
  selection_ = on;
  // The mouse switches are set while items are built, so a change needs new ones.
  Rebuild();
}

void OListBox::prCycling(bool on) {
  cycling_ = on;
  Rebuild();
}
