/*
 * Exercises the table of effects, the cache in front of it and the keys under which pictures are
 * stored. Make looks up the effect named in a record, renders through it and keeps the result in
 * the local cache, while Apply takes a ready sprite and skips the cache. Plain counts its
 * renderings, which shows whether a picture was drawn or came from the cache. The key tests guard
 * the rule that two different records must not share a key, since the second would then receive
 * the first one's picture.
 */
#include "engine/display/effects/OEffects.h"

#include <gtest/gtest.h>

#include <set>

#include "../../EngineFixture.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffectGelSimple.h"

namespace {

// An effect that counts its renderings and draws the bare shape.
class Plain : public OEffect {
 public:
  int renderings = 0;
  std::shared_ptr<OBM> Apply(const rt::Value& row, double shapeScale, double x, double y) override {
    ++renderings;
    return OBM::Make(LayoutRow::Write(OBM::MakeRow{{}, row, shapeScale, x, y, 0}));
  }
};

class Effects : public EngineFixture {
 protected:
  // The effects table is cleared so that each test sees only the effects it registers itself.
  Effects() { OEffects::Reset(); }

  // The effect name, the position and the head are all that tests vary here; the shape, colour and
  // preset are the same in every record.
  static rt::Array Record(const char* effect, double x = 0, double y = 0, rt::Value head = {}) {
    const rt::Value rect = LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), 20, 10});
    return LayoutRow::Write(ODisplay::OBitmapMakeRow{head, rect, 1, {effect, {"yellow", "text 20", 1}}, x, y});
  }
};

}  // namespace

TEST_F(Effects, UnregisteredEffectGivesNoRasterAndAnEmptyBitmap) {
  OGlobal::ClearScale(1.5);
  EXPECT_EQ(OEffects::Make(Record("NONE")), nullptr);
  auto r = Record("NONE", 10, 20);
  r->items[0] = ODisplay::OBitmapMakeF();
  auto bitmap = ODisplay::OBitmapMake(r);
  EXPECT_EQ(bitmap->bitmapData(), nullptr);
  EXPECT_EQ(bitmap->prWidth(), 0);
  EXPECT_EQ(bitmap->prHeight(), 0);
  // The position is still scaled when no picture exists: 10 and 20 at a scale of 1.5 become 15 and
  // 30.
  EXPECT_DOUBLE_EQ(bitmap->x(), 15);
  EXPECT_DOUBLE_EQ(bitmap->y(), 30);
  // A failed rendering must not leave a raster in the cache.
  for (const auto& [key, value] : OGlobal::LocalCache()) EXPECT_EQ(value.object<OBM>(), nullptr);
}

TEST_F(Effects, ColoursAndPresetsNeedTheirEffectFirst) {
  // No effect named GEL exists yet, so this colour is dropped. It is not kept for the effect
  // registered next, which is why registration has to start with the effect.
  OEffects::RegisterColor("GEL", "early", rt::makeRecord({{"iCH", 0}}));
  auto gel = std::make_shared<OEffectGelSimple>();
  OEffects::RegisterEffect("GEL", gel);
  EXPECT_EQ(gel->Color("early"), nullptr);
  const rt::Record late = rt::makeRecord({{"iCH", 0}});
  OEffects::RegisterColor("GEL", "late", late);
  EXPECT_EQ(gel->Color("late"), late);  // kept by reference
  OEffects::RegisterFilter("GEL", "p", rt::makeRecord({{"iBorder", 1}}));
  EXPECT_NE(gel->Filter("p"), nullptr);
  auto other = std::make_shared<Plain>();
  // Registering a name again replaces the effect, and later lookups get the new object.
  OEffects::RegisterEffect("GEL", other);
  EXPECT_EQ(OEffects::GetEffect("GEL"), other);
}

TEST_F(Effects, RecordsDifferingOnlyInTheirHeadRenderAlike) {
  OEffects::RegisterEffect("P", std::make_shared<Plain>());
  // With the cache off both records are really rendered, so the loop does not compare two copies
  // of one picture.
  OGlobal::LocalCacheEnabled(false);
  auto a = OEffects::Make(Record("P", 3.5, 2, ODisplay::OBitmapMakeF()));
  auto b = OEffects::Make(Record("P", 3.5, 2, ODisplay::SpriteRectF()));
  ASSERT_EQ(a->iBM->width(), b->iBM->width());
  for (int y = 0; y < a->iBM->height(); ++y)
    for (int x = 0; x < a->iBM->width(); ++x) ASSERT_EQ(a->iBM->getPixel32(x, y), b->iBM->getPixel32(x, y));
  EXPECT_EQ(a->iX, b->iX);
}

TEST_F(Effects, CacheHandsOutIndependentCopiesOfOneRendering) {
  auto plain = std::make_shared<Plain>();
  OEffects::RegisterEffect("P", plain);
  auto first = OEffects::Make(Record("P"));
  auto second = OEffects::Make(Record("P"));
  EXPECT_EQ(plain->renderings, 1);
  // Each caller gets a bitmap of its own. If they shared one, painting on the first picture below
  // would spoil the second and the stored one.
  ASSERT_NE(first->iBM, second->iBM);
  const uint32_t inside = second->iBM->getPixel32(5, 5);
  EXPECT_EQ(first->iBM->getPixel32(5, 5), inside);
  first->iBM->fillRect(first->iBM->rect(), 0xFFFF0000);
  EXPECT_EQ(second->iBM->getPixel32(5, 5), inside);
  // This third request still has the old pixel, so the red paint did not reach the picture held by
  // the cache.
  EXPECT_EQ(OEffects::Make(Record("P"))->iBM->getPixel32(5, 5), inside);

  OGlobal::UseLocalCache(false);
  OEffects::Make(Record("P"));
  EXPECT_EQ(plain->renderings, 2);
}

// Without separators the points (0.2, 55) and (0.25, 5) would both end in
// "0.255" and the second record would get the first one's picture, its
// shape painted at the wrong fraction of a pixel.
TEST_F(Effects, CacheKeysKeepThePartsApart) {
  auto plain = std::make_shared<Plain>();
  OEffects::RegisterEffect("P", plain);
  auto a = OEffects::Make(Record("P", 0.2, 55));
  auto b = OEffects::Make(Record("P", 0.25, 5));
  EXPECT_EQ(plain->renderings, 2);
  // Column 1 is the left edge of the shape, covered only in part. A shift of 0.2 leaves 0.8 of the
  // pixel, 0.8 x 255 = 204, and a shift of 0.25 leaves 0.75, about 191.
  EXPECT_NEAR(static_cast<int>(a->iBM->getPixel32(1, 5) >> 24), 204, 3);
  EXPECT_NEAR(static_cast<int>(b->iBM->getPixel32(1, 5) >> 24), 191, 3);

  // The pairs would look alike if parts were simply joined or nesting were ignored. Control
  // characters inside a text must not pass for list structure either. One literal is split in two
  // because b is a hex digit and would otherwise be read as part of the escape before it.
  const std::pair<rt::Value, rt::Value> distinct[] = {
      {rt::makeArray({"ab", "c"}), rt::makeArray({"a", "bc"})},
      {rt::makeArray({rt::makeArray({"a", "b"})}), rt::makeArray({"a", "b"})},
      {rt::makeArray({rt::makeArray({"a"}), "b"}), rt::makeArray({rt::makeArray({"a", "b"})})},
      {rt::makeArray({"a\x1F"
                      "b"}),
       rt::makeArray({"a", "b"})},
      {rt::makeArray({"a\x1D", "b"}), rt::makeArray({"a", rt::makeArray({"b"})})},
      {rt::makeArray({"\x1B", "\x1F"}), rt::makeArray({"\x1B\x1F"})},
  };
  for (const auto& [left, right] : distinct) EXPECT_NE(OEffects::Key(left), OEffects::Key(right));
}

// A value's kind is part of its key: a function numbered 1 is not the number
// 1, a class is not a text of its name. A number is the same number whether
// held as an integer or a double.
TEST_F(Effects, CacheKeysTellKindsApart) {
  const rt::Value f = rt::makeFunction([](const std::vector<rt::Value>&) { return rt::Value(); });
  const rt::Value font = rt::makeClass("engine.display.Font");
  const std::pair<rt::Value, rt::Value> distinct[] = {
      {f, 1},         {f, "1"},  {font, "engine.display.Font"}, {1, "1"}, {1.5, "1.5"}, {rt::Value(), "null"},
      {true, "true"}, {true, 1}, {rt::makeArray({"a"}), "a"},
  };
  for (const auto& [left, right] : distinct) {
    EXPECT_NE(OEffects::Key(rt::makeArray({left})), OEffects::Key(rt::makeArray({right})))
        << left.debugString() << " and " << right.debugString();
  }
  EXPECT_EQ(OEffects::Key(rt::makeArray({2, "x"})), OEffects::Key(rt::makeArray({2.0, "x"})));
  // A class is known by its name, so two separately made class values of one name share a key.
  EXPECT_EQ(OEffects::Key(font), OEffects::Key(rt::makeClass("engine.display.Font")));
}

TEST_F(Effects, FunctionsAreNumberedAgainAfterTheCacheIsCleared) {
  const rt::Value f = rt::makeFunction([](const std::vector<rt::Value>&) { return rt::Value(); });
  const rt::Value g = rt::makeFunction([](const std::vector<rt::Value>&) { return rt::Value(); });
  // Functions are numbered in the order in which keys first meet them, so f comes before g here.
  const std::string firstThenSecond = OEffects::Key(rt::makeArray({f, g}));
  EXPECT_EQ(OEffects::Key(rt::makeArray({f, g, f})), OEffects::Key(rt::makeArray({f, g, f})));
  EXPECT_NE(OEffects::Key(rt::makeArray({f, g, f})), OEffects::Key(rt::makeArray({f, g, g})));
  EXPECT_NE(OEffects::Key(rt::makeArray({g, f})), firstThenSecond);
  OGlobal::ClearLocalCache();
  // After the clearing g is met first and takes the number f had before, so the swapped list gives
  // the old key. Keys made before a clearing therefore must not be compared with later ones.
  EXPECT_EQ(OEffects::Key(rt::makeArray({g, f})), firstThenSecond);
}

// A function that is gone gives its number to nobody, not even to a new
// function that happens to be made where it lived.
TEST_F(Effects, AFreedFunctionsNumberIsNeverHandedOn) {
  std::set<std::string> keys;
  for (int i = 0; i < 8; ++i) {
    // Each function dies at the end of its round, so the next may be created at the same address.
    // A numbering that relied on the address alone could then repeat a key, and the insert would
    // fail.
    const rt::Value f = rt::makeFunction([](const std::vector<rt::Value>&) { return rt::Value(); });
    EXPECT_TRUE(keys.insert(OEffects::Key(rt::makeArray({f}))).second) << "function " << i;
  }
}

TEST_F(Effects, ApplyRendersAReadySpriteWithoutTheCache) {
  auto plain = std::make_shared<Plain>();
  OEffects::RegisterEffect("P", plain);
  auto sprite = ODisplay::SpriteRect(LayoutRow::Write(ODisplay::SpriteRectRow{{}, 8, 4}));
  auto r = OEffects::Apply(OSprite::Wrap(sprite), 2, "P", "c", "p", 1, 0, 0);
  ASSERT_TRUE(r);
  // The sprite is 8 wide and is rendered at a scale of 2, which gives 16.
  EXPECT_DOUBLE_EQ(r->iWidth, 16);
  OEffects::Apply(OSprite::Wrap(sprite), 2, "P", "c", "p");
  // The same arguments rendered twice, so no stored picture was used.
  EXPECT_EQ(plain->renderings, 2);
  EXPECT_EQ(OEffects::Apply(OSprite::Wrap(sprite), 1, "NONE", "c", "p"), nullptr);
}
