#pragma once
// UTF-8 texts character by character, for code that cuts, counts or
// capitalises what the player reads.

#include <cstddef>
#include <string>
#include <string_view>

namespace rt::utf8 {

bool valid(std::string_view text);
// The number of characters of a valid text.
long length(std::string_view text);
// The first `count` characters of a valid text (all of it when it is shorter).
std::string head(std::string_view text, long count);
// The Unicode upper case of a valid text; any other text as it is.
std::string upper(const std::string& text);
// Where the character after the one starting at byte `index` starts, by the
// lead byte; never beyond the end of the text.
size_t next(std::string_view text, size_t index);

} // namespace rt::utf8
