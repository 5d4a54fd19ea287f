#pragma once
// A bitmap with generators of procedural textures (clouds, sky, plasma,
// rings, sand, marble, contour bands) and the small filters they are made
// of. Colours are 0xAARRGGBB.
//
// Each generator makes an opaque black bitmap of the given size and runs its
// Add operation on it at opacity 1; an Add operation builds its texture
// apart and adds it over the present picture at the opacity given.
//
// A coloured layer is a picture filled with its colour whose alpha comes from
// a noise channel; it is added at an opacity of the colour's 32-bit value
// over 0xFFFFFFFF, which is within 1/256 of its own alpha. Noise is written
// into the red channel and the filters work on red, green and blue, keeping
// alpha; data arrays truncate their seed to an integer.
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

  // Data array: seed, stitch, base x, base y, octaves, colour, noise in alpha
  // too (flag), noise opacity. Noise of its own on red, green and blue (and
  // alpha with the flag) drawn over the colour at the noise opacity.
  static std::unique_ptr<OBitmapData> GenereatePerlin(int width, int height, const rt::Array& data);
  void AddPerlin(const rt::Array& data, double opacity);
  // Data array: seed, stitch, base x, base y, octaves, sky colour, cloud
  // colour, star colour, night flag.
  static std::unique_ptr<OBitmapData> GenerateSky(int width, int height, const rt::Array& data);
  void AddSky(const rt::Array& data, double opacity);
  // Data array: seed, stitch, base x, base y, octaves, base colour, line
  // colour, widening passes, softening passes. Clouds of the line colour and
  // lines along the noise's middle contour.
  static std::unique_ptr<OBitmapData> GeneratePlasma(int width, int height, const rt::Array& data);
  void AddPlasma(const rt::Array& data, double opacity);
  // Data array: seed, (not read), base colour, ring colour, passes of the
  // outer blobs, passes of the inner blobs. Rings round scattered dots where
  // the outer blobs are larger than the inner ones.
  static std::unique_ptr<OBitmapData> GenerateBagels(int width, int height, const rt::Array& data);
  void AddBagels(const rt::Array& data, double opacity);
  // Data array: seed, stitch, base x, base y, octaves, base colour, Perlin
  // colour, grain colour.
  static std::unique_ptr<OBitmapData> GenerateSands(int width, int height, const rt::Array& data);
  void AddSands(const rt::Array& data, double opacity);
  // Data array: seed, stitch, base x, base y, octaves, base colour, Perlin
  // colour, thresholded-edge colour, edge colour one, edge colour two.
  static std::unique_ptr<OBitmapData> GenerateMarble(int width, int height, const rt::Array& data);
  void AddMarble(const rt::Array& data, double opacity);
  // Data array: seed, stitch, base x, base y, octaves, number of levels n,
  // base colour, level colour, softening passes. Bands of the level colour,
  // the higher the noise the denser; no levels when n is below 1.
  static std::unique_ptr<OBitmapData> GenerateGrades(int width, int height, const rt::Array& data);
  void AddGrades(const rt::Array& data, double opacity);

  // Draws `layer` over this picture, its alpha multiplied by `opacity`.
  void AddLayer(const rt::BitmapData& layer, double opacity);
  // On the chosen channels (rt::BitmapChannel bits): above `base` becomes 255, the rest 0.
  void Normalize(int base, unsigned channels);
  // Each colour channel becomes the mean of its eight neighbours; alpha kept, edges repeated.
  void Soften();
  // 20 times the pixel less its four side neighbours, over 16: flat areas
  // stay, steps are pushed apart. Alpha kept, edges repeated.
  void Sharpen();
  // Lights the side of a step in brightness that the direction names, 0 to
  // 7 (0: a brighter row above, then on round by eighths: 2 a brighter
  // column to the right, 4 a brighter row below, 6 a brighter column to the
  // left); each entry of the kernel weighs 30 over 3. Alpha kept, edges
  // repeated. Another direction leaves the picture as it is.
  void DetectEdges(int direction);
  // Each colour channel becomes the mean of the three; the picture turns opaque.
  void Grayscale();

  // Fractal noise in the red channel: `octaves` layers of smooth gradient
  // noise, the first with cells of base x by base y pixels.
  void PerlinNoise(double baseX, double baseY, int octaves, int seed, bool stitch);
  // One random value 0..255 a pixel in the red channel.
  void GrainNoise(int seed);

 private:
  explicit OBitmapData(std::shared_ptr<rt::BitmapData> data);
  OBitmapData Clone() const;
  // A 3 by 3 kernel, rows from the top, on red, green and blue, each result
  // cut to 0..255; alpha kept, edges repeated.
  void Convolve(const int (&kernel)[9], int divisor);
  // The noise's middle contour: thresholded at 127, edge-detected toward
  // directions 7 and 3, the two added.
  static OBitmapData Lines(const OBitmapData& noise);
  // Adds `other`'s red, green and blue to this picture's, cut at 255.
  void AddChannels(const OBitmapData& other);

  std::shared_ptr<rt::BitmapData> iData;
};
