/*
 * Turns the raw environment and command line into the language list and the parameter map of
 * SystemInfo. Environment access is passed in as a function, so the locale rules can be run on
 * made-up variables.
 */
#include "runtime/platform/SystemInfo.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {

// "de_DE.UTF-8@euro" -> "de-DE"; "" for the C locale or anything without a language.
std::string languageTag(std::string locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "";
    std::replace(locale.begin(), locale.end(), '_', '-');
    // The cast matters: isalpha is undefined for a negative char, which a non-ASCII byte can be.
    if (!std::isalpha(static_cast<unsigned char>(locale[0]))) return "";
    return locale;
}

} // namespace

std::string SystemInfo::language() const {
    std::string first = languages.empty() ? "en" : languages.front().substr(0, 2);
    for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return first;
}

std::vector<std::string> SystemInfo::localeLanguages(const std::function<const char*(const char*)>& getenv) {
    std::vector<std::string> out;
    auto add = [&](const std::string& locale) {
        const std::string tag = languageTag(locale);
        if (!tag.empty() && std::find(out.begin(), out.end(), tag) == out.end()) out.push_back(tag);
    };
    if (const char* list = getenv("LANGUAGE")) {
        std::string rest = list;
        // For "de:en", end is 2 and then 5, giving "de" and "en"; start becomes 6, past the size,
        // and the loop stops.
        for (size_t start = 0; start <= rest.size();) {
            const size_t end = std::min(rest.find(':', start), rest.size());
            add(rest.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, but "C" in LC_ALL still ends the search although it
        // adds no language.
        if (const char* v = getenv(name); v && *v) {
            add(v);
            break; // the first one set is the locale in force
        }
    }
    if (out.empty()) out.push_back("en");
    return out;
}

std::map<std::string, std::string> SystemInfo::launchParameters(const std::vector<std::string>& args) {
    std::map<std::string, std::string> out;
    for (const auto& a : args) {
        const size_t eq = a.find('=');
        // A name must have at least one character; the value may be empty or hold further '='
        // signs.
        if (a.empty() || a[0] == '-' || eq == std::string::npos || eq == 0) continue;
        out[a.substr(0, eq)] = a.substr(eq + 1);
    }
    return out;
}

} // namespace rt
