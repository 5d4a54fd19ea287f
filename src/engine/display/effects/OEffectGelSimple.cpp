/*
 * Renders a shape as one-coloured gel with glows and an optional shadow. Init resolves the preset
 * and the colour into filter settings; Apply rasterises the sprite row through OBM::Make,
 * recolours a copy, filters it and pastes it into a framed bitmap. The settings live in the
 * object, so Apply uses those of the last Init that succeeded.
 */
#include "engine/display/effects/OEffectGelSimple.h"

#include <cmath>

#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "runtime/display/ColorTransform.h"

namespace {

// Saturation of a hue's 30-degree sector, in percent.
constexpr double kSectorSaturation[12] = {50, 50, 60, 60, 50, 50, 40, 40, 30, 30, 40, 40};

// The record must not be null; Init checks both of its records before reading fields.
double Field(const rt::Record& r, const char* name) { return r->get(name).toNumber(); }

// A colour text that is not a registered name; null when it reads as no colour.
rt::Record ReadColor(const std::string& text) {
  if (text.find(',') == std::string::npos) {
    const double hue = rt::stringToNumber(text);
    if (!std::isfinite(hue)) return nullptr;
    return OEffectGelSimple::HueColor(hue);
  }
  double hsb[3];
  size_t start = 0;
  // For "10,0.5,1" start moves from 0 to 3 to 7. Fewer than three parts or a part that is not
  // finite gives null; text after a third comma is ignored.
  for (int i = 0; i < 3; ++i) {
    const size_t comma = text.find(',', start);
    if (comma == std::string::npos && i < 2) return nullptr;
    hsb[i] = rt::stringToNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!std::isfinite(hsb[i])) return nullptr;
    start = comma == std::string::npos ? text.size() : comma + 1;
  }
  return rt::makeRecord({{"iCH", hsb[0]}, {"iCS", hsb[1]}, {"iCB", hsb[2]}, {"iSS", 1}, {"iSB", 0.3}});
}

}  // namespace

rt::Record OEffectGelSimple::HueColor(double hue) {
  // A negative hue turns the other way round the circle, so the sector is
  // always one of the twelve.
  double h = std::fmod(hue, 360.0);
  if (h < 0) h += 360.0;
  // Adding 360 to a tiny negative hue can round to exactly 360, which would give sector 12, past
  // the table's end.
  if (h >= 360.0) h = 0;
  const int k = static_cast<int>(std::floor(h / 30));
  const int next = (k + 1) % 12;
  // Hue 45 lies halfway through sector 1, so its saturation is 50 + (60 - 50) * 0.5 = 55 percent,
  // stored as 0.55.
  const double saturation = (kSectorSaturation[k] + (kSectorSaturation[next] - kSectorSaturation[k]) * (h / 30 - k)) /
                            100;
  return rt::makeRecord({{"iCH", h}, {"iCS", saturation}, {"iCB", 1}, {"iSS", 1}, {"iSB", 0.3}});
}

void OEffectGelSimple::Init(const std::string& color, const std::string& preset, double presetScale) {
  const rt::Record p = Filter(preset);
  if (!p) return;
  const double s = OGlobal::Scale() * presetScale;
  rt::Record c = Color(color);
  if (!c) c = ReadColor(color);
  if (!c) return;
  const double ch = Field(c, "iCH"), cs = Field(c, "iCS"), cb = Field(c, "iCB");
  const double ss = Field(c, "iSS"), sb = Field(c, "iSB");

  iF0S = rt::DropShadowFilter(Field(p, "iF0SD") * s, Field(p, "iAngle"), ODisplay::HSBToRGB(ch, cs, cb * 0.5), 0.5, 2,
                              2, 1, 2, false, false, false);
  iF1G0 = rt::GlowFilter(ODisplay::HSBToRGB(ch, ss, sb * 0.5), 0.7, 0.8, 0.8, 2, 3, true, false);
  iF1G1 = rt::GlowFilter(ODisplay::HSBToRGB(ch, ss, sb), 0.7, 4 * s, 4 * s, 2, 3, false, false);
  iColor = ODisplay::HSBToRGB(ch, cs, cb);
  // Rounded up to whole pixels: a margin of 8 at s = 1.1 is 8.8 and becomes 9. A negative or
  // non-finite value gives 0, and the cap keeps the conversion to int in range.
  const double border = std::ceil(Field(p, "iBorder") * s);
  iBorder = std::isfinite(border) && border > 0 ? static_cast<int>(std::min(border, 4096.0)) : 0;
  iReady = true;
}

std::shared_ptr<OBM> OEffectGelSimple::Apply(const rt::Value& spriteRow, double shapeScale, double x, double y) {
  if (!iReady) return nullptr;
  std::shared_ptr<OBM> r = OBM::Make(LayoutRow::Write(OBM::MakeRow{{}, spriteRow, shapeScale, x, y, 0}));

  // The shape in the fill colour, keeping its own alpha.
  auto painted = r->iBM->clone();
  rt::ColorTransform fill;
  fill.color(iColor);
  painted->colorTransform(painted->rect(), fill);

  rt::FilterList filters{iF1G0.clone(), iF1G1.clone()};
  // A preset distance of 0 leaves the shadow filter out altogether.
  if (iF0S.distance > 0) filters.push_back(iF0S.clone());
  rt::FilterExtent grown;
  std::shared_ptr<rt::BitmapData> filtered = rt::applyFilters(filters, *painted, &grown);

  // The margin frames the picture; what the filters spread beyond it is cut off.
  const int m = iBorder;
  auto out = OBM::NewBitmap(r->iBM->width() + 2 * m, r->iBM->height() + 2 * m);
  // The filtered picture is larger by grown. With a margin of 8 and a growth of 12 it is pasted at
  // -4, which cuts 4 pixels; with a growth of 5 it starts at 3.
  out->copyPixels(*filtered, filtered->rect(), m - grown.left, m - grown.top);
  // Moving the origin back by the margin keeps the shape itself where it was; iWidth and iHeight
  // are passed on without the margin.
  return std::make_shared<OBM>(out, r->iX - m, r->iY - m, r->iWidth, r->iHeight);
}
