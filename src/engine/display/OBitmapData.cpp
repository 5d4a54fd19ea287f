/*
 * Builds procedural textures from seeded noise: the noise is thresholded, blurred or edge-detected
 * and then used as the alpha of flat colours laid over one another. A generator makes a new bitmap
 * and hands the data array to its Add operation, which composes a texture apart and paints it onto
 * the present picture in one step. PerlinNoise or GrainNoise writes the red channel, Normalize,
 * Soften and DetectEdges reshape it in place, and Layer moves it to alpha. Because the filters
 * overwrite their picture, noise that is needed again is cloned first.
 */
#include "engine/display/OBitmapData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

// A size of zero or less becomes 1, so the loops and the edge clamp in Convolve have at least one
// pixel to work on.
int Side(int v) { return std::max(1, v); }

// The opacity at which a layer of `colour` is added.
double Opacity(uint32_t colour) { return colour / 4294967295.0; }

// `colour` everywhere, with the red channel of `alpha` as its alpha.
std::shared_ptr<rt::BitmapData> Layer(uint32_t colour, const OBitmapData& alpha) {
  // The colour's own alpha is dropped because the noise takes that channel; it still counts
  // through Opacity. For 0x80FFFFFF the layer is filled with 0xFFFFFFFF and added at about 0.504.
  auto layer = rt::BitmapData::create(alpha.width(), alpha.height(), true, colour | 0xFF000000u);
  layer->copyChannel(*alpha.data(), alpha.data()->rect(), 0, 0, rt::BitmapChannel::Red, rt::BitmapChannel::Alpha);
  return layer;
}

// The first five elements of the data arrays of the noise textures.
struct NoiseArgs {
  // AddBagels does without this type, since its array has another layout from element 1 on.
  explicit NoiseArgs(const rt::Array& data)
      : seed(data->get(0).toInt()),
        stitch(data->get(1).toBool()),
        baseX(data->get(2).toNumber()),
        baseY(data->get(3).toNumber()),
        octaves(data->get(4).toInt()) {}
  int seed;
  bool stitch;
  double baseX, baseY;
  int octaves;
};

// The value passes through a double, which holds a 32-bit colour exactly, also one above the range
// of int such as 0xFF000000.
uint32_t ColourAt(const rt::Array& data, size_t i) { return static_cast<uint32_t>(data->get(i).toNumber()); }

constexpr unsigned kRed = static_cast<unsigned>(rt::BitmapChannel::Red);

// Gradient noise over a lattice shuffled by the seed.
class Gradients {
 public:
  // The table is a permutation of 0..255 written twice. A lookup adds a table value, a cell
  // coordinate and 1, at most 255 + 255 + 1 = 511, so the second copy spares a wrap in at().
  explicit Gradients(int seed) {
    std::iota(perm_.begin(), perm_.begin() + 256, 0);
    // A negative seed wraps to a large unsigned one. The standard does not fix how shuffle draws
    // from the engine, so another standard library may give other noise for the same seed.
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::shuffle(perm_.begin(), perm_.begin() + 256, random);
    std::copy(perm_.begin(), perm_.begin() + 256, perm_.begin() + 256);
  }
  // About -1..1.
  double at(double x, double y) const {
    // The mask repeats the lattice after 256 cells and also works below zero: a floor of -1 gives
    // 255.
    const int xi = static_cast<int>(std::floor(x)) & 255, yi = static_cast<int>(std::floor(y)) & 255;
    const double xf = x - std::floor(x), yf = y - std::floor(y);
    // Runs from 0 to 1 with flat ends, so that neighbouring cells join without a crease; halfway
    // it gives 0.125 * (0.5 * (3 - 15) + 10) = 0.5.
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    // The low three bits of the hash pick one of eight slopes. At the corner itself the offsets
    // are 0, so the noise is 0 at whole coordinates.
    auto grad = [](int h, double dx, double dy) {
      switch (h & 7) {
        case 0: return dx + dy;
        case 1: return dx - dy;
        case 2: return -dx + dy;
        case 3: return -dx - dy;
        case 4: return dx;
        case 5: return -dx;
        case 6: return dy;
        default: return -dy;
      }
    };
    // Hashes of the cell's four corners, the first letter for x and the second for y; b is the far
    // side, whose offset below is therefore less by 1.
    const int aa = perm_[perm_[xi] + yi], ab = perm_[perm_[xi] + yi + 1];
    const int ba = perm_[perm_[xi + 1] + yi], bb = perm_[perm_[xi + 1] + yi + 1];
    const double u = fade(xf), v = fade(yf);
    const double x1 = std::lerp(grad(aa, xf, yf), grad(ba, xf - 1, yf), u);
    const double x2 = std::lerp(grad(ab, xf, yf - 1), grad(bb, xf - 1, yf - 1), u);
    return std::lerp(x1, x2, v);
  }

 private:
  std::array<int, 512> perm_{};
};

}  // namespace

OBitmapData::OBitmapData(int width, int height, uint32_t fill)
    : iData(rt::BitmapData::create(Side(width), Side(height), true, fill)) {}

OBitmapData::OBitmapData(std::shared_ptr<rt::BitmapData> data) : iData(std::move(data)) {}

// Copying an OBitmapData copies just the shared pointer, and both would then edit one picture; a
// filter that must spare its source starts from a clone instead.
OBitmapData OBitmapData::Clone() const { return OBitmapData(iData->clone()); }

void OBitmapData::AddLayer(const rt::BitmapData& layer, double opacity) { iData->paint(layer, 0, 0, opacity); }

// The comparison is strict: base 254 keeps 255 alone, base 0 lights whatever is above 0. With base
// 127 on red, 0xFF804020 becomes 0xFFFF4020, as 0x80 is 128.
void OBitmapData::Normalize(int base, unsigned channels) {
  static constexpr struct {
    rt::BitmapChannel channel;
    int shift;
  } kChannels[] = {{rt::BitmapChannel::Alpha, 24},
                   {rt::BitmapChannel::Red, 16},
                   {rt::BitmapChannel::Green, 8},
                   {rt::BitmapChannel::Blue, 0}};
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      uint32_t p = iData->getPixel32(x, y);
      for (const auto& c : kChannels) {
        if (!(channels & static_cast<unsigned>(c.channel))) continue;
        const int v = static_cast<int>((p >> c.shift) & 0xFF);
        p = (p & ~(0xFFu << c.shift)) | (v > base ? 0xFFu << c.shift : 0u);
      }
      iData->setPixel32(x, y, p);
    }
}

// The weights add up to the divisor, 8 * 5 = 40, so flat areas stay. The pixel itself has weight
// 0: a lone 255 turns to 0 and its eight neighbours to 255 * 5 / 40 = 31.
void OBitmapData::Soften() {
  static constexpr int kKernel[9] = {5, 5, 5, 5, 0, 5, 5, 5, 5};
  Convolve(kKernel, 40);
}

// The weights sum to 20 - 4 = 16. A pixel of 100 with one side neighbour of 60 and three of 100
// becomes (2000 - 360) / 16 = 102.
void OBitmapData::Sharpen() {
  static constexpr int kKernel[9] = {0, -1, 0, -1, 20, -1, 0, -1, 0};
  Convolve(kKernel, 16);
}

// The weights of a kernel sum to 0, so flat areas turn black. Direction 4 on a row of 100 above a
// row of 104 gives 30 * (312 - 300) / 3 = 120; a step the other way gives a negative sum, which
// Convolve cuts to 0.
void OBitmapData::DetectEdges(int direction) {
  constexpr int w = 30;
  static constexpr int kKernels[8][9] = {
      {w, w, w, -w, -w, -w, 0, 0, 0}, {-w, w, w, 0, -w, w, 0, 0, -w}, {0, -w, w, 0, -w, w, 0, -w, w},
      {0, 0, -w, 0, -w, w, -w, w, w}, {0, 0, 0, -w, -w, -w, w, w, w}, {-w, 0, 0, w, -w, 0, w, w, -w},
      {w, -w, 0, w, -w, 0, w, -w, 0}, {w, w, -w, w, -w, 0, -w, 0, 0},
  };
  if (direction < 0 || direction > 7) return;
  Convolve(kKernels[direction], 3);
}

void OBitmapData::Convolve(const int (&kernel)[9], int divisor) {
  const int w = width(), h = height();
  // Reads come from a copy, since the picture is overwritten as the loop goes and later pixels
  // still need their neighbours' old values.
  std::vector<uint32_t> src(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) src[static_cast<size_t>(y) * w + x] = iData->getPixel32(x, y);
  auto at = [&](int x, int y) {
    return src[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t out = at(x, y) & 0xFF000000u;
      for (int shift : {16, 8, 0}) {
        int sum = 0;
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c)
            if (const int k = kernel[r * 3 + c])
              sum += k * static_cast<int>((at(x + c - 1, y + r - 1) >> shift) & 0xFF);
        // Cut before the shift, as a negative result would spill set bits into the channels above.
        // The divisor must be positive; fractions are dropped.
        out |= static_cast<uint32_t>(std::clamp(sum, 0, 255 * divisor) / divisor) << shift;
      }
      iData->setPixel32(x, y, out);
    }
}

// Loops over this picture's size, so the other one has to match it; Lines passes two clones of one
// noise.
void OBitmapData::AddChannels(const OBitmapData& other) {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const uint32_t a = iData->getPixel32(x, y), b = other.iData->getPixel32(x, y);
      uint32_t out = a & 0xFF000000u;
      // The cut also stops a carry into the next channel: 200 + 100 gives 255.
      for (int shift : {16, 8, 0}) out |= std::min(((a >> shift) & 0xFFu) + ((b >> shift) & 0xFFu), 255u) << shift;
      iData->setPixel32(x, y, out);
    }
}

void OBitmapData::Grayscale() {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const uint32_t p = iData->getPixel32(x, y);
      const uint32_t g = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
      iData->setPixel32(x, y, 0xFF000000u | g << 16 | g << 8 | g);
    }
}

void OBitmapData::PerlinNoise(double baseX, double baseY, int octaves, int seed, bool stitch) {
  const Gradients noise(seed);
  // A base of zero or less counts as 1, which avoids a division by zero. With both bases at 1 the
  // samples fall on lattice points, where the noise is 0, and the channel is a flat 127.
  const double bx = baseX > 0 ? baseX : 1, by = baseY > 0 ? baseY : 1;
  const int n = std::clamp(octaves, 1, 16);
  // Stitching is asked for by no texture of the game; tiles are not made seamless.
  (void)stitch;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      double sum = 0, amplitude = 1, total = 0, frequency = 1;
      for (int o = 0; o < n; ++o) {
        // Octave o has cells of base / 2^o pixels and half the weight of the one before. Dividing
        // by the total weight, 1.75 for three octaves, brings the sum back to the range of one.
        sum += noise.at(x * frequency / bx, y * frequency / by) * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
      }
      // Maps -1 to 0, 0 to 127 and 1 to 255.
      const int v = std::clamp(static_cast<int>((sum / total * 0.5 + 0.5) * 255), 0, 255);
      const uint32_t p = iData->getPixel32(x, y);
      iData->setPixel32(x, y, (p & 0xFF00FFFFu) | static_cast<uint32_t>(v) << 16);
    }
}

// Draws once a pixel, row by row, so the same seed and width put the same value in the same place.
// AddBagels counts on that for its two sets of blobs.
void OBitmapData::GrainNoise(int seed) {
  std::mt19937 random(static_cast<uint32_t>(seed));
  std::uniform_int_distribution<int> value(0, 255);
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const uint32_t p = iData->getPixel32(x, y);
      iData->setPixel32(x, y, (p & 0xFF00FFFFu) | static_cast<uint32_t>(value(random)) << 16);
    }
}

std::unique_ptr<OBitmapData> OBitmapData::GenerateSky(int width, int height, const rt::Array& data) {
  auto sky = std::make_unique<OBitmapData>(width, height, 0xFF000000u);
  sky->AddSky(data, 1);
  return sky;
}

void OBitmapData::AddSky(const rt::Array& data, double opacity) {
  const int seed = data->get(0).toInt();
  const bool stitch = data->get(1).toBool();
  const double baseX = data->get(2).toNumber(), baseY = data->get(3).toNumber();
  const int octaves = data->get(4).toInt();
  const auto colour = [&](size_t i) { return static_cast<uint32_t>(data->get(i).toNumber()); };
  const uint32_t skyColour = colour(5), cloudColour = colour(6), starColour = colour(7);
  const bool night = data->get(8).toBool();

  OBitmapData texture(width(), height(), skyColour);
  OBitmapData stars(width(), height(), 0xFF000000u);
  stars.GrainNoise(seed);
  // Keeps the pixels of value 255, about one in 256, as stars.
  stars.Normalize(254, static_cast<unsigned>(rt::BitmapChannel::Red));
  // At night a star grows and is then blurred: a lone dot ends as 255 at its place, 127 beside it
  // and 63 diagonally. By day it stays a single pixel.
  if (night) {
    stars.Soften();
    stars.Normalize(0, static_cast<unsigned>(rt::BitmapChannel::Red));
    stars.Soften();
  }
  texture.AddLayer(*Layer(starColour, stars), Opacity(starColour));
  OBitmapData clouds(width(), height(), 0xFF000000u);
  clouds.PerlinNoise(baseX, baseY, octaves, seed, stitch);
  // Laid over the stars, so the clouds veil them.
  texture.AddLayer(*Layer(cloudColour, clouds), Opacity(cloudColour));
  AddLayer(*texture.data(), opacity);
}

// --- Textures ---

namespace {

// The seed is a parameter of its own because AddPerlin shifts it from channel to channel.
OBitmapData Noise(int width, int height, const NoiseArgs& a, int seed) {
  OBitmapData noise(width, height, 0xFF000000u);
  noise.PerlinNoise(a.baseX, a.baseY, a.octaves, seed, a.stitch);
  return noise;
}

template <typename Add>
std::unique_ptr<OBitmapData> Generate(int width, int height, const rt::Array& data, Add add) {
  auto bm = std::make_unique<OBitmapData>(width, height, 0xFF000000u);
  ((*bm).*add)(data, 1);
  return bm;
}

}  // namespace

OBitmapData OBitmapData::Lines(const OBitmapData& noise) {
  OBitmapData contour = noise.Clone();
  contour.Normalize(127, kRed);
  // Cloned before contour itself is filtered, as both directions must start from the same
  // thresholded picture. Direction 7 lights steps that are brighter above left, 3 those brighter
  // below right, so the sum holds contours facing either way.
  OBitmapData lines = contour.Clone();
  lines.DetectEdges(7);
  contour.DetectEdges(3);
  lines.AddChannels(contour);
  return lines;
}

std::unique_ptr<OBitmapData> OBitmapData::GenereatePerlin(int width, int height, const rt::Array& data) {
  return Generate(width, height, data, &OBitmapData::AddPerlin);
}

void OBitmapData::AddPerlin(const rt::Array& data, double opacity) {
  const NoiseArgs a(data);
  const uint32_t colour = ColourAt(data, 5);
  const bool inAlpha = data->get(6).toBool();
  const double noiseOpacity = data->get(7).toNumber();
  // Each channel has noise of its own, red that of the seed itself.
  OBitmapData noise(width(), height(), 0xFF000000u);
  const rt::BitmapChannel channels[] = {rt::BitmapChannel::Red, rt::BitmapChannel::Green, rt::BitmapChannel::Blue,
                                        rt::BitmapChannel::Alpha};
  for (int i = 0; i < (inAlpha ? 4 : 3); ++i) {
    const OBitmapData one = Noise(width(), height(), a, a.seed + i);
    noise.iData->copyChannel(*one.iData, one.iData->rect(), 0, 0, rt::BitmapChannel::Red, channels[i]);
  }
  OBitmapData texture(width(), height(), colour);
  texture.AddLayer(*noise.iData, noiseOpacity);
  AddLayer(*texture.iData, opacity);
}

std::unique_ptr<OBitmapData> OBitmapData::GeneratePlasma(int width, int height, const rt::Array& data) {
  return Generate(width, height, data, &OBitmapData::AddPlasma);
}

void OBitmapData::AddPlasma(const rt::Array& data, double opacity) {
  const NoiseArgs a(data);
  const uint32_t base = ColourAt(data, 5), line = ColourAt(data, 6);
  const int widening = data->get(7).toInt(), softening = data->get(8).toInt();
  OBitmapData texture(width(), height(), base);
  const OBitmapData noise = Noise(width(), height(), a, a.seed);
  texture.AddLayer(*Layer(line, noise), Opacity(line));
  OBitmapData lines = Lines(noise);
  // Soften gives a pixel next to a bright one a value above 0 and Normalize lifts that to 255, so
  // the lines spread by a pixel a pass. A count of zero or less does nothing.
  for (int i = 0; i < widening; ++i) {
    lines.Soften();
    lines.Normalize(0, kRed);
  }
  for (int i = 0; i < softening; ++i) lines.Soften();
  texture.AddLayer(*Layer(line, lines), Opacity(line));
  AddLayer(*texture.iData, opacity);
}

std::unique_ptr<OBitmapData> OBitmapData::GenerateBagels(int width, int height, const rt::Array& data) {
  return Generate(width, height, data, &OBitmapData::AddBagels);
}

void OBitmapData::AddBagels(const rt::Array& data, double opacity) {
  const int seed = data->get(0).toInt();
  const uint32_t base = ColourAt(data, 2), ring = ColourAt(data, 3);
  // Dots of the grain grown by `passes` pixels and then blurred twice as far.
  auto blobs = [&](int passes) {
    OBitmapData b(width(), height(), 0xFF000000u);
    b.GrainNoise(seed);
    b.Normalize(254, kRed);
    // One pass turns a lone dot into its eight neighbours with a dark middle; a second fills the 5
    // by 5 square.
    for (int i = 0; i < passes; ++i) {
      b.Soften();
      b.Normalize(0, kRed);
    }
    for (int i = 0; i < 2 * passes; ++i) b.Soften();
    return b;
  };
  OBitmapData rings = blobs(data->get(4).toInt());
  const OBitmapData inner = blobs(data->get(5).toInt());
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const uint32_t outerValue = (rings.iData->getPixel32(x, y) >> 16) & 0xFF;
      const uint32_t innerValue = (inner.iData->getPixel32(x, y) >> 16) & 0xFF;
      // Keeps the outer blob where the inner one is dark: 255 against 255 gives 0, 255 against 0
      // stays 255, 200 against 100 gives 200 * 155 / 255 = 121. Both come from one seed, so their
      // centres agree.
      rings.iData->setPixel32(x, y, 0xFF000000u | (outerValue * (255 - innerValue) / 255) << 16);
    }
  OBitmapData texture(width(), height(), base);
  texture.AddLayer(*Layer(ring, rings), Opacity(ring));
  AddLayer(*texture.iData, opacity);
}

std::unique_ptr<OBitmapData> OBitmapData::GenerateSands(int width, int height, const rt::Array& data) {
  return Generate(width, height, data, &OBitmapData::AddSands);
}

void OBitmapData::AddSands(const rt::Array& data, double opacity) {
  const NoiseArgs a(data);
  const uint32_t base = ColourAt(data, 5), perlin = ColourAt(data, 6), grain = ColourAt(data, 7);
  OBitmapData texture(width(), height(), base);
  texture.AddLayer(*Layer(perlin, Noise(width(), height(), a, a.seed)), Opacity(perlin));
  OBitmapData grains(width(), height(), 0xFF000000u);
  // Not thresholded, so the grain colour's strength varies from pixel to pixel.
  grains.GrainNoise(a.seed);
  texture.AddLayer(*Layer(grain, grains), Opacity(grain));
  AddLayer(*texture.iData, opacity);
}

std::unique_ptr<OBitmapData> OBitmapData::GenerateMarble(int width, int height, const rt::Array& data) {
  return Generate(width, height, data, &OBitmapData::AddMarble);
}

void OBitmapData::AddMarble(const rt::Array& data, double opacity) {
  const NoiseArgs a(data);
  const uint32_t base = ColourAt(data, 5), perlin = ColourAt(data, 6), contour = ColourAt(data, 7);
  const uint32_t edgeOne = ColourAt(data, 8), edgeTwo = ColourAt(data, 9);
  OBitmapData texture(width(), height(), base);
  const OBitmapData noise = Noise(width(), height(), a, a.seed);
  texture.AddLayer(*Layer(perlin, noise), Opacity(perlin));
  texture.AddLayer(*Layer(contour, Lines(noise)), Opacity(contour));
  // Edges of the unthresholded noise, so its slopes show in shades, where Lines follows the middle
  // contour alone.
  OBitmapData veins = noise.Clone();
  veins.DetectEdges(7);
  texture.AddLayer(*Layer(edgeOne, veins), Opacity(edgeOne));
  // A fresh clone, as the first detection has overwritten the noise in veins.
  veins = noise.Clone();
  veins.DetectEdges(3);
  texture.AddLayer(*Layer(edgeTwo, veins), Opacity(edgeTwo));
  AddLayer(*texture.iData, opacity);
}

std::unique_ptr<OBitmapData> OBitmapData::GenerateGrades(int width, int height, const rt::Array& data) {
  return Generate(width, height, data, &OBitmapData::AddGrades);
}

void OBitmapData::AddGrades(const rt::Array& data, double opacity) {
  const NoiseArgs a(data);
  const int levels = data->get(5).toInt();
  const uint32_t base = ColourAt(data, 6), level = ColourAt(data, 7);
  const int softening = data->get(8).toInt();
  OBitmapData texture(width(), height(), base);
  if (levels > 0) {
    const OBitmapData noise = Noise(width(), height(), a, a.seed);
    // With 4 levels the step is 63 and the thresholds are 0, 63, 126 and 189, added at 0, 1/4, 2/4
    // and 3/4 of the colour's opacity. Noise of 100 passes the first two, noise of 200 all four.
    const int step = 255 / levels;
    for (int i = 0; i < levels; ++i) {
      OBitmapData band = noise.Clone();
      band.Normalize(i * step, kRed);
      texture.AddLayer(*Layer(level, band), i * Opacity(level) / levels);
    }
  }
  // Blurs base and bands together, whereas AddPlasma softens its lines alone.
  for (int i = 0; i < softening; ++i) texture.Soften();
  AddLayer(*texture.iData, opacity);
}
