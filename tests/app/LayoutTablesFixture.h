#pragma once
// What the tests of the layout classes share: the five classes by name, a
// cell-by-cell comparison of two sets of tables, and the wide-screen margin
// set from a stage size for the time of a test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GL.h"
#include "app/LibraryDefault.h"
#include "app/UI_DE.h"
#include "app/UI_EN.h"
#include "app/UI_FR.h"
#include "app/UI_RU.h"

namespace layouts {

struct LayoutClass {
  std::string name;
  std::function<std::unique_ptr<LibraryDefault>()> make;
};

inline const std::vector<LayoutClass>& AllClasses() {
  static const std::vector<LayoutClass> classes = {{"LibraryDefault",
                                                    [] { return std::make_unique<LibraryDefault>(); }},
                                                   {"UI_DE", [] { return std::make_unique<UI_DE>(); }},
                                                   {"UI_EN", [] { return std::make_unique<UI_EN>(); }},
                                                   {"UI_FR", [] { return std::make_unique<UI_FR>(); }},
                                                   {"UI_RU", [] { return std::make_unique<UI_RU>(); }}};
  return classes;
}

// Deep equality of cells: nested rows element by element, anything else as the runtime compares it.
inline bool SameCell(const rt::Value& a, const rt::Value& b) {
  if (a.isArray() && b.isArray()) {
    const auto &x = a.array()->items, &y = b.array()->items;
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
      if (!SameCell(x[i], y[i])) return false;
    return true;
  }
  return a == b;
}

// Every cell in which `variant` differs from `base`, as "slot row.element: old -> new",
// and "slot: N rows -> M rows" or "slot row: N elements -> M" where the shapes differ.
inline std::vector<std::string> Changes(const LibraryDefault& base, const LibraryDefault& variant) {
  std::vector<std::string> out;
  const auto a = base.NamedTables(), b = variant.NamedTables();
  for (size_t t = 0; t < a.size(); ++t) {
    const auto &ra = a[t].second.array()->items, &rb = b[t].second.array()->items;
    const std::string& slot = a[t].first;
    if (ra.size() != rb.size()) {
      out.push_back(slot + ": " + std::to_string(ra.size()) + " rows -> " + std::to_string(rb.size()));
      continue;
    }
    for (size_t r = 0; r < ra.size(); ++r) {
      const auto &ca = ra[r].array()->items, &cb = rb[r].array()->items;
      if (ca.size() != cb.size()) {
        out.push_back(slot + " " + std::to_string(r) + ": " + std::to_string(ca.size()) + " elements -> " +
                      std::to_string(cb.size()));
        continue;
      }
      for (size_t e = 0; e < ca.size(); ++e)
        if (!SameCell(ca[e], cb[e]))
          out.push_back(slot + " " + std::to_string(r) + "." + std::to_string(e) + ": " + ca[e].debugString() + " -> " +
                        cb[e].debugString());
    }
  }
  return out;
}

// The rows of a table put in a new order (order[k] is the old number of new row k).
inline void Reorder(const rt::Value& table, const std::vector<size_t>& order) {
  std::vector<rt::Value> rows;
  for (size_t old : order) rows.push_back(table.array()->items.at(old));
  table.array()->items = rows;
}

// The stage size that the margin is computed from, for one test.
class StageSize {
 public:
  StageSize(int width, int height) : width_(GL::stageWidth), height_(GL::stageHeight) {
    GL::stageWidth = width;
    GL::stageHeight = height;
  }
  ~StageSize() {
    GL::stageWidth = width_;
    GL::stageHeight = height_;
  }

 private:
  int width_, height_;
};

}  // namespace layouts

namespace layouts {

// One line of Changes.
inline std::string Change(const std::string& slot, size_t row, size_t element, const rt::Value& from,
                          const rt::Value& to) {
  return slot + " " + std::to_string(row) + "." + std::to_string(element) + ": " + from.debugString() + " -> " +
         to.debugString();
}

// The lines of image-button rows first..last changed in width (and left edge unless oldX == newX).
inline std::vector<std::string> ButtonChanges(const std::string& slot, size_t first, size_t last, double oldW,
                                              double newW, double oldX, double newX) {
  std::vector<std::string> out;
  for (size_t r = first; r <= last; ++r) {
    out.push_back(Change(slot, r, LayoutRow::IndexOf(&GL::MakeImageButtonShiftRow::w), oldW, newW));
    if (oldX != newX) out.push_back(Change(slot, r, LayoutRow::IndexOf(&GL::MakeImageButtonShiftRow::x), oldX, newX));
  }
  return out;
}

inline std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace layouts
