#pragma once
// Factories of the controls that are built from nested rows, and three
// further animator sets. A layout nests such a control's row inside an
// ODisplay::IDisplayObjectMake row, which builds it and places it; the
// rows below carry no receiving-field triple of their own.
//
//   [OInterface::OTabMakeF(), [child rows], w, h, value animator or null, animator set or null]
//   [OInterface::OCounterMakeF(), [wheel rows], w, h, animator set (may be absent or null)]
//   [OInterface::OIObjectMakeF(), [child rows], animator set or null, x, y]      (x, y raw)
//   [OInterface::OProgressMakeF(), [child rows], animator set or null]
//   [OInterface::OInputTextFieldMakeF(), w, h, font, size, spacing, border, [h, s, b], text, max chars, x, y]
//   [OInterface::OHtmlTextFieldMakeF(), w, h, font, size, spacing, border, colour, text, x, y]
//
// Child rows and wheel rows are ordinary layout rows; a counter's wheel rows
// name its field "iDigits" with indexes 0, 1, ...
#include <memory>

#include "runtime/core/Value.h"

class OTab;
class OCounter;
class OIObject;
class OProgress;
class OInputTextField;
class OHtmlTextField;

class OInterface {
 public:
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
