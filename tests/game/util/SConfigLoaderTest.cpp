/*
 * Runs SConfigLoader against fixture folders and checks which files it requests, what it registers
 * and how the settings in SConfig end up. A load starts with construction and moves on as the
 * frame loop delivers posted work, so the tests pump that loop until a callback reports success or
 * failure. Registry, failure text and settings are reached through static members, so results can
 * be read without the loader instance. The later suites call readConfigXML and normalisePath
 * directly, without a loader or files.
 */
#include "game/util/SConfigLoader.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/utils/OTrace.h"
#include "engine/utils/SStrings.h"
#include "game/util/SConfig.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"

namespace {

// Runs the loader over one fixture folder of tests/data/content until it
// calls back or fails, for at most `maxFrames` frames.
class SConfigLoaderTest : public ::testing::Test {
 protected:
  // Posted work and SConfig are shared by the whole process, so an earlier test could leak into
  // this one. Starting from "en" makes a later "de" proof that the configuration was read.
  void SetUp() override {
    rt::FrameLoop::instance().clearPosted();
    SConfig::language("en");
    SConfig::cheatsEnabled = false;
    SConfig::AREA.clear();
  }

  // The root has to be set before the loader exists, because construction alone starts the load.
  // Neither completions nor failure is reset here: a test that runs twice must clear them, or the
  // loop below ends before its first delivery.
  void run(const std::string& fixture, SConfigLoader::LaunchParameters parameters = {}, int maxFrames = 100) {
    rt::AssetFiles::instance().root(std::string(GNAW_TEST_DATA) + "/content/" + fixture);
    loader = std::make_unique<SConfigLoader>([this] { ++completions; }, std::move(parameters),
                                             [this](const std::string& m) { failure = m; });
    // The delivery that finishes the load is counted too, so ten files at one per frame leave
    // frames at 10.
    for (frames = 0; frames < maxFrames && completions == 0 && !failure; ++frames)
      rt::FrameLoop::instance().deliverPosted();
  }

  std::vector<std::string> registeredIds() const {
    std::vector<std::string> ids;
    for (const auto& f : SConfigLoader::files()) ids.push_back(f.id);
    return ids;
  }

  OTrace::Capture trace;
  std::unique_ptr<SConfigLoader> loader;
  int completions = 0;
  int frames = 0;
  std::optional<std::string> failure;
};

TEST_F(SConfigLoaderTest, LoadsConfigThenItsFilesThenLevelFilesOneAtATime) {
  run("full");
  ASSERT_EQ(completions, 1) << (failure ? *failure : "no callback");
  EXPECT_EQ(registeredIds(),
            (std::vector<std::string>{"config.xml", "StarsConfig.xml", "pack_config.xml", "gameParams.xml", "text_en",
                                      "text_de", "note", "readme", "pack1", "pack2"}));
  // One request per frame: a file is asked for only once the previous one is in.
  EXPECT_EQ(frames, 10);
  std::vector<std::string> requests;
  // Position 0 makes rfind a prefix test. The prefix is 11 characters long, so "Loading ->
  // global/config.xml" yields "global/config.xml".
  for (const auto& line : trace.lines())
    if (line.rfind("Loading -> ", 0) == 0) requests.push_back(line.substr(11));
  EXPECT_EQ(requests.front(), "global/config.xml");
  EXPECT_EQ(requests.back(), "global/packs/packFull2.xml");  // the second <full> is not read
  EXPECT_TRUE(trace.contains("  Loaded File -> global/packs/packFull1.xml"));
  EXPECT_TRUE(trace.contains("Loaded -> "));
}

TEST_F(SConfigLoaderTest, BuildsTheLanguageListAndReadsVariables) {
  run("full");
  ASSERT_EQ(completions, 1);
  ASSERT_EQ(SConfig::list_language.size(), 2u);
  EXPECT_EQ(SConfig::list_language[0], (SConfig::LanguageEntry{"en", "text_en", "English", "UI_EN"}));
  EXPECT_EQ(SConfig::list_language[1], (SConfig::LanguageEntry{"de", "text_de", "Deutsch", "LibraryDefault"}));
  EXPECT_EQ(SConfig::language(), "de");  // the first "language" variable counts
  EXPECT_FALSE(SConfig::cheatsEnabled);
  // The configured language fills "[LANG]".
  EXPECT_EQ(SConfigLoader::getXMLFile("note").attributeOr("lang", ""), "de");
}

TEST_F(SConfigLoaderTest, ContentKeepsWhiteSpaceByteOrderMarkAndCdata) {
  run("full");
  ASSERT_EQ(completions, 1);
  // The byte-order mark is no part of the content.
  EXPECT_EQ(SConfigLoader::getXMLFile("gameParams.xml").child("timeCatGapeGame").attributeOr("value", ""), "45000");
  const rt::XmlNode root = SConfigLoader::getXMLFile("text_en");
  auto text = [&](const std::string& id) {
    for (const auto& t : root.children("text"))
      if (t.attributeOr("id", "") == id) return t.text();
    return std::string("<none>");
  };
  EXPECT_EQ(text("strTab"), "\t");
  // The C++ literal holds a backslash and an n, two characters: reading the XML leaves the escape
  // alone, and SStrings turns it into a line break further down.
  EXPECT_EQ(text("strlevelHelp5"), "A mouse may pass a jar if only\\n it carries the same food. ");
  EXPECT_EQ(text("strTextFaceBook"), "Free Install&Get it free at&iTunes AppStore");
  EXPECT_EQ(text("strMixed"), "  lead <b>&amp;</b> trail  ");
  // Through the string table, the escape becomes a line break and blanks stay.
  SStrings::AddStrings(root);
  EXPECT_EQ(SStrings::getString("strlevelHelp5"), "A mouse may pass a jar if only\n it carries the same food. ");
}

// The XML and data lookups check the kind as well as the id, so a registered "readme" still counts
// as not found. The XML lookup answers with a node that tests false, the other two with a null
// pointer.
TEST_F(SConfigLoaderTest, RegistryLookupsByKind) {
  run("full");
  ASSERT_EQ(completions, 1);
  // A "text" file is registered but no lookup returns it.
  EXPECT_EQ(registeredIds()[7], "readme");
  EXPECT_EQ(SConfigLoader::files()[7].content.text, "plain text\n");
  EXPECT_FALSE(SConfigLoader::getXMLFile("readme"));
  EXPECT_TRUE(trace.contains("ERROR -> XML FILE -> readme -> NOT FOUND"));
  EXPECT_EQ(SConfigLoader::getDataFile("readme"), nullptr);
  EXPECT_TRUE(trace.contains("ERROR -> DATA FILE -> readme -> NOT FOUND"));
  EXPECT_EQ(SConfigLoader::getSoundFile("nothing"), nullptr);
  EXPECT_TRUE(trace.contains("ERROR -> SOUND FILE -> nothing -> NOT FOUND"));
  EXPECT_FALSE(SConfigLoader::getXMLFile("config-engine"));
}

// The values cover paths, unlisted codes and the wrong case ("DE" against "de"). A rejected "Lang"
// still hides the configuration's "de": the language set before the run, "en", fills the path and
// stays.
TEST_F(SConfigLoaderTest, LaunchParameterLanguageOutsideTheListNeverReachesAPath) {
  for (const std::string bad : {"../../etc", "xx", "de/../../x", "ja", "DE"}) {
    SCOPED_TRACE(bad);
    OTrace::Capture lines;
    SConfig::language("en");
    run("full", {{"Lang", bad}});
    ASSERT_EQ(completions, 1);
    // Without this the next run would see a completed load and deliver nothing.
    completions = 0;
    for (const auto& line : lines.lines())
      if (line.rfind("Loading -> ", 0) == 0) {
        EXPECT_EQ(line.find(bad), std::string::npos) << line;
      }
    EXPECT_TRUE(lines.contains("Loading -> localized/en/note.xml"));
    EXPECT_TRUE(lines.contains("is not a known language code"));
    EXPECT_EQ(SConfig::language(), "en");  // validated at the end as well
  }
}

// The parameter "Lang" wins over both the parameter "language" and the configuration, which say
// "de". The attribute shows which language's note was loaded.
TEST_F(SConfigLoaderTest, KnownLanguageFromLaunchParameterFillsThePath) {
  run("full", {{"Lang", "en"}, {"language", "de"}});
  ASSERT_EQ(completions, 1);
  EXPECT_EQ(SConfigLoader::getXMLFile("note").attributeOr("lang", ""), "en");
}

// The error must arrive in three places, the callback's argument, the static failure() and the
// trace, while the completion callback stays silent.
TEST_F(SConfigLoaderTest, MissingEssentialFileStopsWithAMessageNamingIt) {
  run("absent");
  ASSERT_TRUE(failure) << "loading neither failed nor finished in " << frames << " frames";
  EXPECT_EQ(completions, 0);
  EXPECT_NE(failure->find("global/gameParams.xml"), std::string::npos) << *failure;
  EXPECT_EQ(SConfigLoader::failure(), *failure);
  EXPECT_TRUE(trace.contains("Loading Data -> Error"));
  EXPECT_TRUE(trace.contains("Change XML File global/gameParams.xml"));
  EXPECT_TRUE(trace.contains("ERROR -> OLoadData -> OnLoadError -> IOErrorEvent -> "));
  // Nothing after the failed file is requested, and nothing is pending.
  EXPECT_FALSE(trace.contains("Loading -> global/achievements.xml"));
  rt::FrameLoop::instance().deliverPosted();
  EXPECT_EQ(rt::FrameLoop::instance().pendingPosts(), 0u);
}

TEST_F(SConfigLoaderTest, MalformedEssentialFileStopsWithAMessageNamingIt) {
  run("broken");
  ASSERT_TRUE(failure);
  EXPECT_EQ(completions, 0);
  EXPECT_NE(failure->find("global/gameParams.xml"), std::string::npos) << *failure;
  EXPECT_NE(failure->find("not well-formed"), std::string::npos) << *failure;
}

TEST_F(SConfigLoaderTest, MissingConfigurationStops) {
  run("no-such-folder");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("global/config.xml"), std::string::npos);
}

// A translation is optional, unlike gameParams.xml: it drops out of the registry and of
// list_language. The configured "de" then has no entry, so the language falls back to English.
TEST_F(SConfigLoaderTest, MissingTranslationIsLeftOutAndLoadingGoesOn) {
  run("gaps");
  ASSERT_EQ(completions, 1) << (failure ? *failure : "");
  EXPECT_TRUE(trace.contains("\"localized/de/text.xml\" (text_de) left out"));
  EXPECT_EQ(registeredIds(), (std::vector<std::string>{"config.xml", "text_en"}));
  ASSERT_EQ(SConfig::list_language.size(), 1u);
  EXPECT_EQ(SConfig::list_language[0][SConfig::LANG_ID], "en");
  EXPECT_EQ(SConfig::language(), "en");
  EXPECT_TRUE(trace.contains("LANGUAGE -> de , not found. Use language English"));
}

// The callback still uses its captured this after loader.reset(), so the callable being run has to
// outlive the loader that calls it. The loader is built by hand because run() passes its own
// callback.
TEST_F(SConfigLoaderTest, CallbackMayDestroyTheLoader) {
  rt::AssetFiles::instance().root(std::string(GNAW_TEST_DATA) + "/content/gaps");
  loader = std::make_unique<SConfigLoader>(
      [this] {
        loader->Free();
        loader.reset();
        ++completions;
      },
      SConfigLoader::LaunchParameters{});
  for (int i = 0; i < 20 && completions == 0; ++i) rt::FrameLoop::instance().deliverPosted();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(loader, nullptr);
}

// Two deliveries bring in two files and leave the load unfinished. After Free, twenty more may
// neither register a third file nor call back.
TEST_F(SConfigLoaderTest, FreedLoaderReportsNothing) {
  run("full", {}, 2);
  loader->Free();
  for (int i = 0; i < 20; ++i) rt::FrameLoop::instance().deliverPosted();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(registeredIds().size(), 2u);
}

// One row of the precedence table. The language is "en" before the row is applied, so an expected
// "en" means that no setting took effect.
struct Precedence {
  SConfigLoader::LaunchParameters parameters;
  const char* vars;  // <var> elements of the configuration file
  const char* language;
};

class SConfigVariables : public ::testing::TestWithParam<Precedence> {};

TEST_P(SConfigVariables, LanguagePrecedence) {
  const auto& c = GetParam();
  SConfig::language("en");
  const auto doc = rt::XmlDocument::parse(std::string("<root>") + c.vars + "</root>");
  SConfigLoader::readConfigXML(c.parameters, doc.root());
  EXPECT_EQ(SConfig::language(), c.language);
}

// "Lang" comes before "language", and for either name a launch parameter hides the file's
// variable. With parameter language=fr and a file Lang=ru the result is ru; an empty parameter
// Lang hides ru and leaves the choice to the file's language=de.
INSTANTIATE_TEST_SUITE_P(
    Table, SConfigVariables,
    ::testing::Values(Precedence{{}, R"(<var id="language">de</var>)", "de"},
                      Precedence{{{"Lang", "ru"}}, R"(<var id="language">de</var>)", "ru"},
                      Precedence{{{"language", "fr"}}, R"(<var id="language">de</var>)", "fr"},
                      Precedence{{{"language", "fr"}}, R"(<var id="Lang">ru</var>)", "ru"},
                      // A launch parameter that is present but empty hides the file's variable.
                      Precedence{{{"language", ""}}, R"(<var id="language">de</var>)", "en"},
                      Precedence{{{"Lang", ""}}, R"(<var id="Lang">ru</var><var id="language">de</var>)", "de"},
                      Precedence{{}, R"(<var id="language"></var>)", "en"},
                      Precedence{{}, R"(<var id="Lang">es</var><var id="language">de</var>)", "es"},
                      Precedence{{}, "", "en"}));

TEST(SConfigCheats, OnlyTrueOrOneSwitchesThemOn) {
  // Apart from the exact word "true", the value has to read as the number 1, so " 1 " and "1.0"
  // pass while "2" doesn't.
  const std::vector<std::pair<std::string, bool>> cases = {{"true", true}, {"1", true},      {" 1 ", true},
                                                           {"1.0", true},  {"TRUE", false},  {"True", false},
                                                           {"yes", false}, {"false", false}, {"0", false},
                                                           {"2", false}};
  for (const auto& [value, on] : cases) {
    // Starting from the opposite value makes a call that changes nothing fail.
    SConfig::cheatsEnabled = !on;
    SConfigLoader::readConfigXML({{"cheatsEnabled", value}}, rt::XmlNode());
    EXPECT_EQ(SConfig::cheatsEnabled, on) << value;
  }
  // Empty leaves it as it was, even over a file that sets it.
  SConfig::cheatsEnabled = false;
  const auto doc = rt::XmlDocument::parse(R"(<root><var id="cheatsEnabled">true</var><var id="area">eu</var></root>)");
  SConfigLoader::readConfigXML({{"cheatsEnabled", ""}}, doc.root());
  EXPECT_FALSE(SConfig::cheatsEnabled);
  EXPECT_EQ(SConfig::AREA, "eu");
  SConfig::AREA.clear();
}

// The path behind a stripped "app:/" also ends at the first blank, so "app:/global/a b.xml"
// becomes "global/a". A colon elsewhere, as in "at:x.xml", is kept.
TEST(SLoadDataPath, SchemeOfTheApplicationPackageIsStripped) {
  EXPECT_EQ(SLoadData::normalisePath("app:/global/config.xml"), "global/config.xml");
  EXPECT_EQ(SLoadData::normalisePath("app:/global/a b.xml"), "global/a");
  EXPECT_EQ(SLoadData::normalisePath("global/config.xml"), "global/config.xml");
  EXPECT_EQ(SLoadData::normalisePath("global/at:x.xml"), "global/at:x.xml");
}

}  // namespace
