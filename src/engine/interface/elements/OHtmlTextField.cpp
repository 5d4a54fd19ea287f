/*
 * Shows simple HTML as plain text in one uniform format. The constructor fixes the size and builds
 * the format before it sets the text, because prText applies that format to whatever it has just
 * written. PlainText does the conversion in a single pass from left to right, and the source
 * string is kept beside the result.
 */
#include "engine/interface/elements/OHtmlTextField.h"

#include <algorithm>
#include <cctype>

#include "engine/core/OGlobal.h"
#include "engine/interface/elements/OInputTextField.h"

OHtmlTextField::OHtmlTextField(double width, double height, const rt::Value& font, double size, double letterSpacing,
                               bool border, const rt::Value& colour, const std::string& html, double x, double y,
                               bool scaled)
    : border_(border) {
  const double s = scaled ? OGlobal::Scale() : 1;
  // A block that only displays text takes no mouse input itself.
  mouseEnabled(false);
  autoSize(rt::TextField::AutoSize::None);
  multiline(true);
  wordWrap(true);
  this->width(width * s);
  this->height(height * s);
  this->x(x * s);
  this->y(y * s);
  format_ = OInputTextField::FontFormat(font);
  format_.size = size * s;
  format_.letterSpacing = letterSpacing * s;
  format_.align = rt::TextAlign::Left;
  // An array is read as hue, saturation and brightness; any other value is taken as the packed RGB
  // number.
  format_.color = colour.isArray() ? OInputTextField::Colour(colour) : static_cast<uint32_t>(colour.toNumber());
  defaultTextFormat(format_);
  prText(html);
}

std::string OHtmlTextField::PlainText(const std::string& html) {
  static const std::pair<const char*, const char*> kEntities[] = {{"&lt;", "<"},   {"&gt;", ">"},   {"&quot;", "\""},
                                                                  {"&apos;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
  std::string out;
  for (size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const size_t end = html.find('>', i);
      if (end == std::string::npos) break;  // an unclosed tag shows nothing
      std::string tag = html.substr(i + 1, end - i - 1);
      std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
      // The prefix test accepts "br", "br/" and "br /" alike. Other tags vanish without leaving a
      // space, so "a<b>c</b>" gives "ac".
      if (tag.rfind("br", 0) == 0 || tag == "/p") out += '\n';
      i = end + 1;
      continue;
    }
    // Decoded text is not scanned again, so "&amp;lt;" shows as "&lt;" and not as "<". An
    // ampersand that starts none of the listed entities is copied as it stands.
    if (html[i] == '&') {
      bool decoded = false;
      for (const auto& [name, text] : kEntities) {
        const std::string n = name;
        if (html.compare(i, n.size(), n) == 0) {
          out += text;
          i += n.size();
          decoded = true;
          break;
        }
      }
      if (decoded) continue;
    }
    out += html[i++];
  }
  return out;
}

void OHtmlTextField::prText(const std::string& html) {
  html_ = html;
  // The text goes in first, since the format is applied to the characters already in the field.
  text(PlainText(html));
  setTextFormat(format_);
}

void OHtmlTextField::prFormat(const rt::TextFormat& format) {
  format_ = format;
  defaultTextFormat(format_);
  setTextFormat(format_);
}
