/*
 * Fills a shape with a generated sky. The constructor registers a default record and runs Init
 * with it, so there are settings before the first Apply. Init merges the chosen colour record with
 * the default into the fields; Apply rasterises the row, generates a sky of the same size and lays
 * it over the shape through the shape's alpha.
 */
#include "engine/display/effects/OEffectSky.h"

#include <random>

#include "engine/display/OBitmapData.h"
#include "engine/display/ODisplay.h"

namespace {

rt::Record DefaultSky() {
  return rt::makeRecord({{"iBaseX", 64},
                         {"iBaseY", 64},
                         {"iNumOctaves", 8},
                         {"iSkyH", 0},
                         {"iSkyS", 0.9},
                         {"iSkyB", 0.6},
                         {"iCloudH", 0},
                         {"iCloudS", 0.5},
                         {"iCloudB", 0.99},
                         {"iCloudA", 1},
                         {"iStarH", 0},
                         {"iStarS", 0},
                         {"iStarB", 0.99},
                         {"iStarA", 1},
                         {"iNight", false}});
}

}  // namespace

OEffectSky::OEffectSky() {
  // The record has to be registered before Init runs, because Init reads its fallback values from
  // "default".
  RegisterColor("default", DefaultSky());
  Init("default", "", 1);
}

void OEffectSky::Init(const std::string& color, const std::string&, double) {
  const rt::Record fallback = Color("default");
  rt::Record c = Color(color);
  double hue;
  if (c) {
    hue = c->get("iSkyH").toNumber();
  } else {
    // An unregistered text is read as a whole-number hue: "120" gives 120, and the default record
    // supplies the rest.
    hue = rt::Value(color).toInt();
    c = fallback;
  }
  // The records that share the gel colours' names carry none of the sky's
  // fields: what a record lacks comes from the default sky.
  auto field = [&](const char* name) { return c->has(name) ? c->get(name) : fallback->get(name); };
  // For an unregistered text c is now the default record, which has iSkyH, so the hue read from
  // the text stays. Only a registered record without that field gets the default hue.
  if (!c->has("iSkyH")) hue = fallback->get("iSkyH").toNumber();
  iBaseX = field("iBaseX").toInt();
  iBaseY = field("iBaseY").toInt();
  iNumOctaves = field("iNumOctaves").toInt();
  iSkyColor = ODisplay::HSBAToRGBA(hue, field("iSkyS").toNumber(), field("iSkyB").toNumber(), 1);
  iCloudColor = ODisplay::HSBAToRGBA(hue, field("iCloudS").toNumber(), field("iCloudB").toNumber(),
                                     field("iCloudA").toNumber());
  iStarColor = ODisplay::HSBAToRGBA(field("iStarH").toNumber(), field("iStarS").toNumber(), field("iStarB").toNumber(),
                                    field("iStarA").toNumber());
  iNight = field("iNight").toBool();
}

// When the local cache is in use, OEffects::Make keeps the result, so a repeated record shows the
// same clouds until its entry is gone.
std::shared_ptr<OBM> OEffectSky::Apply(const rt::Value& spriteRow, double shapeScale, double x, double y) {
  std::shared_ptr<OBM> r = OBM::Make(LayoutRow::Write(OBM::MakeRow{{}, spriteRow, shapeScale, x, y, 0}));
  // The generator is seeded once and shared by all instances; both ends of the distribution count,
  // so the seed runs from 0 to 999.
  static std::mt19937 random{std::random_device{}()};
  const int seed = std::uniform_int_distribution<int>(0, 999)(random);
  auto sky = OBitmapData::GenerateSky(r->iBM->width(), r->iBM->height(),
                                      rt::makeArray({seed, false, iBaseX, iBaseY, iNumOctaves, iSkyColor, iCloudColor,
                                                     iStarColor, iNight}));
  // The sky takes the shape's alpha and is laid over it: the edges blend
  // towards the black shape, the outside stays clear.
  sky->data()->copyChannel(*r->iBM, r->iBM->rect(), 0, 0, rt::BitmapChannel::Alpha, rt::BitmapChannel::Alpha);
  r->iBM->copyPixels(*sky->data(), sky->data()->rect(), 0, 0, true);
  return r;
}
