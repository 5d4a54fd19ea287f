// Every window of the window-id table, opened through the shipped root in
// every language and on four screen shapes, has its texts inside their boxes
// and inside the buttons that hold them, no two buttons over each other and
// nothing off the screen.
//
// TEXTFIT_SHOTS=DIR writes a PNG of each window into DIR for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Coilrun.h"
#include "app/UI.h"
#include "app/WindowFactory.h"
#include "engine/display/OBitmap.h"
#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/elements/SButtonBitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

#include <cairo.h>
#include "../runtime/io/TempStorage.h"
#include "../support/ShippedGame.h"
#include "LastFinish.h"
#include "engine/core/OGlobal.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace {

struct Size {
  int w, h;
};

const char* const kLanguages[] = {"en", "de", "fr", "ru", "es", "uk"};

// The ids of the window-id table, each once (the game screen's three ids open
// the same window).
std::vector<int> WindowIds() {
  std::vector<int> ids;
  for (int id = 0; id < 64; ++id)
    if (IdOpensWindow(id) && id != UI::miPlayGame && id != UI::miTest) ids.push_back(id);
  return ids;
}

bool Shown(const rt::DisplayObject* o) {
  for (; o; o = o->parent())
    if (!o->visible() || o->alpha() <= 0.01) return false;
  return true;
}

// The stage rectangle of what a bitmap really paints: its pixels that are
// not (nearly) transparent.
std::optional<rt::Rectangle> Painted(const OBitmap& b) {
  const rt::BitmapData* data = b.bitmapData().get();
  if (!data) return std::nullopt;
  int x0 = data->width(), y0 = data->height(), x1 = -1, y1 = -1;
  for (int y = 0; y < data->height(); ++y)
    for (int x = 0; x < data->width(); ++x)
      if ((data->getPixel32(x, y) >> 24) > 40) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  const rt::Point a = b.localToGlobal({double(x0), double(y0)}), c = b.localToGlobal({double(x1 + 1), double(y1 + 1)});
  return rt::Rectangle(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
}

// The box a text was set in, on the stage. A row's box is one line high; a
// text of n lines is centred on it, so its box is n lines high around it.
rt::Rectangle Box(const OBitmap& b) {
  const double s = OGlobal::Scale();
  const rt::DisplayObject* p = b.parent();
  const double lines = 1 + std::count(b.iText.begin(), b.iText.end(), '\n');
  const double grow = (lines - 1) * b.iBoxHeight * 1.25 / 2;
  const rt::Point a = p->localToGlobal({b.iX * s, (b.iY - grow) * s});
  const rt::Point c = p->localToGlobal({(b.iX + b.iBoxWidth) * s, (b.iY + b.iBoxHeight + grow) * s});
  return rt::Rectangle(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
}

bool Inside(const rt::Rectangle& inner, const rt::Rectangle& outer, double slackX, double slackY) {
  return inner.x >= outer.x - slackX && inner.y >= outer.y - slackY &&
         inner.x + inner.width <= outer.x + outer.width + slackX &&
         inner.y + inner.height <= outer.y + outer.height + slackY;
}

std::string Str(const rt::Rectangle& r) {
  std::ostringstream o;
  o << "(" << int(r.x) << "," << int(r.y) << " " << int(r.width) << "x" << int(r.height) << ")";
  return o.str();
}

template <class T, class F>
void Each(rt::DisplayObject* o, F f) {
  if (auto* t = dynamic_cast<T*>(o)) f(*t);
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(o))
    for (int i = 0; i < c->numChildren(); ++i) Each<T>(c->getChildAt(i).get(), f);
}

class TextFit : public ::testing::TestWithParam<std::tuple<Size, const char*>> {
 protected:
  // Starts the shipped game in `language` on a stage of `size`, with a new
  // save file.
  void Boot(const char* language, Size size) {
    game.reset();
    storage.reset();
    storage = std::make_unique<TempStorage>();
    game = std::make_unique<ShippedGame>(ShippedGame::Options{size.w, size.h, language, storage->dir()});
    rt::FrameLoop::instance().setRenderHook({});  // frames are looked at, not drawn
    ASSERT_TRUE(game->Start()) << language;
    // Whatever the screen's shape, the room behind the windows fills it.
    const rt::Rectangle screen(0, 0, size.w, size.h);
    const rt::Rectangle room = game->root().getChildAt(0)->getBounds(&stage());
    EXPECT_TRUE(Inside(screen, room, 0, 0))
        << language << ", " << size.w << "x" << size.h << ": the background leaves bare stage " << Str(room);
  }

  rt::Stage& stage() { return game->stage(); }

  // Opens the window of `id` through the root's window switch, in place of
  // the current one, and lets it come in. The results come after a
  // three-star record on the first level, so that the longest title and the
  // record line show.
  OWindow* Open(int id) {
    if (id == UI::miResult) FinishFirstLevelWithRecord();
    // The selection screens count the stars won: every one, so that the
    // counter is at its longest.
    if (id == UI::miSelectPack || id == UI::miSelectLevel) WinEveryStar();
    return game->OpenWindow(id);
  }

  static void WinEveryStar() {
    auto& packs = PacksManagerCustom::instance();
    for (int p = 0; p < packs.packsLength(); ++p)
      for (int l = 0; l < packs.getPackLevelsLength(p); ++l)
        if (auto level = packs.getInfoLevel(p, l)) level->stars = 3;
  }

  void TearDown() override {
    game.reset();
    storage.reset();
  }

  std::unique_ptr<TempStorage> storage;
  std::unique_ptr<ShippedGame> game;

  void Check(const std::string& where, OWindow& window) {
    const rt::Rectangle screen(0, 0, stage().stageWidth(), stage().stageHeight());
    std::vector<std::pair<std::string, rt::Rectangle>> buttons;
    Each<OButton>(&window, [&](OButton& b) {
      if (!Shown(&b)) return;
      auto* image = dynamic_cast<SButtonBitmap*>(&b);
      if (image && !image->prEnabled()) return;
      // What takes the pointer, not the pictures' shadows and glows.
      const rt::Rectangle r = b.iHit ? b.iHit->getBounds(&stage()) : b.getBounds(&stage());
      if (r.width <= 0 || r.height <= 0) return;
      std::string name = b.name().empty() ? "button" : b.name();
      EXPECT_TRUE(Inside(r, screen, 1, 1)) << where << ": " << name << " " << Str(r) << " leaves the screen";
      buttons.emplace_back(name, r);
    });
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const rt::Rectangle& a = buttons[i].second;
        const rt::Rectangle& b = buttons[j].second;
        const double ow = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const double oh = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        EXPECT_FALSE(ow > 1 && oh > 1) << where << ": buttons " << Str(a) << " and " << Str(b) << " overlap";
      }
    Each<OBitmap>(&window, [&](OBitmap& t) {
      if (t.iText.find_first_not_of(" \n") == std::string::npos || !Shown(&t)) return;
      const auto painted = Painted(t);
      if (!painted) return;
      const std::string what = where + ": \"" + t.iText + "\" drawn at " + Str(*painted);
      const rt::Rectangle box = Box(t);
      const double px = OGlobal::Scale();
      EXPECT_TRUE(Inside(*painted, box, 2 * px, std::max(8.0 * px, box.height / 2)))
          << what << " outside its box " << Str(box);
      EXPECT_TRUE(Inside(*painted, screen, 0, 0)) << what << " leaves the screen";
      for (rt::DisplayObject* p = t.parent(); p && p != &window; p = p->parent())
        if (auto* b = dynamic_cast<OButton*>(p)) {
          const rt::Rectangle r = b->iHit ? b->iHit->getBounds(&stage()) : b->getBounds(&stage());
          // The drop shadow below the letters may reach past the button's foot.
          EXPECT_TRUE(Inside(*painted, r, 2 * px, 8 * px)) << what << " leaves its button " << Str(r);
          break;
        }
    });
  }

  void Shot(const std::string& name) {
    const char* dir = std::getenv("TEXTFIT_SHOTS");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage().stageWidth(),
                                                        stage().stageHeight());
    rt::Renderer::renderStage(stage(), frame);
    cairo_surface_write_to_png(frame, (std::filesystem::path(dir) / (name + ".png")).c_str());
    cairo_surface_destroy(frame);
  }

  void Run(Size size, const char* language) {
    Boot(language, size);
    if (HasFatalFailure()) return;
    for (int id : WindowIds()) {
      std::ostringstream where;
      where << "window " << id << ", " << language << ", " << size.w << "x" << size.h;
      OWindow* w = Open(id);
      if (!w) continue;  // the id opens nothing on its own (the banner without an advert)
      Shot(std::to_string(id) + "-" + language + "-" + std::to_string(size.w) + "x" + std::to_string(size.h));
      Check(where.str(), *w);
    }
  }
};

// One test a screen size and language, so that they run side by side.
TEST_P(TextFit, EveryWindowOfTheTable) { Run(std::get<0>(GetParam()), std::get<1>(GetParam())); }

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, TextFit,
                         testing::Combine(testing::Values(Size{800, 600}, Size{1280, 720}, Size{1920, 1080},
                                                          Size{1080, 1920}),
                                          testing::ValuesIn(kLanguages)),
                         [](const testing::TestParamInfo<TextFit::ParamType>& info) {
                           const Size size = std::get<0>(info.param);
                           return std::to_string(size.w) + "x" + std::to_string(size.h) + "_" + std::get<1>(info.param);
                         });
}  // namespace
