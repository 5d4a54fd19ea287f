#pragma once
// Factories of the controls that are built from nested rows, and three
// further animator sets. A layout nests such a control's row inside an
// ODisplay::IDisplayObjectMake row, which builds it and places it; the
// rows below carry no receiving-field triple of their own. Factory X reads
// an XRow.
//
// Child rows and wheel rows are ordinary layout rows; a counter's wheel rows
// name its field "iDigits" with indexes 0, 1, ...
#include <memory>

#include "engine/core/LayoutRow.h"
#include "runtime/core/Value.h"

class OTab;
class OCounter;
class OIObject;
class OProgress;
class OInputTextField;
class OHtmlTextField;

class OInterface {
 public:
  using Number = LayoutRow::Number;
  // Animators and animator sets may be null.
  struct OTabMakeRow {
    rt::Value factory, children;
    Number w, h;
    rt::Value valueAnimator, animators;
    auto cells() { return std::tie(factory, children, w, h, valueAnimator, animators); }
  };
  struct OCounterMakeRow {
    rt::Value factory, wheels;
    Number w, h;
    rt::Value animators;  // may also be absent
    auto cells() { return std::tie(factory, wheels, w, h, animators); }
  };
  // (x, y) is taken as it stands, not fitted to the pixel grid.
  struct OIObjectMakeRow {
    rt::Value factory, children, animators;
    Number x, y;
    auto cells() { return std::tie(factory, children, animators, x, y); }
  };
  struct OProgressMakeRow {
    rt::Value factory, children, animators;
    auto cells() { return std::tie(factory, children, animators); }
  };
  struct OInputTextFieldMakeRow {
    rt::Value factory;
    Number w, h;
    rt::Value font;
    Number size, spacing;
    bool border = false;
    rt::Value colour;  // [hue, saturation, brightness]
    rt::Value text;
    Number maxChars, x, y;
    auto cells() { return std::tie(factory, w, h, font, size, spacing, border, colour, text, maxChars, x, y); }
  };
  struct OHtmlTextFieldMakeRow {
    rt::Value factory;
    Number w, h;
    rt::Value font;
    Number size, spacing;
    bool border = false;
    rt::Value colour, text;
    Number x, y;
    auto cells() { return std::tie(factory, w, h, font, size, spacing, border, colour, text, x, y); }
  };

  static std::shared_ptr<OTab> OTabMake(const rt::Array& row);
  static std::shared_ptr<OCounter> OCounterMake(const rt::Array& row);
  static std::shared_ptr<OIObject> OIObjectMake(const rt::Array& row);
  static std::shared_ptr<OProgress> OProgressMake(const rt::Array& row);
  static std::shared_ptr<OInputTextField> OInputTextFieldMake(const rt::Array& row);
  static std::shared_ptr<OHtmlTextField> OHtmlTextFieldMake(const rt::Array& row);
  static const rt::Value& OTabMakeF();
  static const rt::Value& OCounterMakeF();
  static const rt::Value& OIObjectMakeF();
  static const rt::Value& OProgressMakeF();
  static const rt::Value& OInputTextFieldMakeF();
  static const rt::Value& OHtmlTextFieldMakeF();

  static const rt::Value& iDefAnimators();
  static const rt::Value& iDefSlowAnimators();
  static const rt::Value& iDefLBButtonAnimators();
};
