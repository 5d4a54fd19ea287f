#pragma once
// A read-only block of text given as simple HTML: multi-line, word-wrapped,
// left aligned, of a fixed size. The runtime's fields draw plain text, so
// the field shows the text with its tags taken out (<br> and </p> break the
// line) and the five common entities decoded; prText gives back the HTML as
// it was set.
//
// Sizes, positions, font size and letter spacing are design-frame units,
// multiplied by the global scale when `scaled`. The colour is 0xRRGGBB or
// [hue, saturation, brightness].
#include <string>

#include "runtime/core/Value.h"
#include "runtime/display/TextField.h"

class OHtmlTextField : public rt::TextField {
 public:
  OHtmlTextField(double width, double height, const rt::Value& font, double size, double letterSpacing, bool border,
                 const rt::Value& colour, const std::string& html, double x, double y, bool scaled = true);

  // The text a piece of HTML shows.
  static std::string PlainText(const std::string& html);

  const std::string& prText() const { return html_; }
  void prText(const std::string& html);
  const rt::TextFormat& prFormat() const { return format_; }
  // Applied to all the text and as the default.
  void prFormat(const rt::TextFormat& format);

  bool border() const { return border_; }

 private:
  std::string html_;
  rt::TextFormat format_;
  bool border_ = false;
};
