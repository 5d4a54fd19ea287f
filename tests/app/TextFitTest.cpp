// Every window of the window-id table, opened through the shipped root in
// every language and on four screen shapes, has its texts inside their boxes
// and inside the buttons that hold them, no two buttons over each other and
// nothing off the screen. On the rendered frame, besides:
//  1. a caption's ink keeps a tenth of its button's height clear of the
//     button's outline, rounded ends included;
//  2. no text's capitals are lower than 12 px at 800x600, scaled with the frame;
//  3. the captions of a group of buttons (a column or a row of buttons of one
//     size) are set in one size;
//  4. no text, button or picture crosses the border of the panel it stands
//     on, and nothing leaves the screen;
//  5. a text's letters stand out from what is behind them by at least 3:1,
//     on the tiles drawn into a strip too.
//
// Rules 1 and 4 hold on the dialogs' panel, on the plates of the other
// windows (the results' plaque, the options' plates, the in-game menu, the
// solution dialog, the level plate, the game screen's panel), each text
// against the field of the plate it stands on, and on the tiles of a strip.
//
// The game screen is looked at on its first level and on the levels that open
// with a hint beside the board.
//
// TEXTFIT_SHOTS=DIR writes a PNG of each window into DIR for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Coilrun.h"
#include "app/GL.h"
#include "app/UI.h"
#include "app/WindowFactory.h"
#include "engine/display/OBitmap.h"
#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/elements/SButtonBitmap.h"
#include "runtime/assets/SymbolArt.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextLayout.h"

#include <cairo.h>
#include "../runtime/io/TempStorage.h"
#include "../support/Rects.h"
#include "../support/ShippedGame.h"
#include "LastFinish.h"
#include "engine/core/OGlobal.h"
#include "engine/utils/SStrings.h"
#include "game/util/Scroller.h"
#include "game/windows/OWMenu.h"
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

// The tiles of a dragged strip are drawn once into the strip's picture and
// are on no stage: each strip's item layer with the sprite that shows it.
std::map<const rt::DisplayObject*, const rt::DisplayObject*>& DrawnInto() {
  static std::map<const rt::DisplayObject*, const rt::DisplayObject*> layers;
  return layers;
}

// Where a point of an object shows on the stage, through a strip's picture
// for the tiles drawn into it.
rt::Point Global(const rt::DisplayObject& o, rt::Point p) {
  const rt::Point q = o.localToGlobal(p);
  const rt::DisplayObject* root = &o;
  while (root->parent()) root = root->parent();
  auto it = DrawnInto().find(root);
  return it == DrawnInto().end() ? q : it->second->localToGlobal(q);
}

bool Shown(const rt::DisplayObject* o) {
  for (; o; o = o->parent())
    if (!o->visible() || o->alpha() <= 0.01) return false;
  return true;
}

// The stage rectangle of what a bitmap really paints: its pixels that are
// not (nearly) transparent.
std::optional<rt::Rectangle> Painted(const OBitmap& b, uint32_t alphaMin = 41, bool throughStrip = true) {
  const rt::BitmapData* data = b.bitmapData().get();
  if (!data) return std::nullopt;
  int x0 = data->width(), y0 = data->height(), x1 = -1, y1 = -1;
  for (int y = 0; y < data->height(); ++y)
    for (int x = 0; x < data->width(); ++x)
      if ((data->getPixel32(x, y) >> 24) >= alphaMin) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  const rt::Point a = throughStrip ? Global(b, {double(x0), double(y0)}) : b.localToGlobal({double(x0), double(y0)});
  const rt::Point c = throughStrip ? Global(b, {double(x1 + 1), double(y1 + 1)})
                                   : b.localToGlobal({double(x1 + 1), double(y1 + 1)});
  return rt::Rectangle(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
}

// A letter's ink: the pixels of a text bitmap at least half covered, which
// leaves out the glow around the letters.
constexpr uint32_t kInk = 128;
// The letters themselves, without the edge that the text effect draws around them.
constexpr uint32_t kCore = 250;

// Where a bitmap's pixel (x, y) lands on the stage, and how big a pixel is.
struct PixelMap {
  rt::Point origin, unit;
  explicit PixelMap(const OBitmap& b) {
    origin = Global(b, {0, 0});
    const rt::Point one = Global(b, {1, 1});
    unit = {one.x - origin.x, one.y - origin.y};
  }
  rt::Point at(int x, int y) const { return {origin.x + (x + 0.5) * unit.x, origin.y + (y + 0.5) * unit.y}; }
};

// The rows of a bitmap that hold ink, top to bottom; the height in stage
// pixels of its first band of inked rows (the first line of the text).
double FirstLineInkHeight(const rt::BitmapData& data, double unitY, int lines) {
  // A gap between lines is wider than the one between a letter and its accent.
  const int gap = std::max(2, data.height() / lines / 8);
  int top = -1, bottom = -1;
  for (int y = 0; y < data.height(); ++y) {
    bool inked = false;
    for (int x = 0; x < data.width() && !inked; ++x) inked = (data.getPixel32(x, y) >> 24) >= kCore;
    if (inked) {
      if (top < 0) top = y;
      bottom = y;
    } else if (top >= 0 && lines > 1 && y - bottom > gap) {
      break;
    }
  }
  return top < 0 ? 0 : (bottom - top + 1) * std::abs(unitY);
}

// The height in stage pixels of the dense band of a one-line text's ink: the
// rows that hold at least a third of the fullest row's ink. Accents above and
// the few descenders below fall out of it, so that for a caption in capitals
// it is the capitals' height (with the effect's edge).
double DenseBandHeight(const rt::BitmapData& data, double unitY) {
  std::vector<int> counts(size_t(data.height()), 0);
  for (int y = 0; y < data.height(); ++y)
    for (int x = 0; x < data.width(); ++x) counts[size_t(y)] += (data.getPixel32(x, y) >> 24) >= kCore;
  const int most = *std::max_element(counts.begin(), counts.end());
  int top = -1, bottom = -1;
  for (int y = 0; y < data.height(); ++y)
    if (most > 0 && counts[size_t(y)] * 3 >= most) {
      if (top < 0) top = y;
      bottom = y;
    }
  return top < 0 ? 0 : (bottom - top + 1) * std::abs(unitY);
}

// The ink height of `text` in the display face at size 100, in units.
double ReferenceInkHeight(const std::string& text) {
  static std::map<std::string, double> cache;
  auto it = cache.find(text);
  if (it != cache.end()) return it->second;
  rt::TextStyle style;
  style.font = rt::Fonts::displayFamily;
  style.size = 100;
  style.bold = true;
  rt::TextLayout layout(text, style);
  const rt::TextBoxSize box = layout.box();
  const int w = int(std::ceil(box.width)) + 4, h = int(std::ceil(box.height)) + 4;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(surface);
  layout.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* px = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  int top = -1, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (px[y * stride + x] >= kInk) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  cairo_surface_destroy(surface);
  return cache[text] = top < 0 ? 0 : bottom - top + 1;
}

// The text effect draws an edge around the letters that adds the same few
// pixels to every text's ink: found from a capital H set by the game's own
// text factory at two sizes.
double EffectEdge() {
  auto ink = [](double size) {
    const rt::Array row = LayoutRow::Write(GL::HeaderRow{
        .factory = GL::HeaderF(), .w = 400, .size = size, .colour = "yellow", .text = "H", .x = 0, .y = 0});
    auto b = GL::Header(row);
    const rt::BitmapData* data = b && b->bitmapData() ? b->bitmapData().get() : nullptr;
    return data ? FirstLineInkHeight(*data, 1, 1) : 0.0;
  };
  const double a = ink(30), b = ink(60);
  return std::max(0.0, 2 * a - b);  // ink = k size + edge
}

// The height of the capitals a text is set in, in stage pixels: its first
// line's ink, less the effect's edge, against the same line's ink at a
// known size.
std::optional<double> CapHeight(const OBitmap& b, double edge) {
  const rt::BitmapData* data = b.bitmapData().get();
  if (!data) return std::nullopt;
  const std::string line = b.iText.substr(0, b.iText.find('\n'));
  if (line.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  const double ref = ReferenceInkHeight(line);
  const bool cyrillic = rt::Fonts::familyFor(rt::Fonts::displayFamily, line) != rt::Fonts::displayFamily;
  const double cap = ReferenceInkHeight(cyrillic ? "\u041d" : "H");
  const int lines = 1 + int(std::count(b.iText.begin(), b.iText.end(), '\n'));
  const double measured = FirstLineInkHeight(*data, PixelMap(b).unit.y, lines);
  if (ref <= 0 || measured <= 0) return std::nullopt;
  return std::max(0.0, measured - edge) / ref * cap;
}

// An ARGB frame of the stage as it is drawn now.
struct Frame {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

Frame Grab(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Frame f;
  f.w = cairo_image_surface_get_width(surface);
  f.h = cairo_image_surface_get_height(surface);
  f.px.resize(size_t(f.w) * size_t(f.h));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < f.h; ++y)
    std::copy_n(reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride)), f.w,
                &f.px[size_t(y) * size_t(f.w)]);
  return f;
}

Frame Render(const rt::Stage& stage) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage.stageWidth(), stage.stageHeight());
  rt::Renderer::renderStage(stage, s);
  Frame f = Grab(s);
  cairo_surface_destroy(s);
  return f;
}

// One display object alone, drawn where it stands on a stage-sized frame.
Frame RenderAlone(const rt::DisplayObject& o, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  if (const rt::DisplayObject* p = o.parent()) {
    const rt::Matrix m = p->concatenatedMatrix();
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
  }
  rt::Renderer::draw(cr, o);
  cairo_destroy(cr);
  Frame f = Grab(s);
  cairo_surface_destroy(s);
  return f;
}

// Relative luminance of an ARGB pixel (premultiplied colours, undone).
double Luminance(uint32_t argb) {
  const double a = (argb >> 24) / 255.0;
  auto channel = [&](int shift) {
    double c = a > 0 ? ((argb >> shift) & 0xFF) / 255.0 / a : 0;
    c = std::min(c, 1.0);
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The dialogs that stand on the small dialog panel, its picture first.
bool OnDialogPanel(int id) {
  for (int d : {UI::miLanguage, UI::miCredits, UI::miResetProgress, UI::miResetProgressConfirm, UI::miExitConfirm,
                UI::miCloseApp, UI::miAcivmentConfirm})
    if (id == d) return true;
  return false;
}

// The plates the other windows stand their texts, buttons and pictures on:
// the picture's name and a point of the design frame on the plate (none for
// a plate that moves, such as the hint box: the picture wherever it is).
struct Plate {
  int id;
  const char* picture;
  double x, y;
};
const Plate kPlates[] = {
    {UI::miResult, "ResultsPanel", 520, 470},
    {UI::miOptions, "OWOptionsPanel", 190, 80},
    {UI::miOptions, "OWOptionsPanel", 585, 160},
    {UI::miInGameMenu, "OWInGameMenuPanel", 250, 480},
    {UI::miBuySolution, "OWBuySolutionBG", 400, 440},
    {UI::miSelectLevel, "OWSelectLevelPanel", 400, 125},
    {UI::miGameSP, "BgObjects", 640, 45},
    {UI::miGameSP, "MiniHelp2_BG", -1, -1},
    {UI::miGameSP, "MiniHelp2_Side", -1, -1},
};

rt::Rectangle InnerField(const Frame& shape, rt::Point seed);

// The inner field of a framed panel drawn alone on `shape`: from its middle
// outward along the middle row and column as far as its colour holds.
rt::Rectangle InnerField(const Frame& shape, const rt::Rectangle& outer) {
  return InnerField(shape, rt::Point{outer.x + outer.width / 2, outer.y + outer.height / 2});
}

// The same from a point of the field.
rt::Rectangle InnerField(const Frame& shape, rt::Point seed) {
  const int cx = int(seed.x), cy = int(seed.y);
  const double middle = Luminance(shape.at(cx, cy));
  auto same = [&](int x, int y) { return shape.inside(x, y) && std::abs(Luminance(shape.at(x, y)) - middle) < 0.05; };
  int l = cx, r = cx, t = cy, b = cy;
  while (same(l - 1, cy)) --l;
  while (same(r + 1, cy)) ++r;
  while (same(cx, t - 1)) --t;
  while (same(cx, b + 1)) ++b;
  return rt::Rectangle(l, t, r - l + 1, b - t + 1);
}

// The box a text was set in, on the stage. A row's box is one line high; a
// text of n lines is centred on it, so its box is n lines high around it.
rt::Rectangle Box(const OBitmap& b) {
  const double s = OGlobal::Scale();
  const rt::DisplayObject* p = b.parent();
  const double lines = 1 + std::count(b.iText.begin(), b.iText.end(), '\n');
  const double grow = (lines - 1) * b.iBoxHeight * 1.25 / 2;
  const rt::Point a = Global(*p, {b.iX * s, (b.iY - grow) * s});
  const rt::Point c = Global(*p, {(b.iX + b.iBoxWidth) * s, (b.iY + b.iBoxHeight + grow) * s});
  return rt::Rectangle(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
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
    // The mouse running along the menu's shelf comes in past one edge and
    // leaves past the other, as it is meant to: its first run comes late,
    // after the menu is looked at.
    game->PinMenuRandom([] { return 0.99; });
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

  // 4. Nothing of the screen's own pictures leaves the window: its panels,
  // plates, buttons' art, tiles and dialogs, as far as they put ink and as
  // far as a mask lets them show. The background scene is drawn wider than
  // the window on purpose, so that its shelves run on past any edge: that is
  // the art of the room the root stands every window in, whichever window
  // draws a copy of it.
  void CheckPictures(const std::string& where, OWindow& window) {
    const rt::Rectangle screen(0, 0, stage().stageWidth(), stage().stageHeight());
    std::vector<const rt::Symbol*> scene;
    if (Coilrun::bg)
      Each<rt::SymbolArt>(Coilrun::bg.get(), [&](rt::SymbolArt& a) { scene.push_back(a.symbol().get()); });
    // A window that draws its own room (the game's kitchen, the feast, the
    // dimmed kitchen under the in-game menu) draws it first, as large as the
    // root's background; what it lays on that room is its own.
    if (Coilrun::bg) {
      const rt::Rectangle band = Coilrun::bg->getBounds(Coilrun::bg.get());
      const double k = Coilrun::bg->scaleX();
      bool first = true;
      Each<rt::SymbolArt>(&window, [&](rt::SymbolArt& a) {
        if (!first || !a.symbol()) return;
        first = false;
        const rt::SymbolBox c = a.symbol()->bounds();
        const rt::Point p = a.localToGlobal({c.x, c.y}), q = a.localToGlobal({c.x + c.width, c.y + c.height});
        auto near = [](double u, double v) { return std::abs(u - v) <= 0.015 * v; };
        if (near(q.x - p.x, band.width * k) && near(q.y - p.y, band.height * k)) scene.push_back(a.symbol().get());
      });
    }
    auto visiblePart = [&](const rt::DisplayObject& o, rt::Rectangle r) {
      for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (p->mask()) {
          const rt::Rectangle m = p->mask()->getBounds(&stage());
          const double l = std::max(r.x, m.x), t = std::max(r.y, m.y);
          const double rr = std::min(r.x + r.width, m.x + m.width), b = std::min(r.y + r.height, m.y + m.height);
          r = rt::Rectangle(l, t, std::max(0.0, rr - l), std::max(0.0, b - t));
        }
      return r;
    };
    // Cut by an edge: partly on the screen and over one of its edges. A band
    // that runs across the whole window (a shelf, a header's bar) goes past
    // both edges of that axis, as it is drawn to; what lies wholly beyond an
    // edge is not seen.
    auto cut = [](double a, double len, double lo, double hi) {
      const bool before = a < lo - 1;
      const bool after = a + len > hi + 1;
      const bool on = a + len > lo && a < hi;
      return on && before != after;
    };
    auto check = [&](const rt::DisplayObject& o, const rt::Rectangle& ink, const std::string& what) {
      const rt::Rectangle r = visiblePart(o, ink);
      if (r.width <= 0 || r.height <= 0) return;
      const bool onScreen = r.x + r.width > 0 && r.x < screen.width && r.y + r.height > 0 && r.y < screen.height;
      const bool ok = !onScreen || (!cut(r.x, r.width, 0, screen.width) && !cut(r.y, r.height, 0, screen.height));
      Rule(4, ok, where + ": the picture " + what + " " + Str(r) + " is cut by the window's edge");
    };
    Each<rt::SymbolArt>(&window, [&](rt::SymbolArt& a) {
      if (!Shown(&a) || !a.symbol()) return;
      if (std::find(scene.begin(), scene.end(), a.symbol().get()) != scene.end()) return;
      const rt::Rectangle k = a.inkBounds();
      if (k.width <= 0 || k.height <= 0) return;
      const rt::Point p = a.localToGlobal({k.x, k.y}), q = a.localToGlobal({k.x + k.width, k.y + k.height});
      const rt::Rectangle ink(std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y));
      check(a, ink, a.symbol()->name() + (a.elementId().empty() ? "" : "/" + a.elementId()));
    });
    Each<OBitmap>(&window, [&](OBitmap& b) {
      if (!b.iText.empty() || !Shown(&b)) return;
      const rt::Rectangle bounds = visiblePart(b, b.getBounds(&stage()));
      if (Inside(bounds, screen, 1, 1)) return;  // whatever it paints is on the screen
      if (const auto painted = Painted(b)) check(b, *painted, b.name().empty() ? "bitmap" : b.name());
    });
  }

  // The window being checked.
  int id_ = 0;

  void Rule(int rule, bool ok, const std::string& message) {
    if (ok) return;
    ADD_FAILURE() << "rule " << rule << ": " << message;
  }

  struct Shown_Text {
    OBitmap* bitmap;
    rt::Rectangle ink;
    OButton* button;  // the button it is the caption of, if any
    bool drawn;       // drawn into a strip's picture: the frame cannot be had without it
  };

  std::vector<Shown_Text> Texts(OWindow& window) {
    std::vector<Shown_Text> texts;
    auto take = [&](OBitmap& t, bool drawn) {
      if (t.iText.find_first_not_of(" \n") == std::string::npos || !Shown(&t)) return;
      const auto ink = Painted(t, kInk);
      if (!ink) return;
      OButton* button = nullptr;
      for (rt::DisplayObject* p = t.parent(); p && p != &window && !button; p = p->parent())
        button = dynamic_cast<OButton*>(p);
      texts.push_back({&t, *ink, button, drawn});
    };
    Each<OBitmap>(&window, [&](OBitmap& t) { take(t, false); });
    Each<Scroller>(&window, [&](Scroller& strip) {
      if (!Shown(&strip) || !strip.strip()) return;
      for (const auto& item : strip.items) {
        if (item->parent()) DrawnInto()[item->parent()] = strip.strip().get();
        Each<OBitmap>(item.get(), [&](OBitmap& t) { take(t, true); });
      }
    });
    return texts;
  }

  static rt::Rectangle HitRect(OButton& b, const rt::Stage& stage) {
    return b.iHit ? b.iHit->getBounds(&stage) : b.getBounds(&stage);
  }

  // The rules measured on the rendered frame.
  void CheckFrame(const std::string& where, OWindow& window) {
    DrawnInto().clear();
    const int W = stage().stageWidth(), H = stage().stageHeight();
    const double scale = OGlobal::Scale();
    const std::vector<Shown_Text> texts = Texts(window);
    const double edge = EffectEdge();
    std::map<OButton*, double> captionCaps;

    for (const Shown_Text& t : texts) {
      const std::string what = where + ": \"" + t.bitmap->iText + "\" (ink " + Str(t.ink) + ")";
      // 2. Large enough to read.
      const auto cap = CapHeight(*t.bitmap, edge);
      if (cap) {
        std::ostringstream m;
        m << what << " has capitals " << *cap << " px high, below " << 12 * scale;
        Rule(2, *cap >= 12 * scale - 0.5, m.str());
        // A caption in capitals by the height of its capitals; one in both
        // cases by its measured cap height.
        const bool capitals = GL::UpperCase(t.bitmap->iText) == t.bitmap->iText;
        if (t.button)
          captionCaps[t.button] = capitals ? DenseBandHeight(*t.bitmap->bitmapData(), PixelMap(*t.bitmap).unit.y)
                                           : *cap;
      }
      // 1. A caption keeps a tenth of its button's height clear of the
      // button's outline.
      if (t.button) {
        const rt::Rectangle hit = HitRect(*t.button, stage());
        const double margin = hit.height / 10;
        std::vector<rt::Point> corners = {{t.ink.x, t.ink.y},
                                          {t.ink.x + t.ink.width, t.ink.y},
                                          {t.ink.x, t.ink.y + t.ink.height},
                                          {t.ink.x + t.ink.width, t.ink.y + t.ink.height}};
        bool ok = true;
        auto* image = dynamic_cast<SButtonBitmap*>(t.button);
        const rt::DisplayObject* picture = image ? (image->prShownState() == 1   ? image->iOver.get()
                                                    : image->prShownState() == 2 ? image->iDown.get()
                                                                                 : image->iOut.get())
                                                 : nullptr;
        if (picture && picture->visible()) {
          // The shape of the button's picture, round ends and outline included.
          const Frame shape = RenderAlone(*picture, W, H);
          for (const rt::Point& c : corners)
            for (int k = 0; k <= 16 && ok; ++k) {
              const double a = k * M_PI / 8;
              const rt::Point p = k == 16 ? c : rt::Point{c.x + margin * std::cos(a), c.y + margin * std::sin(a)};
              const int x = int(std::floor(p.x)), y = int(std::floor(p.y));
              ok = shape.inside(x, y) && (shape.at(x, y) >> 24) >= 128;
            }
        } else {
          const rt::Rectangle inner(hit.x + margin, hit.y + margin, hit.width - 2 * margin, hit.height - 2 * margin);
          ok = Inside(t.ink, inner, 0.5, 0.5);
        }
        Rule(1, ok,
             what + " comes closer than " + std::to_string(int(std::lround(margin))) +
                 " px to the outline of its button " + Str(hit));
      }
      // 4. Nothing leaves the screen.
      // A strip's tiles on its later pages stand beyond the screen's edge
      // until the strip is dragged.
      if (!t.drawn) Rule(4, Inside(t.ink, rt::Rectangle(0, 0, W, H), 0.5, 0.5), what + " leaves the screen");
    }

    // 1 and 4 on a dialog's panel: its texts keep off the frame, by a margin,
    // and its buttons stay on the panel.
    if (OnDialogPanel(id_) && window.numChildren() > 0) {
      const rt::DisplayObject& panel = *window.getChildAt(0);
      const rt::Rectangle outer = panel.getBounds(&stage());
      const rt::Rectangle inner = InnerField(RenderAlone(panel, W, H), outer);
      const double margin = 8 * scale;
      const rt::Rectangle room(inner.x + margin, inner.y + margin, inner.width - 2 * margin, inner.height - 2 * margin);
      for (const Shown_Text& t : texts) {
        if (t.button) continue;
        Rule(4, Inside(t.ink, inner, 0.5, 0.5),
             where + ": \"" + t.bitmap->iText + "\" (ink " + Str(t.ink) + ") crosses the frame of its panel " +
                 Str(inner));
        Rule(1, !Inside(t.ink, inner, 0.5, 0.5) || Inside(t.ink, room, 0.5, 0.5),
             where + ": \"" + t.bitmap->iText + "\" (ink " + Str(t.ink) + ") comes closer than " +
                 std::to_string(int(margin)) + " px to the frame of its panel " + Str(inner));
      }
      Each<OButton>(&window, [&](OButton& b) {
        if (!Shown(&b)) return;
        const rt::Rectangle r = HitRect(b, stage());
        Rule(4, Inside(r, outer, 1, 1),
             where + ": button " + Str(r) + " crosses the border of its panel " + Str(outer));
      });
    }

    // 1 and 4 on the plates of the other windows: what stands on a plate
    // stays on it, and its texts keep off the edge of the field they stand on.
    for (const Plate& plate : kPlates)
      if (plate.id == id_) CheckPlate(where, window, plate, texts);

    // 3. The captions of a column or a row of buttons of one size share one size.
    std::vector<std::pair<OButton*, rt::Rectangle>> captioned;
    for (const auto& [button, cap] : captionCaps) captioned.emplace_back(button, HitRect(*button, stage()));
    std::vector<size_t> group(captioned.size());
    for (size_t i = 0; i < group.size(); ++i) group[i] = i;
    std::function<size_t(size_t)> root = [&](size_t i) { return group[i] == i ? i : group[i] = root(group[i]); };
    auto near = [](double a, double b) { return std::abs(a - b) <= 1.5; };
    for (size_t i = 0; i < captioned.size(); ++i)
      for (size_t j = i + 1; j < captioned.size(); ++j) {
        const rt::Rectangle &a = captioned[i].second, &b = captioned[j].second;
        if (near(a.width, b.width) && near(a.height, b.height) && (near(a.x, b.x) || near(a.y, b.y)))
          group[root(i)] = root(j);
      }
    std::map<size_t, std::vector<size_t>> groups;
    for (size_t i = 0; i < captioned.size(); ++i) groups[root(i)].push_back(i);
    for (const auto& [r, members] : groups) {
      if (members.size() < 2) continue;
      double lo = 1e9, hi = 0;
      std::ostringstream m;
      m << where << ": the captions of one group of buttons differ in size:";
      for (size_t i : members) {
        const double cap = captionCaps[captioned[i].first];
        lo = std::min(lo, cap), hi = std::max(hi, cap);
        for (const Shown_Text& t : texts)
          if (t.button == captioned[i].first) m << " \"" << t.bitmap->iText << "\" " << cap << " px;";
      }
      // The measure reads accents and the effect's edge to a few per cent,
      // and a small caption's ink to a pixel row at its top and its foot.
      Rule(3, hi - lo <= std::max(2.0, 0.08 * hi), m.str());
    }

    // 5. Contrast: the letters against the same pixels with no text drawn.
    const Frame shown = Render(stage());
    for (const Shown_Text& t : texts)
      if (!t.drawn) t.bitmap->visible(false);
    const Frame bare = Render(stage());
    for (const Shown_Text& t : texts) t.bitmap->visible(true);
    // A strip's tiles are drawn into its picture with their texts: they are
    // looked at on their own layer, drawn with and without its texts.
    struct Drawn {
      Frame shown, bare;
      rt::Point origin;
    };
    std::map<const rt::DisplayObject*, Drawn> layers;
    auto layerOf = [](const rt::DisplayObject& o) {
      const rt::DisplayObject* root = &o;
      while (root->parent()) root = root->parent();
      return root;
    };
    for (const Shown_Text& t : texts) {
      if (!t.drawn) continue;
      const rt::DisplayObject* layer = layerOf(*t.bitmap);
      if (layers.count(layer)) continue;
      const rt::Rectangle b = layer->getBounds(layer);
      const rt::Point a = layer->localToGlobal({b.x, b.y}), c = layer->localToGlobal({b.x + b.width, b.y + b.height});
      const int w = std::max(1, int(std::ceil(c.x - a.x))), h = std::max(1, int(std::ceil(c.y - a.y)));
      auto draw = [&] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        cairo_translate(cr, -a.x, -a.y);
        rt::Renderer::draw(cr, *layer);
        cairo_destroy(cr);
        Frame f = Grab(surface);
        cairo_surface_destroy(surface);
        return f;
      };
      Drawn d;
      d.origin = a;
      d.shown = draw();
      for (const Shown_Text& u : texts)
        if (u.drawn && layerOf(*u.bitmap) == layer) u.bitmap->visible(false);
      d.bare = draw();
      for (const Shown_Text& u : texts)
        if (u.drawn && layerOf(*u.bitmap) == layer) u.bitmap->visible(true);
      layers[layer] = std::move(d);
    }
    // 1 and 4 on the tiles of a strip: a tile's label stays on what its tile
    // paints, a tenth of the tile's height clear of its outline.
    for (const Shown_Text& t : texts) {
      if (!t.drawn) continue;
      const rt::DisplayObject* layer = layerOf(*t.bitmap);
      const Drawn& d = layers[layer];
      const auto ink = Painted(*t.bitmap, kInk, false);
      const rt::DisplayObject* tile = t.bitmap;
      while (tile->parent() && tile->parent() != layer) tile = tile->parent();
      if (!ink || tile == layer) continue;
      const rt::Rectangle local(ink->x - d.origin.x, ink->y - d.origin.y, ink->width, ink->height);
      const rt::Rectangle box = tile->getBounds(layer);
      const rt::Point a = layer->localToGlobal({box.x, box.y}),
                      c = layer->localToGlobal({box.x + box.width, box.y + box.height});
      int x0 = int(c.x), y0 = int(c.y), x1 = -1, y1 = -1;
      for (int y = std::max(0, int(a.y - d.origin.y)); y < std::min(d.bare.h, int(c.y - d.origin.y)); ++y)
        for (int x = std::max(0, int(a.x - d.origin.x)); x < std::min(d.bare.w, int(c.x - d.origin.x)); ++x)
          if ((d.bare.at(x, y) >> 24) >= 128)
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      if (x1 < 0) continue;
      const rt::Rectangle painted(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
      const double margin = std::min(8 * scale, painted.height / 10);
      const rt::Rectangle room(painted.x + margin, painted.y + margin, painted.width - 2 * margin,
                               painted.height - 2 * margin);
      const std::string what = where + ": \"" + t.bitmap->iText + "\" (ink " + Str(local) + " on its tile)";
      Rule(4, Inside(local, painted, 0.5, 0.5), what + " leaves its tile " + Str(painted));
      Rule(1, !Inside(local, painted, 0.5, 0.5) || Inside(local, room, 0.5, 0.5),
           what + " comes closer than " + std::to_string(int(std::lround(margin))) + " px to the outline of its tile " +
               Str(painted));
    }
    for (const Shown_Text& t : texts) {
      const rt::BitmapData& data = *t.bitmap->bitmapData();
      const Drawn* drawn = t.drawn ? &layers[layerOf(*t.bitmap)] : nullptr;
      const Frame& on = drawn ? drawn->shown : shown;
      const Frame& off = drawn ? drawn->bare : bare;
      // Where the text's pixels land on the frame looked at.
      const rt::Point o0 = t.bitmap->localToGlobal({0, 0}), o1 = t.bitmap->localToGlobal({1, 1});
      const PixelMap map(*t.bitmap);
      std::vector<double> letters, behind;
      for (int y = 0; y < data.height(); ++y)
        for (int x = 0; x < data.width(); ++x) {
          if ((data.getPixel32(x, y) >> 24) < 250) continue;
          const rt::Point p = drawn ? rt::Point{o0.x + (x + 0.5) * (o1.x - o0.x) - drawn->origin.x,
                                                o0.y + (y + 0.5) * (o1.y - o0.y) - drawn->origin.y}
                                    : map.at(x, y);
          const int fx = int(std::floor(p.x)), fy = int(std::floor(p.y));
          if (!on.inside(fx, fy)) continue;
          letters.push_back(Luminance(on.at(fx, fy)));
          behind.push_back(Luminance(off.at(fx, fy)));
        }
      if (letters.empty()) continue;
      const double a = Median(letters), b = Median(behind);
      const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
      std::ostringstream m;
      m << where << ": \"" << t.bitmap->iText << "\" stands out from behind it by " << ratio << ":1 only";
      Rule(5, ratio >= 3, m.str());
    }
  }

  // The plate's picture part under the plate's point: the largest part of
  // the picture there that is not the room behind it (as wide as the screen).
  const rt::SymbolArt* FindPlate(OWindow& window, const Plate& plate, rt::Point at) {
    const rt::SymbolArt* found = nullptr;
    double area = 0;
    Each<rt::SymbolArt>(&window, [&](rt::SymbolArt& a) {
      if (!Shown(&a) || !a.symbol() || a.symbol()->name() != plate.picture) return;
      const rt::Rectangle k = a.inkBounds();
      const rt::Point p = a.localToGlobal({k.x, k.y}), q = a.localToGlobal({k.x + k.width, k.y + k.height});
      const rt::Rectangle r(std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y));
      if ((plate.x >= 0 && !r.contains(at.x, at.y)) || r.width >= stage().stageWidth()) return;
      if (r.width * r.height > area) area = r.width * r.height, found = &a;
    });
    return found;
  }

  static rt::Rectangle StageRect(const rt::DisplayObject& o, const rt::Rectangle& local) {
    const rt::Point p = o.localToGlobal({local.x, local.y}),
                    q = o.localToGlobal({local.x + local.width, local.y + local.height});
    return rt::Rectangle(std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y));
  }

  void CheckPlate(const std::string& where, OWindow& window, const Plate& plate, const std::vector<Shown_Text>& texts) {
    const int W = stage().stageWidth(), H = stage().stageHeight();
    const double scale = OGlobal::Scale();
    const rt::Rectangle& view = OGlobal::ViewporRect();
    const rt::Point at{view.x + plate.x * scale, view.y + plate.y * scale};
    const rt::SymbolArt* art = FindPlate(window, plate, at);
    if (plate.x < 0 && !art) return;  // not on the screen now
    const std::string name = std::string(plate.picture) + " at (" + std::to_string(int(plate.x)) + "," +
                             std::to_string(int(plate.y)) + ")";
    Rule(4, art != nullptr, where + ": no plate " + name);
    if (!art) return;
    const rt::Rectangle outer = StageRect(*art, art->inkBounds());
    // The picture the plate is a part of, drawn alone: the fields on it.
    const rt::DisplayObject* picture = art;
    while (picture->parent() && picture->parent() != &window && picture->name() != plate.picture)
      picture = picture->parent();
    const Frame shape = RenderAlone(*picture, W, H);
    auto centre = [](const rt::Rectangle& r) { return rt::Point{r.x + r.width / 2, r.y + r.height / 2}; };
    auto on = [&](const rt::Rectangle& r) {
      const rt::Point c = centre(r);
      return outer.contains(c.x, c.y);
    };
    auto inPicture = [&](const rt::DisplayObject& o) {
      for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (p == picture) return true;
      return false;
    };
    for (const Shown_Text& t : texts) {
      if (t.button || t.drawn || !on(t.ink)) continue;
      const std::string what = where + ": \"" + t.bitmap->iText + "\" (ink " + Str(t.ink) + ")";
      Rule(4, Inside(t.ink, outer, 0.5, 0.5), what + " crosses the border of its plate " + name + " " + Str(outer));
      const rt::Rectangle field = InnerField(shape, centre(t.ink));
      // A tenth of the field's height, as on a button, and no more than on a
      // dialog's panel.
      const double margin = std::min(8 * scale, field.height / 10);
      const rt::Rectangle room(field.x + margin, field.y + margin, field.width - 2 * margin, field.height - 2 * margin);
      Rule(1, Inside(t.ink, room, 0.5, 0.5),
           what + " comes closer than " + std::to_string(int(std::lround(margin))) + " px to the edge of the field " +
               Str(field) + " it stands on, on " + name);
    }
    Each<OButton>(&window, [&](OButton& b) {
      if (!Shown(&b)) return;
      const rt::Rectangle r = HitRect(b, stage());
      if (!on(r)) return;
      Rule(4, Inside(r, outer, 1, 1),
           where + ": button " + (b.name().empty() ? "" : b.name() + " ") + Str(r) +
               " crosses the border of its plate " + name + " " + Str(outer));
    });
    // Pictures laid on the plate (not its own parts, not a button's art, not
    // the room drawn before it).
    bool above = false;
    Each<rt::SymbolArt>(&window, [&](rt::SymbolArt& a) {
      if (inPicture(a)) above = true;
      if (!above || !Shown(&a) || !a.symbol() || inPicture(a)) return;
      for (const rt::DisplayObject* p = a.parent(); p && p != &window; p = p->parent())
        if (dynamic_cast<const OButton*>(p)) return;
      const rt::Rectangle k = a.inkBounds();
      if (k.width <= 0 || k.height <= 0) return;
      const rt::Rectangle r = StageRect(a, k);
      if (!on(r) || r.width >= outer.width) return;
      Rule(4, Inside(r, outer, 1, 1),
           where + ": the picture " + a.symbol()->name() + " " + Str(r) + " crosses the border of its plate " + name +
               " " + Str(outer));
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
      id_ = id;
      Check(where.str(), *w);
      CheckPictures(where.str(), *w);
      CheckFrame(where.str(), *w);
    }
    // The levels whose game screen opens with a hint over the board.
    for (int level : {1, 4, 8}) {
      std::ostringstream where;
      where << "window " << UI::miGameSP << " at level 1-" << level + 1 << ", " << language << ", " << size.w << "x"
            << size.h;
      PacksManagerCustom::instance().startLevel(0, level);
      OWindow* w = game->OpenWindow(UI::miGameSP);
      ASSERT_TRUE(w) << where.str();
      Shot(std::to_string(UI::miGameSP) + "-1-" + std::to_string(level + 1) + "-" + language + "-" +
           std::to_string(size.w) + "x" + std::to_string(size.h));
      id_ = UI::miGameSP;
      Check(where.str(), *w);
      CheckPictures(where.str(), *w);
      CheckFrame(where.str(), *w);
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
