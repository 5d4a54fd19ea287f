// The pictures of the busiest screens, opened through the shipped root on
// every screen shape, keep clear of the buttons and of each other: the
// results' medal, cat and stars' box, the level selection's grid and covered
// dish. What a picture covers is what it paints, not its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/UI.h"
#include "engine/core/OGlobal.h"
#include "engine/interface/OButton.h"
#include "game/windows/OWResults.h"
#include "game/windows/OWSelectLevel.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "../runtime/io/TempStorage.h"
#include "../support/Rects.h"
#include "../support/ShippedGame.h"
#include "LastFinish.h"

namespace {

// Points into the open window without owning anything, so it must not be used once that window is
// gone.
struct Picture {
  std::string name;
  const rt::DisplayObject* object;
  // The button laid over the picture to take its taps, if any.
  const rt::DisplayObject* ownButton = nullptr;
};
using Pictures = std::vector<Picture>;

// One window to open and what to measure in it. The names in apart must be among those pictures
// returns, or the lookup in the test records a failure.
struct Case {
  const char* window;
  int id;
  // The named pictures of the open window.
  std::function<Pictures(ShippedGame&)> pictures;
  // Pairs of those names that must not overlap each other.
  std::vector<std::pair<std::string, std::string>> apart;
};

// The stage rectangle of the pixels an object paints (alpha over 40).
std::optional<rt::Rectangle> Painted(const rt::DisplayObject& o, const rt::Stage& stage) {
  // Bounds in stage coordinates give the size of the scratch bitmap; rounding up keeps a partly
  // covered last column or row inside it.
  const rt::Rectangle box = o.getBounds(&stage);
  const int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
  if (w <= 0 || h <= 0) return std::nullopt;
  auto picture = rt::BitmapData::create(w, h, true, 0);
  // The full matrix puts the object where the stage shows it, and the shift then brings the corner
  // of its box to pixel 0, 0 of the bitmap.
  rt::Matrix m = o.concatenatedMatrix();
  m.translate(-box.x, -box.y);
  picture->draw(o, m);
  // The limits start inside out, so the first painted pixel sets all four; x1 still at -1
  // afterwards means that nothing was painted.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((picture->getPixel32(x, y) >> 24) > 40)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) return std::nullopt;
  // Both ends are counted in: columns 3 to 7 make a width of 7 - 3 + 1 = 5.
  return rt::Rectangle(box.x + x0, box.y + y0, x1 - x0 + 1, y1 - y0 + 1);
}

const Case kCases[] = {
    {"results",
     UI::miResult,
     [](ShippedGame& g) {
       auto* w = g.Window<OWResults>();
       return Pictures{{"medal", w->record.get()}, {"cat", w->cat.get()}, {"stars' box", w->finalAnimation.get()}};
     },
     {{"medal", "stars' box"}, {"cat", "stars' box"}, {"medal", "cat"}}},
    {"level selection",
     UI::miSelectLevel,
     [](ShippedGame& g) {
       auto* w = g.Window<OWSelectLevel>();
       // The achievement button lies on the dish on purpose, so it is named here and left out of
       // the dish's button check.
       return Pictures{{"tiles", w->scrollerRow.get()}, {"covered dish", w->bonusIcon.get(), w->iAchivment.get()}};
     },
     {{"tiles", "covered dish"}}},
};

struct Size {
  int w, h;
};
const Size kSizes[] = {{800, 600}, {1280, 720}, {1920, 1080}, {1080, 1920}};

class PictureFit : public ::testing::TestWithParam<const char*> {};

TEST_P(PictureFit, PicturesKeepClearOfButtonsAndEachOther) {
  const char* language = GetParam();
  for (const Size& size : kSizes) {
    // Fresh storage for each size keeps progress from carrying over. It is declared before the
    // game so that it outlives it.
    TempStorage storage;
    ShippedGame game({size.w, size.h, language, storage.dir()});
    // Painted draws each picture by itself, so the test does not need the frame loop's render
    // hook.
    rt::FrameLoop::instance().setRenderHook({});
    ASSERT_TRUE(game.Start());
    for (const Case& c : kCases) {
      std::ostringstream where;
      where << c.window << ", " << language << ", " << size.w << "x" << size.h;
      SCOPED_TRACE(where.str());
      // Comes before the window opens, so that the window is filled from a finished level with a
      // record.
      FinishFirstLevelWithRecord();
      ASSERT_TRUE(game.OpenWindow(c.id));
      std::vector<std::pair<std::string, rt::Rectangle>> painted;
      const Pictures pictures = c.pictures(game);
      for (const auto& [name, object, ownButton] : pictures) {
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(game.Shown(*object)) << name << " is not shown";
        const auto r = Painted(*object, game.stage());
        ASSERT_TRUE(r) << name << " paints nothing";
        // One pixel of slack on each side allows for edges that fall between pixels.
        EXPECT_TRUE(r->x >= -1 && r->y >= -1 && r->x + r->width <= size.w + 1 && r->y + r->height <= size.h + 1)
            << name << " " << Str(*r) << " leaves the screen";
        painted.emplace_back(name, *r);
      }
      // An unknown name records a failure and yields an empty rectangle, so the remaining checks
      // still run.
      auto rect = [&](const std::string& name) {
        for (const auto& [n, r] : painted)
          if (n == name) return r;
        ADD_FAILURE() << "no picture " << name;
        return rt::Rectangle();
      };
      for (const auto& [a, b] : c.apart)
        EXPECT_FALSE(Overlap(rect(a), rect(b), 1)) << a << " " << Str(rect(a)) << " over " << b << " " << Str(rect(b));
      for (OButton* button : game.Buttons()) {
        // A button with a separate hit area is measured by that area, since it is what takes the
        // press, not the button's whole drawing.
        const rt::Rectangle r = button->iHit ? button->iHit->getBounds(&game.stage()) : game.Bounds(*button);
        if (r.width <= 1 || r.height <= 1) continue;
        for (size_t i = 0; i < painted.size(); ++i) {
          const auto& [name, p] = painted[i];
          // painted and pictures share their indices: a picture that could not be measured has
          // already ended the test, so none is skipped in between.
          if (pictures[i].ownButton == button) continue;
          EXPECT_FALSE(Overlap(p, r, 1)) << name << " " << Str(p) << " over the button " << button->name() << " "
                                         << Str(r);
        }
      }
    }
  }
}

// The language code becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Languages, PictureFit, ::testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
