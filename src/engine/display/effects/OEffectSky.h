#pragma once
// The sky effect "PL": the shape filled with a generated sky of clouds and
// stars, new clouds at every rendering. The preset is not read.
//
// Colour records: iBaseX, iBaseY, iNumOctaves (cloud noise), iSkyH/S/B,
// iCloudS/B/A (clouds in the sky's hue), iStarH/S/B/A, iNight (larger,
// softer stars). A colour text that is not registered turns the "default"
// sky to that hue.
#include <cstdint>

#include "engine/display/effects/OEffect.h"

class OEffectSky : public OEffect {
 public:
  OEffectSky();
  void Init(const std::string& color, const std::string& preset, double presetScale = 1) override;
  std::shared_ptr<OBM> Apply(const rt::Value& spriteRow, double shapeScale = 1, double x = 0, double y = 0) override;

  int iBaseX = 64;
  int iBaseY = 64;
  int iNumOctaves = 8;
  uint32_t iSkyColor = 0;
  uint32_t iCloudColor = 0;
  uint32_t iStarColor = 0;
  bool iNight = false;
};
