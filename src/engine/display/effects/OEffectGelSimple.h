#pragma once
// The gel look of every text and frame of the game, registered as "GEL": the
// black shape rasterised at the device scale, filled with one colour, a thin
// dark inner glow, a soft outer glow of the same hue and, when the preset
// asks for one, a drop shadow, all inside a transparent margin.
//
// Colour records: iCH hue (degrees), iCS and iCB saturation and brightness of
// the fill (the shadow takes half the brightness), iSS and iSB saturation and
// brightness of the outer glow (the inner glow takes half the brightness).
// A colour that is not registered is read as a hue ("45") or as "h,s,b".
// Presets: iBorder margin and iF0SD shadow distance in logical units (0: no
// shadow), iAngle shadow direction in degrees (90 straight down).
#include <cstdint>
#include <memory>

#include "engine/display/effects/OEffect.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"

class OEffectGelSimple : public OEffect {
 public:
  // An unknown preset, or a colour text that reads as neither a hue nor an
  // "h,s,b" list, leaves the settings of the previous rendering in place.
  void Init(const std::string& color, const std::string& preset, double presetScale = 1) override;
  // Null while no Init has ever made settings.
  std::shared_ptr<OBM> Apply(const rt::Value& spriteRow, double shapeScale = 1, double x = 0, double y = 0) override;

  // The colour record that a hue text stands for: saturation blended between
  // the values of its 30-degree sectors, full brightness, dark glows.
  static rt::Record HueColor(double hue);

  // Current settings.
  uint32_t iColor = 0;   // fill, 0xRRGGBB
  int iBorder = 0;       // margin in whole pixels
  rt::GlowFilter iF1G0;  // inner glow
  rt::GlowFilter iF1G1;  // outer glow
  rt::DropShadowFilter iF0S;
  bool iReady = false;  // whether any Init has made settings
};
