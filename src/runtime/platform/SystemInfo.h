#pragma once
// Facts about the machine and the run, read once at start.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rt {

struct SystemInfo {
    // The operating-system text: "Linux" and the kernel release, so code that
    // looks for "linux" takes its Android paths.
    std::string os = "Linux";
    // The runtime's version text.
    std::string version = "LNX 1,0,0,0";
    int screenWidth = 800;
    int screenHeight = 600;
    double dpi = 96;
    // Whether the device is worked by touch (a phone), not by a pointer in
    // a desktop window.
    bool touchScreen = false;
    // The device's preferred languages, most preferred first, as "de-DE" or "en".
    std::vector<std::string> languages = {"en"};
    // Launch parameters given on the command line as name=value.
    std::map<std::string, std::string> parameters;

    // The runtime's single language setting: the first two letters of the
    // first preferred language, in lower case.
    std::string language() const;

    // The preferred languages from the locale variables LANGUAGE (a list
    // separated by ':'), LC_ALL, LC_MESSAGES and LANG, in that order and
    // without repeats: "pt_BR.UTF-8" gives "pt-BR"; "C" and "POSIX" name no
    // language. {"en"} when none is set.
    static std::vector<std::string> localeLanguages(const std::function<const char*(const char*)>& getenv);
    // Every argument of the form name=value (not an option starting with
    // '-'); a later one wins.
    static std::map<std::string, std::string> launchParameters(const std::vector<std::string>& args);
};

} // namespace rt
