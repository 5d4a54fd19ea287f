#include "engine/interface/OInterface.h"

#include "engine/interface/animators/ODefaultAnimators.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/OHtmlTextField.h"
#include "engine/interface/elements/OInputTextField.h"
#include "engine/interface/elements/OProgress.h"
#include "engine/interface/elements/OTab.h"

std::shared_ptr<OTab> OInterface::OTabMake(const rt::Array& row) {
  return OIObject::Create<OTab>(row->get(1), row->get(2).toNumber(), row->get(3).toNumber(), row->get(4), row->get(5));
}

std::shared_ptr<OCounter> OInterface::OCounterMake(const rt::Array& row) {
  return OIObject::Create<OCounter>(row->get(1), row->get(2).toNumber(), row->get(3).toNumber(), row->get(4));
}

std::shared_ptr<OIObject> OInterface::OIObjectMake(const rt::Array& row) {
  auto object = OIObject::Create<OIObject>(row->get(1), row->get(2));
  object->Pos(row->get(3).toNumber(), row->get(4).toNumber());
  return object;
}

std::shared_ptr<OProgress> OInterface::OProgressMake(const rt::Array& row) {
  return OIObject::Create<OProgress>(row->get(1), row->get(2));
}

std::shared_ptr<OInputTextField> OInterface::OInputTextFieldMake(const rt::Array& row) {
  auto n = [&](size_t i) { return row->get(i).toNumber(); };
  return std::make_shared<OInputTextField>(n(1), n(2), row->get(3), n(4), n(5), row->get(6).toBool(), row->get(7),
                                           row->get(8).toString(), row->get(9).toInt(), n(10), n(11));
}

std::shared_ptr<OHtmlTextField> OInterface::OHtmlTextFieldMake(const rt::Array& row) {
  auto n = [&](size_t i) { return row->get(i).toNumber(); };
  return std::make_shared<OHtmlTextField>(n(1), n(2), row->get(3), n(4), n(5), row->get(6).toBool(), row->get(7),
                                          row->get(8).toString(), n(9), n(10));
}

const rt::Value& OInterface::OTabMakeF() {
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
