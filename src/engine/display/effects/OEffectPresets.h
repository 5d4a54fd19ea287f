#pragma once
// The game's rendering effects with their named colours and presets: the gel
// effect "GEL" (25 colours, 14 presets) and the sky effect "PL" (16 colours
// and the preset "cell"). Registered once, before the first factory renders;
// the layout-factory class GL runs it on its first use.
class OEffectPresets {
 public:
  // Registers everything the first time; later calls do nothing.
  static void Register();
  static bool iRegistered();
  // Forgets that it ran (tests; the effects themselves stay registered).
  static void Reset();
};
