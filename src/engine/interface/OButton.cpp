/*
 * Turns pointer events on a button into roll-over and press states, a cursor change and a report
 * to the display parent. The inherited setters queue the matching animators. The cursor belongs to
 * the whole desktop, so the buttons share one record of who holds it, and Free must give it back.
 */
#include "engine/interface/OButton.h"

#include "engine/interface/animators/ODefaultAnimators.h"
#include "runtime/platform/DesktopServices.h"

namespace {
// The button the hand cursor is shown for, so that another button's roll-out
// after a quick move does not take it away.
const OButton* handOver = nullptr;
}  // namespace

OButton::OButton(rt::Value rows, rt::Value animators)
    : OIObject(std::move(rows), animators.isNull() ? iDefAnimators() : std::move(animators)) {}

const rt::Value& OButton::iDefAnimators() { return ODefaultAnimators::Button(); }

void OButton::BindFields(OFieldTable& table) {
  OIObject::BindFields(table);
  table.bind("iHit", iHit);
}

void OButton::Init() {
  iButtonMode = true;
  OIObject::Init();
  if (iHit) {
    iHit->visible(false);
    hitArea(iHit);
  }
}

void OButton::Free() {
  ShowHand(false);
  hitArea(nullptr);
  iHit.reset();
  OIObject::Free();
}

void OButton::ShowHand(bool on) {
  // Nothing to do when the holder asks again, or when a button that is not the holder lets go. The
  // mode test below guards only taking the hand, so it can be released after iButtonMode is
  // cleared.
  if (on == (handOver == this)) return;
  if (on && !iButtonMode) return;
  handOver = on ? this : nullptr;
  rt::DesktopServices::current().cursor(on ? rt::DesktopServices::Cursor::Hand : rt::DesktopServices::Cursor::Arrow);
}

void OButton::OnRollOver(rt::MouseEvent&) {
  ShowHand(true);
  prRool(true);
}

void OButton::OnRollOut(rt::MouseEvent&) {
  ShowHand(false);
  if (prPress()) prPress(false);
  prRool(false);
}

void OButton::OnMouseDown(rt::MouseEvent& event) {
  prPress(true);
  ReportPress(&event);
}

void OButton::OnMouseUp(rt::MouseEvent&) { prPress(false); }

void OButton::ReportPress(rt::Event* event) {
  if (auto* owner = dynamic_cast<OIObject*>(parent())) owner->OnPress(event, Ref(sharedFromThis()));
}

void OButton::ChangeParam(int row, int column, rt::Value value, bool reload) {
  const rt::Array rows = iParam.array();
  if (!rows || row < 0 || static_cast<size_t>(row) >= rows->size()) return;
  const rt::Array cells = rows->get(static_cast<size_t>(row)).array();
  if (!cells || column < 0 || static_cast<size_t>(column) >= cells->size()) return;
  // Changes only the stored table; without reload the new value shows at the next Init. In a row
  // of five cells, column 5 is already ignored.
  cells->set(static_cast<size_t>(column), std::move(value));
  if (reload) Refresh();
}

void OButton::Refresh() {
  Free();
  Init();
}
