#include "engine/display/effects/OEffect.h"

#include "engine/display/effects/OBevelFilter.h"

void OEffect::RegisterColor(const std::string& name, rt::Record color) { iColors[name] = std::move(color); }
void OEffect::RegisterFilter(const std::string& name, rt::Record preset) { iFilters[name] = std::move(preset); }
void OEffect::Init(const std::string&, const std::string&, double) {}
std::shared_ptr<OBM> OEffect::Apply(const rt::Value&, double, double, double) { return nullptr; }

namespace {
rt::Record Find(const std::unordered_map<std::string, rt::Record>& table, const std::string& name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}
}  // namespace

rt::Record OEffect::Color(const std::string& name) const { return Find(iColors, name); }
rt::Record OEffect::Filter(const std::string& name) const { return Find(iFilters, name); }

std::shared_ptr<rt::BitmapFilter> OEffect::MakeBevelFilter(const rt::Array& row) {
  auto f = std::make_shared<OBevelFilter>();
  auto at = [&](size_t i) { return row->get(i); };
  f->distance = at(1).toNumber();
  f->angle = at(2).toNumber();
  f->highlightColor = static_cast<uint32_t>(at(3).toNumber());
  f->highlightAlpha = at(4).toNumber();
  f->shadowColor = static_cast<uint32_t>(at(5).toNumber());
  f->shadowAlpha = at(6).toNumber();
  f->blurX = at(7).toNumber();
  f->blurY = at(8).toNumber();
  f->strength = at(9).toNumber();
  f->quality = at(10).toInt();
  f->type = at(11).toString();
  f->knockout = at(12).toBool();
  return f;
}
