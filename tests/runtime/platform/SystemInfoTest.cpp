/*
 * Checks how locale variables become a language list, how that list yields one two-letter
 * language, and how command-line arguments become a name-to-value map. The environment is passed
 * in as a lookup function, so the cases don't depend on the variables of the process running them.
 */
#include "runtime/platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using rt::SystemInfo;

TEST(SystemInfoTest, PreferredLanguagesComeFromTheLocaleVariables) {
    const struct {
        std::map<std::string, std::string> env;
        std::vector<std::string> languages;
    } cases[] = {
        {{}, {"en"}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
        {{{"LANG", "C.UTF-8"}}, {"en"}},
        {{{"LANG", "POSIX"}}, {"en"}},
        {{{"LC_ALL", "fr_FR@euro"}, {"LANG", "de_DE"}}, {"fr-FR"}},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE"}}, {"ru-RU"}},
        {{{"LANGUAGE", "pt_BR:pt:en"}, {"LANG", "pt_BR.UTF-8"}}, {"pt-BR", "pt", "en"}},
        {{{"LANGUAGE", ""}, {"LANG", "it_IT.UTF-8"}}, {"it-IT"}},
    };
    for (const auto& c : cases) {
        // An unset name gives nullptr while a set but empty one gives "", and both must fall
        // through to the next variable, as the empty LANGUAGE before LANG shows.
        const auto got = SystemInfo::localeLanguages([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(got, c.languages) << (c.env.empty() ? "(nothing set)" : c.env.begin()->second);
    }
}

TEST(SystemInfoTest, TheSingleLanguageIsTheFirstTwoLettersInLowerCase) {
    SystemInfo info;
    info.languages = {"PT-BR", "en"};
    EXPECT_EQ(info.language(), "pt");
    info.languages.clear();
    EXPECT_EQ(info.language(), "en");
}

TEST(SystemInfoTest, LaunchParametersAreTheNameValueArguments) {
    // A repeated name keeps its last value, so Lang ends as fr, and an empty value stays while an
    // empty name or a leading dash drops the argument.
    const auto p = SystemInfo::launchParameters(
        {"Lang=de", "--storage", "/tmp/x", "cheatsEnabled=1", "=nameless", "--opt=1", "area=", "Lang=fr"});
    EXPECT_EQ(p, (std::map<std::string, std::string>{{"Lang", "fr"}, {"cheatsEnabled", "1"}, {"area", ""}}));
}

} // namespace
