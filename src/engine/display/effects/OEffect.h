#pragma once
// The base of a rendering effect: a named colour table and a named preset
// table whose records only the concrete effect reads. An effect is shared by
// every rendering that names it and keeps state: Init turns a colour and a
// preset into current settings, Apply renders with them, so the two always
// run back to back.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/LayoutRow.h"
#include "engine/display/OBM.h"
#include "runtime/display/BitmapFilter.h"
#include "runtime/core/Value.h"

class OEffect {
 public:
  OEffect() = default;
  virtual ~OEffect() = default;

  // Storing under a name again replaces the record; records are kept by reference.
  virtual void RegisterColor(const std::string& name, rt::Record color);
  virtual void RegisterFilter(const std::string& name, rt::Record preset);
  // `color` is a registered colour name or a colour text the effect reads itself.
  virtual void Init(const std::string& color, const std::string& preset, double presetScale = 1);
  // Renders the sprite row with the current settings; the base renders nothing.
  virtual std::shared_ptr<OBM> Apply(const rt::Value& spriteRow, double shapeScale = 1, double x = 0, double y = 0);

  // A bevel filter's settings; the head is not read.
  struct BevelRow {
    rt::Value factory;
    LayoutRow::Number distance, angle, highlightColor, highlightAlpha, shadowColor, shadowAlpha, blurX, blurY, strength,
        quality;
    rt::Value type;  // "inner", "outer" or "full"
    bool knockout = false;
    auto cells() {
      return std::tie(factory, distance, angle, highlightColor, highlightAlpha, shadowColor, shadowAlpha, blurX, blurY,
                      strength, quality, type, knockout);
    }
  };
  static std::shared_ptr<rt::BitmapFilter> MakeBevelFilter(const rt::Array& row);

  // Null for a name that is absent or stored without a record.
  rt::Record Color(const std::string& name) const;
  rt::Record Filter(const std::string& name) const;

 protected:
  std::unordered_map<std::string, rt::Record> iColors;
  std::unordered_map<std::string, rt::Record> iFilters;
};
