#pragma once
// The look of text as a text field is told it: every field may be left unset,
// and applying a format changes only the fields it sets.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/text/TextStyle.h"

namespace rt {

struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color; // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<TextAlign> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    TextFormat() = default;
    TextFormat(std::string font, double size, uint32_t color, bool bold = false);

    // Every field set from a style.
    static TextFormat of(const TextStyle& style);
    void applyTo(TextStyle& style) const;

    bool operator==(const TextFormat&) const = default;
};

} // namespace rt
