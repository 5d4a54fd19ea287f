#pragma once
// The registry of rendering effects, and the renderer of effect records.
//
// Effect record (an array, read by position):
//   0 not read (a factory function when the record is a layout row)
//   1 sprite row that builds the black shape, in logical units
//   2 shape scale (the shape is drawn at Scale x this)
//   3 effect name ("GEL")
//   4 colour: a colour name of that effect or a colour text it reads itself
//   5 preset name ("text 60")
//   6 preset scale (margins, distances and blurs at Scale x this)
//   7, 8 the logical point at which the result will stand
//
// With the rendered-bitmap cache on (OGlobal::LocalCacheEnabled and
// UseLocalCache), a record is rendered once per key and every caller gets its
// own copy of the master.
#include <memory>
#include <string>

#include "engine/display/OBM.h"
#include "engine/display/effects/OEffect.h"
#include "runtime/core/Value.h"

class OEffects {
 public:
  static void RegisterEffect(const std::string& name, std::shared_ptr<OEffect> effect);
  // Do nothing while no effect of that name is registered.
  static void RegisterColor(const std::string& effect, const std::string& name, rt::Record color);
  static void RegisterFilter(const std::string& effect, const std::string& name, rt::Record preset);
  static std::shared_ptr<OEffect> GetEffect(const std::string& name);

  // The raster of an effect record; null when its effect is not registered.
  static std::shared_ptr<OBM> Make(const rt::Array& record);
  // As Make for a ready sprite (or a sprite class), without the cache.
  static std::shared_ptr<OBM> Apply(const rt::Value& sprite, double shapeScale, const std::string& effect,
                                    const std::string& color, const std::string& preset, double presetScale = 1,
                                    double x = 0, double y = 0);

  // The cache key of a value. Parts are framed so that no two different
  // records share a key: each part is tagged with its kind, texts are
  // escaped, arrays bracketed, functions numbered by a counter in the order
  // encodings first meet them (numbers kept in the cache, so clearing the
  // cache starts again from 1; a freed function's number is never reused
  // while the cache lives), classes named.
  static std::string Key(const rt::Value& value);

  // Every effect forgotten (tests).
  static void Reset();
};
