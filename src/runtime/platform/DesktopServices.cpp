/*
 * Holds the one DesktopServices object of the process and the helpers that build and check links.
 * current() returns what install() stored, or creates the SDL implementation on first need.
 */
#include "runtime/platform/DesktopServices.h"

#include <algorithm>
#include <cctype>

#include "runtime/platform/sdl/SdlDesktopServices.h"

namespace rt {

namespace {
std::unique_ptr<DesktopServices>& installed() {
    static std::unique_ptr<DesktopServices> services;
    return services;
}
} // namespace

DesktopServices& DesktopServices::current() {
    auto& s = installed();
    if (!s) s = std::make_unique<SdlDesktopServices>(std::vector<std::string>{});
    return *s;
}

// Destroys the service installed before, so references from an earlier current() become invalid.
// Installing null makes the next current() create the SDL one again.
void DesktopServices::install(std::unique_ptr<DesktopServices> services) { installed() = std::move(services); }

std::string DesktopServices::percentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // Not isalnum: under some locales it takes bytes above 127 as letters.
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes "%20", and a UTF-8 "é" becomes "%C3%A9".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string DesktopServices::mailtoLink(const std::string& subject, const std::string& body) {
    // Encoding turns "&" into "%26", so a subject containing it cannot start another field. The
    // address is left empty.
    return "mailto:?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

bool DesktopServices::isOutsideLink(const std::string& url, std::string* why) {
    auto refuse = [&](const std::string& reason) {
        if (why) *why = "link \"" + url + "\" refused: " + reason;
        return false;
    };
    const size_t colon = url.find(':');
    std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return refuse("only http and https links are opened");
    if (url.compare(colon, 3, "://") != 0 || url.size() <= colon + 3) return refuse("no host");
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return refuse("white space or control characters");
    return true;
}

} // namespace rt
