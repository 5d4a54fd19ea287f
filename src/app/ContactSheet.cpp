/*
 * Renders the catalogue's pictures into one labelled grid and saves it as a PNG. The work runs in
 * two passes: the catalogue is first flattened into a list of tiles, then each tile's place
 * follows from its index alone, twelve to a row. A loading failure travels beside the list as a
 * flag, so it changes the result without stopping the drawing.
 */
#include "app/ContactSheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/AssetCatalogue.h"
#include "runtime/assets/Symbol.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextLayout.h"

namespace {

constexpr int kTile = 120;  // art area of one tile, in pixels
constexpr int kLabel = 22;  // label strip under it
constexpr int kGap = 8;
constexpr int kColumns = 12;
constexpr int kPad = 6;  // art inset inside its tile
constexpr double kMinLabelSize = 7;
constexpr uint32_t kTileColour = 0xFF6B4A35;     // the brown behind each picture
constexpr uint32_t kMissingColour = 0xFFD91919;  // a picture that did not load

struct Tile {
  std::string label;
  std::shared_ptr<const rt::Symbol> symbol;
  int frame = 0;  // 0: the whole picture
};

// Sounds are skipped, and a clip gives one tile per frame, labelled with the member and frame
// number. A member that does not load still gets a tile, with a null symbol. allLoaded is only
// ever cleared here, so the caller must start it at true.
std::vector<Tile> tiles(bool& allLoaded) {
  std::vector<Tile> out;
  for (const auto& e : AssetCatalogue::entries()) {
    if (e.kind == AssetKind::Sound) continue;
    auto s = AssetCatalogue::symbol(e.member);
    if (!s) allLoaded = false;
    if (s && s->isClip()) {
      for (const auto& f : s->frames()) out.push_back({e.member + ":" + std::to_string(f.number), s, f.number});
    } else {
      out.push_back({e.member, s, 0});
    }
  }
  return out;
}

void drawTile(rt::BitmapData& sheet, const Tile& t, int x, int y) {
  sheet.fillRect({x, y, kTile, kTile}, kTileColour);
  if (!t.symbol) {
    sheet.fillRect({x + kPad, y + kPad, kTile - 2 * kPad, kTile - 2 * kPad}, kMissingColour);
  } else {
    // Frame numbers count from 1, hence the - 1. The smaller ratio keeps the whole picture inside
    // the 108-pixel room: art of 216 x 54 gives min(0.5, 2), so it is drawn at half size.
    rt::SymbolBox b = t.symbol->boundsOf(t.frame ? t.symbol->frames()[t.frame - 1].elementId : std::string());
    double room = kTile - 2 * kPad;
    double scale = b.empty() ? 1 : std::min(room / b.width, room / b.height);
    rt::SymbolRaster r = t.frame ? t.symbol->renderFrame(t.frame, scale) : t.symbol->render(scale);
    if (r.bitmap) {
      double bx = x + (kTile - r.bitmap->width()) / 2.0, by = y + (kTile - r.bitmap->height()) / 2.0;
      sheet.paint(*r.bitmap, bx, by);
    }
  }
  rt::TextStyle style;
  style.size = 12;
  style.color = 0x222222;
  style.align = rt::TextAlign::Center;
  rt::TextLayout label(t.label, style);
  // Long member names shrink to their tile rather than run into the next one.
  while (label.textWidth() > kTile + kGap - 2 && style.size > kMinLabelSize) {
    style.size -= 0.5;
    label = rt::TextLayout(t.label, style);
  }
  label.setBoxWidth(kTile + kGap);
  sheet.paintText(label, x - kGap / 2.0, y + kTile + 2);
}

}  // namespace

bool ContactSheet::write(const std::string& pngPath) {
  bool ok = true;
  std::vector<Tile> all = tiles(ok);
  // Rounds up, so 13 tiles take 2 rows.
  int rows = static_cast<int>((all.size() + kColumns - 1) / kColumns);
  int width = kGap + kColumns * (kTile + kGap);
  int height = kGap + rows * (kTile + kLabel + kGap);
  auto sheet = rt::BitmapData::create(width, std::max(1, height), false, 0xFFEFE6D8);
  for (size_t i = 0; i < all.size(); ++i) {
    int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
    drawTile(*sheet, all[i], kGap + col * (kTile + kGap), kGap + row * (kTile + kLabel + kGap));
  }
  if (!sheet->writePng(pngPath)) {
    std::fprintf(stderr, "[contact-sheet] cannot write %s\n", pngPath.c_str());
    return false;
  }
  return ok;
}
