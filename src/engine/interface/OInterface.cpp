/*
 * Builds interface controls from layout rows. Each maker has Read turn the untyped row into the
 * matching row struct, then passes the fields to the new control and returns it as a shared
 * pointer. Each maker is paired with a getter ending in F, which gives it out as a value through
 * OSprite::Factory. The row's own factory cell is read but not used here, since the maker is
 * already running when it sees the row. The three animator getters only pass on what
 * ODefaultAnimators supplies.
 */
#include "engine/interface/OInterface.h"

#include "engine/interface/animators/ODefaultAnimators.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/OHtmlTextField.h"
#include "engine/interface/elements/OInputTextField.h"
#include "engine/interface/elements/OProgress.h"
#include "engine/interface/elements/OTab.h"

using LayoutRow::Read;

std::shared_ptr<OTab> OInterface::OTabMake(const rt::Array& row) {
  const auto r = Read<OTabMakeRow>(row);
  return OIObject::Create<OTab>(r.children, r.w, r.h, r.valueAnimator, r.animators);
}

std::shared_ptr<OCounter> OInterface::OCounterMake(const rt::Array& row) {
  const auto r = Read<OCounterMakeRow>(row);
  return OIObject::Create<OCounter>(r.wheels, r.w, r.h, r.animators);
}

std::shared_ptr<OIObject> OInterface::OIObjectMake(const rt::Array& row) {
  const auto r = Read<OIObjectMakeRow>(row);
  auto object = OIObject::Create<OIObject>(r.children, r.animators);
  // Create is given no position, so the row's x and y are applied once the object exists.
  object->Pos(r.x, r.y);
  return object;
}

std::shared_ptr<OProgress> OInterface::OProgressMake(const rt::Array& row) {
  const auto r = Read<OProgressMakeRow>(row);
  return OIObject::Create<OProgress>(r.children, r.animators);
}

std::shared_ptr<OInputTextField> OInterface::OInputTextFieldMake(const rt::Array& row) {
  const auto r = Read<OInputTextFieldMakeRow>(row);
  // Only the text and the character limit are converted here; the other cells go on as read. Keep
  // the argument order with care: w, h, size, spacing, x and y share one type, so a swap would
  // still compile.
  return std::make_shared<OInputTextField>(r.w, r.h, r.font, r.size, r.spacing, r.border, r.colour, r.text.toString(),
                                           r.maxChars.toInt(), r.x, r.y);
}

std::shared_ptr<OHtmlTextField> OInterface::OHtmlTextFieldMake(const rt::Array& row) {
  const auto r = Read<OHtmlTextFieldMakeRow>(row);
  return std::make_shared<OHtmlTextField>(r.w, r.h, r.font, r.size, r.spacing, r.border, r.colour, r.text.toString(),
                                          r.x, r.y);
}

const rt::Value& OInterface::OTabMakeF() {
  // The static is built on the first call and then kept, so callers share one value and it does
  // not depend on the order in which other files initialise their statics.
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) { return OTabMake(row); });
  return f;
}

const rt::Value& OInterface::OCounterMakeF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) { return OCounterMake(row); });
  return f;
}

const rt::Value& OInterface::OIObjectMakeF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) { return OIObjectMake(row); });
  return f;
}

const rt::Value& OInterface::OProgressMakeF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) { return OProgressMake(row); });
  return f;
}

const rt::Value& OInterface::OInputTextFieldMakeF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) { return OInputTextFieldMake(row); });
  return f;
}

const rt::Value& OInterface::OHtmlTextFieldMakeF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) { return OHtmlTextFieldMake(row); });
  return f;
}

const rt::Value& OInterface::iDefAnimators() { return ODefaultAnimators::Interface(); }
const rt::Value& OInterface::iDefSlowAnimators() { return ODefaultAnimators::InterfaceSlow(); }
const rt::Value& OInterface::iDefLBButtonAnimators() { return ODefaultAnimators::InterfaceListBoxButton(); }
