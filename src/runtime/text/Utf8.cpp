/*
 * Wraps GLib's UTF-8 functions for string views, passing sizes explicitly so that the views need
 * no terminating zero.
 */
#include "runtime/text/Utf8.h"

#include <glib.h>

#include <algorithm>

namespace rt::utf8 {

bool valid(std::string_view text) { return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr); }

long length(std::string_view text) { return g_utf8_strlen(text.data(), static_cast<gssize>(text.size())); }

std::string head(std::string_view text, long count) {
    size_t end = 0;
    // Steps over whole characters, so the cut never splits one; a count of 0 or less gives an
    // empty string.
    for (long i = 0; i < count && end < text.size(); ++i) end = next(text, end);
    return std::string(text.substr(0, end));
}

std::string upper(const std::string& text) {
    if (!valid(text)) return text;
    gchar* up = g_utf8_strup(text.c_str(), static_cast<gssize>(text.size()));
    std::string out = up ? up : text;
    // GLib allocated the result, so g_free() releases it once copied.
    g_free(up);
    return out;
}

size_t next(std::string_view text, size_t index) {
    if (index >= text.size()) return text.size();
    const char* p = text.data() + index;
    // A lead byte may promise more bytes than are left; the minimum keeps the index inside the
    // text.
    return std::min(text.size(), index + static_cast<size_t>(g_utf8_next_char(p) - p));
}

} // namespace rt::utf8
