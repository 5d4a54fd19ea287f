/*
 * Converts between a TextStyle and a format with optional fields: of() sets all eight, while
 * applyTo() leaves the style alone where a field is unset.
 */
#include "runtime/display/TextFormat.h"

namespace rt {

TextFormat::TextFormat(std::string font, double size, uint32_t color, bool bold)
    : font(std::move(font)), size(size), color(color & 0xFFFFFF), bold(bold) {}

TextFormat TextFormat::of(const TextStyle& s) {
    TextFormat f(s.font, s.size, s.color, s.bold);
    f.italic = s.italic;
    f.align = s.align;
    f.leading = s.leading;
    f.letterSpacing = s.letterSpacing;
    return f;
}

void TextFormat::applyTo(TextStyle& s) const {
    if (font) s.font = *font;
    if (size) s.size = *size;
    if (color) s.color = *color & 0xFFFFFF;
    // This tests whether bold is set, not its value: a format holding false turns bold off.
    if (bold) s.bold = *bold;
    if (italic) s.italic = *italic;
    if (align) s.align = *align;
    if (leading) s.leading = *leading;
    if (letterSpacing) s.letterSpacing = *letterSpacing;
}

} // namespace rt
