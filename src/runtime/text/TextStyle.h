#pragma once
// How a run of text looks: the part of a text format that layout needs.

#include <cstdint>
#include <string>

#include "runtime/text/Fonts.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = Fonts::gameFamily;
    double size = 12;          // em size in units
    uint32_t color = 0x000000; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;       // extra space between lines; negative pulls them together
    double letterSpacing = 0; // extra space between letters

    bool operator==(const TextStyle&) const = default;
};

} // namespace rt
