#pragma once
// A bitmap with generators of procedural textures (clouds, sky) and the
// small filters they are made of. Colours are 0xAARRGGBB.
//
// A coloured layer is a picture filled with its colour whose alpha comes from
// a noise channel; it is added at an opacity of the colour's 32-bit value
// over 0xFFFFFFFF, which is within 1/256 of its own alpha.
#include <cstdint>
#include <memory>

#include "runtime/core/Value.h"
#include "runtime/display/BitmapData.h"

class OBitmapData {
 public:
  OBitmapData(int width, int height, uint32_t fill);

  const std::shared_ptr<rt::BitmapData>& data() const { return iData; }
  int width() const { return iData->width(); }
  int height() const { return iData->height(); }

  // Data array: seed, stitch, base x, base y, octaves, sky colour, cloud
  // colour, star colour, night flag. Opaque black first, then the sky.
  static std::unique_ptr<OBitmapData> GenerateSky(int width, int height, const rt::Array& data);
  void AddSky(const rt::Array& data, double opacity);

  // Draws `layer` over this picture, its alpha multiplied by `opacity`.
  void AddLayer(const rt::BitmapData& layer, double opacity);
  // On the chosen channels (rt::BitmapChannel bits): above `base` becomes 255, the rest 0.
  void Normalize(int base, unsigned channels);
  // Each colour channel becomes the mean of its eight neighbours; alpha kept, edges repeated.
  void Soften();
  // Each colour channel becomes the mean of the three; the picture turns opaque.
  void Grayscale();

  // Fractal noise in the red channel: `octaves` layers of smooth gradient
  // noise, the first with cells of base x by base y pixels.
  void PerlinNoise(double baseX, double baseY, int octaves, int seed, bool stitch);
  // One random value 0..255 a pixel in the red channel.
  void GrainNoise(int seed);

 private:
  std::shared_ptr<rt::BitmapData> iData;
};
