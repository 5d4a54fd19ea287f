#pragma once
// The rows of the game's layout factories (GL, in the app) that code below
// the app writes itself: the image buttons here call their caption painter
// with a HeaderRow, and the game's windows build HeaderRow, TextAlignRow and
// InvisibleButtonRow rows through their host and write the text cells of
// the Header and TextAlign rows in their layout tables. GL reads them
// through these same types (GL::HeaderRow is HeaderRow); its other rows are
// declared in GL.h. The factory cell is left for the writer to fill: these
// layers know the factories only by the value they are handed. Every cell
// has an initializer, so that a row written by name may leave any out.
//
//   host.Row(HeaderRow{.w = 200, .size = 44, .colour = "yellow", .text = "Play", .x = 0, .y = 20});
//   LayoutRow::Set(row, &HeaderRow::text, "Level 1-1");
#include <string>
#include <tuple>

#include "runtime/core/Value.h"

// A text centred in a box as high as its font size; a text (not a number) is
// upper-cased in the row itself, so that later builds of a shared table see
// the capitals.
struct HeaderRow {
  rt::Value factory{};
  double w = 0;
  double size = 0;
  std::string colour{};
  rt::Value text{};  // a text, or a number shown as it prints
  double x = 0, y = 0;
  auto cells() { return std::tie(factory, w, size, colour, text, x, y); }
};

// A text aligned in a w x h box: hAlign 0 left, 1 centre, 2 right; vAlign 0
// top, 1 middle, 2 bottom. The box height, not the font size, picks the
// letter spacing and the preset.
struct TextAlignRow {
  rt::Value factory{};
  double w = 0, h = 0;
  double size = 0;
  std::string colour{};
  std::string text{};
  int hAlign = 0, vAlign = 0;
  double x = 0, y = 0;
  auto cells() { return std::tie(factory, w, h, size, colour, text, hAlign, vAlign, x, y); }
};

// A button that shows nothing over a w x h hit area.
struct InvisibleButtonRow {
  rt::Value factory{};
  double w = 0, h = 0;
  double x = 0, y = 0;
  auto cells() { return std::tie(factory, w, h, x, y); }
};
