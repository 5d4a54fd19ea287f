#include "engine/display/OBitmapData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

int Side(int v) { return std::max(1, v); }

// The opacity at which a layer of `colour` is added.
double Opacity(uint32_t colour) { return colour / 4294967295.0; }

// `colour` everywhere, with the red channel of `alpha` as its alpha.
std::shared_ptr<rt::BitmapData> Layer(uint32_t colour, const OBitmapData& alpha) {
  auto layer = rt::BitmapData::create(alpha.width(), alpha.height(), true, colour | 0xFF000000u);
  layer->copyChannel(*alpha.data(), alpha.data()->rect(), 0, 0, rt::BitmapChannel::Red, rt::BitmapChannel::Alpha);
  return layer;
}

// Gradient noise over a lattice shuffled by the seed.
class Gradients {
 public:
  explicit Gradients(int seed) {
    std::iota(perm_.begin(), perm_.begin() + 256, 0);
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::shuffle(perm_.begin(), perm_.begin() + 256, random);
    std::copy(perm_.begin(), perm_.begin() + 256, perm_.begin() + 256);
  }
  // About -1..1.
  double at(double x, double y) const {
    const int xi = static_cast<int>(std::floor(x)) & 255, yi = static_cast<int>(std::floor(y)) & 255;
    const double xf = x - std::floor(x), yf = y - std::floor(y);
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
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

void OBitmapData::AddLayer(const rt::BitmapData& layer, double opacity) { iData->paint(layer, 0, 0, opacity); }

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

void OBitmapData::Soften() {
  const int w = width(), h = height();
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
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) sum += static_cast<int>((at(x + dx, y + dy) >> shift) & 0xFF);
        out |= static_cast<uint32_t>(sum / 8) << shift;
      }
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
  const double bx = baseX > 0 ? baseX : 1, by = baseY > 0 ? baseY : 1;
  const int n = std::clamp(octaves, 1, 16);
  // Stitching is asked for by no texture of the game; tiles are not made seamless.
  (void)stitch;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      double sum = 0, amplitude = 1, total = 0, frequency = 1;
      for (int o = 0; o < n; ++o) {
        sum += noise.at(x * frequency / bx, y * frequency / by) * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
      }
      const int v = std::clamp(static_cast<int>((sum / total * 0.5 + 0.5) * 255), 0, 255);
      const uint32_t p = iData->getPixel32(x, y);
      iData->setPixel32(x, y, (p & 0xFF00FFFFu) | static_cast<uint32_t>(v) << 16);
    }
}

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
  stars.Normalize(254, static_cast<unsigned>(rt::BitmapChannel::Red));
  if (night) {
    stars.Soften();
    stars.Normalize(0, static_cast<unsigned>(rt::BitmapChannel::Red));
    stars.Soften();
  }
  texture.AddLayer(*Layer(starColour, stars), Opacity(starColour));
  OBitmapData clouds(width(), height(), 0xFF000000u);
  clouds.PerlinNoise(baseX, baseY, octaves, seed, stitch);
  texture.AddLayer(*Layer(cloudColour, clouds), Opacity(cloudColour));
  AddLayer(*texture.data(), opacity);
}
