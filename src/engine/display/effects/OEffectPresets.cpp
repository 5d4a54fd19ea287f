/*
 * Fills the effect registry with "GEL" and "PL" and their named records. For each effect Register
 * stores the object first and its colours and presets afterwards, because OEffects drops a record
 * whose effect it cannot find. The records are built from the constant tables below, and a flag
 * makes repeated calls do nothing.
 */
#include "engine/display/effects/OEffectPresets.h"

#include <memory>
#include <string_view>

#include "engine/display/effects/OEffectGelSimple.h"
#include "engine/display/effects/OEffectSky.h"
#include "engine/display/effects/OEffects.h"

namespace {

// Reset clears only this flag, so the next Register replaces the effects under both names with new
// objects and loses their current settings.
bool registered = false;

// The hue ch is in degrees, the other values are fractions from 0 to 1, in the order in which
// ColourRecord writes them.
struct Colour {
  const char* name;
  double ch, cs, cb, ss, sb;
};

// Every record also carries a shadow hue that nothing reads; it follows the main hue.
constexpr Colour kColours[] = {
    {"red", 0, 0.5, 0.99, 0.9, 0.6},
    {"red1", 30, 0.5, 0.99, 0.9, 0.6},
    {"yellow", 60, 0.6, 0.99, 0.9, 0.6},
    {"yellow1", 90, 0.6, 0.99, 0.9, 0.6},
    {"green", 120, 0.5, 0.99, 0.9, 0.6},
    {"green1", 150, 0.5, 0.99, 0.9, 0.6},
    {"aqua", 180, 0.4, 0.99, 0.9, 0.6},
    {"aqua1", 210, 0.4, 0.99, 0.9, 0.6},
    {"blue", 240, 0.3, 0.99, 0.9, 0.6},
    {"blue1", 270, 0.3, 0.99, 0.9, 0.6},
    {"magenta", 300, 0.4, 0.99, 0.9, 0.6},
    {"magenta1", 330, 0.4, 0.99, 0.9, 0.6},
    {"white", 0, 0, 0.97, 0, 0.7},
    {"color0", 45, 0.1, 0.97, 0.6, 0.6},
    {"color1", 45, 0.1, 0.97, 0.6, 0.6},
    {"color2", 45, 0.1, 0.97, 0.6, 0.6},
    {"color3", 45, 0.1, 0.97, 0.6, 0.6},
    {"rcolor0", 45, 0.6, 0.99, 0.9, 0.6},
    {"rcolor1", 45, 0.6, 0.99, 0.9, 0.6},
    {"rcolor2", 45, 0.6, 0.99, 0.9, 0.6},
    {"rcolor3", 45, 0.6, 0.99, 0.9, 0.6},
    {"dcolor0", 45, 0.6, 0.89, 0.9, 0.5},
    {"dcolor1", 45, 0.6, 0.89, 0.9, 0.5},
    {"dcolor2", 45, 0.6, 0.89, 0.9, 0.5},
    {"dcolor3", 45, 0.6, 0.89, 0.9, 0.5},
    // The yellow letters with a near-black edge, for texts over the light
    // walls and the wood, where the plain yellow's olive glow fades.
    {"yellowOnLight", 60, 0.6, 0.99, 1, 0.18},
};

// Border and shadow distance are in logical units: "text 20" at a scale of 2 and a preset scale of
// 1 gets a margin of 16 pixels and a shadow 6 pixels down.
struct Preset {
  const char* name;
  double border, angle, shadow;
};

// The names ending in "ns" have shadow 0, for which OEffectGelSimple adds no shadow filter.
// "bpanel ns" also differs from "bpanel" in its margin, 8 instead of 24.
constexpr Preset kPresets[] = {
    {"bpanel", 24, 90, 16},   {"text 20", 8, 90, 3},   {"text 30", 8, 90, 3},  {"text 40", 8, 90, 4},
    {"text 50", 12, 90, 5},   {"text 60", 14, 90, 6},  {"text 70", 14, 90, 6}, {"text 80", 15, 90, 7},
    {"text 90", 16, 90, 8},   {"spanel", 16, 90, 8},   {"border", 8, 60, 3},   {"bpanel ns", 8, 90, 0},
    {"spanel ns", 16, 90, 0}, {"border ns", 8, 60, 0},
};

// Each name here must also stand in kColours, since Register dereferences what FindColour returns.
constexpr const char* kSkyColours[] = {"red",  "red1",  "yellow",  "yellow1",  "green", "green1", "aqua",    "aqua1",
                                       "blue", "blue1", "magenta", "magenta1", "white", "color0", "rcolor0", "dcolor0"};

rt::Record ColourRecord(const Colour& c) {
  return rt::makeRecord({{"iCH", c.ch}, {"iCS", c.cs}, {"iCB", c.cb}, {"iSS", c.ss}, {"iSB", c.sb}, {"iSH", c.ch}});
}

rt::Record PresetRecord(const Preset& p) {
  return rt::makeRecord({{"iBorder", p.border}, {"iAngle", p.angle}, {"iF0SD", p.shadow}});
}

// Compares the characters through string_view; comparing the pointers would not work, as equal
// literals may lie at different addresses.
const Colour* FindColour(const char* name) {
  for (const Colour& c : kColours)
    if (std::string_view(c.name) == name) return &c;
  return nullptr;
}

}  // namespace

void OEffectPresets::Register() {
  if (registered) return;
  registered = true;
  OEffects::RegisterEffect("GEL", std::make_shared<OEffectGelSimple>());
  for (const Colour& c : kColours) OEffects::RegisterColor("GEL", c.name, ColourRecord(c));
  for (const Preset& p : kPresets) OEffects::RegisterFilter("GEL", p.name, PresetRecord(p));

  OEffects::RegisterEffect("PL", std::make_shared<OEffectSky>());
  // These records hold only the gel's fields, so OEffectSky::Init takes its settings for them, the
  // hue included, from its default sky.
  for (const char* name : kSkyColours) OEffects::RegisterColor("PL", name, ColourRecord(*FindColour(name)));
  // The sky's only preset carries the values of "text 60".
  for (const Preset& p : kPresets)
    if (std::string_view(p.name) == "text 60") OEffects::RegisterFilter("PL", "cell", PresetRecord(p));
}

bool OEffectPresets::iRegistered() { return registered; }
void OEffectPresets::Reset() { registered = false; }
