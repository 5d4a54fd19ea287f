/*
 * Keeps an effect's named colour and preset records and turns a bevel row into a filter. The base
 * Init does nothing and Apply returns null; concrete effects override them and look their records
 * up through Color and Filter.
 */
#include "engine/display/effects/OEffect.h"

#include "engine/display/effects/OBevelFilter.h"

void OEffect::RegisterColor(const std::string& name, rt::Record color) { iColors[name] = std::move(color); }
void OEffect::RegisterFilter(const std::string& name, rt::Record preset) { iFilters[name] = std::move(preset); }
void OEffect::Init(const std::string&, const std::string&, double) {}
std::shared_ptr<OBM> OEffect::Apply(const rt::Value&, double, double, double) { return nullptr; }

namespace {
rt::Record Find(const std::unordered_map<std::string, rt::Record>& table, const std::string& name) {
  auto it = table.find(name);
  // Looking up with find leaves the table unchanged for an unknown name, where operator[] would
  // add an empty entry.
  return it == table.end() ? nullptr : it->second;
}
}  // namespace

rt::Record OEffect::Color(const std::string& name) const { return Find(iColors, name); }
rt::Record OEffect::Filter(const std::string& name) const { return Find(iFilters, name); }

std::shared_ptr<rt::BitmapFilter> OEffect::MakeBevelFilter(const rt::Array& row) {
  const auto r = LayoutRow::Read<BevelRow>(row);
  auto f = std::make_shared<OBevelFilter>();
  f->distance = r.distance;
  f->angle = r.angle;
  // The conversion from double is defined only for values that fit uint32_t, so the row must hold
  // a non-negative colour.
  f->highlightColor = static_cast<uint32_t>(double(r.highlightColor));
  f->highlightAlpha = r.highlightAlpha;
  f->shadowColor = static_cast<uint32_t>(double(r.shadowColor));
  f->shadowAlpha = r.shadowAlpha;
  f->blurX = r.blurX;
  f->blurY = r.blurY;
  f->strength = r.strength;
  f->quality = r.quality.toInt();
  f->type = r.type.toString();
  f->knockout = r.knockout;
  return f;
}
