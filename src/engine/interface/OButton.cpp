#include "engine/interface/OButton.h"

#include "engine/interface/animators/ODefaultAnimators.h"

OButton::OButton(rt::Value rows, rt::Value animators)
    : OIObject(std::move(rows), animators.isNull() ? iDefAnimators() : std::move(animators)) {}

const rt::Value& OButton::iDefAnimators() { return ODefaultAnimators::Button(); }

void OButton::BindFields(OFieldTable& table) {
  OIObject::BindFields(table);
  table.bind("iHit", iHit);
}

void OButton::Init() {
  OIObject::Init();
  if (iHit) {
    iHit->visible(false);
    hitArea(iHit);
  }
}

void OButton::Free() {
  hitArea(nullptr);
  iHit.reset();
  OIObject::Free();
}

void OButton::OnRollOver(rt::MouseEvent&) { prRool(true); }

void OButton::OnRollOut(rt::MouseEvent&) {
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
  cells->set(static_cast<size_t>(column), std::move(value));
  if (reload) Refresh();
}

void OButton::Refresh() {
  Free();
  Init();
}
