#pragma once
// An editable one-line field for a name or an address: it takes only the
// letters A-Z and a-z, the digits, the space and "@._-", and at most
// `maxChars` characters (0: no limit).
//
// Typing: while the field has the keyboard focus (a press on it, or
// prFocus(true)), each key-down of the stage with a character appends it when
// it is allowed and there is room; Backspace takes the last one off. There is
// no caret or selection: characters are always added at the end.
//
// Sizes, positions, font size and letter spacing are design-frame units; the
// colour is hue, saturation, brightness. The font is a class or sprite whose
// child 0 is a text field lending its format (the default format otherwise).
#include <memory>
#include <string>

#include "runtime/core/ScopedListener.h"
#include "runtime/core/Value.h"
#include "runtime/display/TextField.h"

namespace rt {
class KeyboardEvent;
}

class OInputTextField : public rt::TextField {
 public:
  OInputTextField(double width, double height, const rt::Value& font, double size, double letterSpacing, bool border,
                  const rt::Value& colour, const std::string& text, int maxChars, double x, double y);
  ~OInputTextField() override;

  // Whether the field would take `c` at all.
  static bool Allowed(unsigned c);
  // The format lent by a font class or sprite, or the default one.
  static rt::TextFormat FontFormat(const rt::Value& font);
  // A [hue, saturation, brightness] array as 0xRRGGBB.
  static uint32_t Colour(const rt::Value& hsb);

  // The text without leading and trailing spaces.
  std::string prText() const;
  // An empty text is kept as one space, so the field keeps its line.
  void prText(const std::string& text);
  const rt::TextFormat& prFormat() const { return format_; }
  // Applied to all the text and as the default.
  void prFormat(const rt::TextFormat& format);

  bool prFocus() const { return focus_; }
  // Gains or loses the keys; the format is applied to the whole text again.
  void prFocus(bool on);
  // One typed character: appended when allowed and within the maximum.
  // Returns whether it was.
  bool Type(unsigned c);

  bool border() const { return border_; }
  int maxChars() const { return maxChars_; }

 private:
  void OnKeyDown(rt::KeyboardEvent& e);

  rt::TextFormat format_;
  bool border_ = false;
  int maxChars_ = 0;
  bool focus_ = false;
  rt::ScopedListener keys_;  // on the stage we take keys from
  rt::ListenerKey keyKey_;
};
