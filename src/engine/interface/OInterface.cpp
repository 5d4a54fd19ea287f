#include "engine/interface/OInterface.h"

#include "engine/interface/animators/ODefaultAnimators.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/OTab.h"

std::shared_ptr<OTab> OInterface::OTabMake(const rt::Array& row) {
  return OIObject::Create<OTab>(row->get(1), row->get(2).toNumber(), row->get(3).toNumber(), row->get(4),
                                row->get(5));
}

std::shared_ptr<OCounter> OInterface::OCounterMake(const rt::Array& row) {
  return OIObject::Create<OCounter>(row->get(1), row->get(2).toNumber(), row->get(3).toNumber(), row->get(4));
}

const rt::Value& OInterface::OTabMakeF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) { return OTabMake(row); });
  return f;
}

const rt::Value& OInterface::OCounterMakeF() {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) { return OCounterMake(row); });
  return f;
}

const rt::Value& OInterface::iDefAnimators() { return ODefaultAnimators::Interface(); }
const rt::Value& OInterface::iDefSlowAnimators() { return ODefaultAnimators::InterfaceSlow(); }
const rt::Value& OInterface::iDefLBButtonAnimators() { return ODefaultAnimators::InterfaceListBoxButton(); }
