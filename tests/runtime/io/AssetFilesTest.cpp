/*
 * Checks which paths AssetFiles agrees to read, using a real directory tree built for each test.
 * The fixture lays out a content directory, a sibling outside it and two symbolic links, then
 * points the process-wide AssetFiles instance at content. The tests read through that instance and
 * judge it by the returned text or by the type and message of the exception. Because the root is
 * shared state, teardown puts the default back before the tree is deleted.
 */
#include "runtime/io/AssetFiles.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using rt::AssetFiles;

class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time in separate trees.
        base = fs::temp_directory_path() / ("gnaw-assets-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "content/global");
        fs::create_directories(base / "outside");
        std::ofstream(base / "content/global/config.xml") << "<config/>";
        std::ofstream(base / "outside/secret.txt") << "secret";
        // One link leaves the root and the other stays within it, so refusing or following every
        // link alike would fail a test.
        fs::create_directory_symlink(base / "outside", base / "content/escape");
        fs::create_directory_symlink(base / "content/global", base / "content/alias");
        AssetFiles::instance().root(base / "content");
    }
    void TearDown() override {
        AssetFiles::instance().root(AssetFiles::defaultRoot());
        fs::remove_all(base);
    }
    fs::path base;
};

TEST_F(AssetFilesTest, PathsThatLeaveTheRootAreRefusedWithTheReason) {
    // "global/.." climbs no higher than content itself and is still refused.
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"../outside/secret.txt", "steps out with '..'"},
        {"global/../../outside/secret.txt", "steps out with '..'"},
        {"global/..", "steps out with '..'"},
        {"/etc/passwd", "is absolute"},
        {"", "is empty"},
        {"escape/secret.txt", "leads outside through a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            AssetFiles::instance().readText(c.path);
            ADD_FAILURE() << "not refused";
        } catch (const rt::AssetPathError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
            EXPECT_NE(what.find((base / "content").string()), std::string::npos) << what;
        }
    }
}

TEST_F(AssetFilesTest, PathsInsideTheRootReadTheFile) {
    for (const char* p : {"global/config.xml", "./global/config.xml", "alias/config.xml"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(AssetFiles::instance().readText(p), "<config/>");
    }
}

TEST_F(AssetFilesTest, AMissingFileIsAnErrorThatNamesIt) {
    try {
        AssetFiles::instance().readBytes("global/missing.xml");
        FAIL() << "no error";
    } catch (const rt::AssetPathError&) {
        FAIL() << "a missing file is not a refused path";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("global/missing.xml"), std::string::npos);
    }
}

TEST_F(AssetFilesTest, DefaultRootPrefersContentNextToTheProgram) {
    // The tree has base/content but no outside/content, so the second program path falls back to
    // the source tree.
    EXPECT_EQ(AssetFiles::defaultRoot(base / "gnawbright"), base / "content");
    EXPECT_EQ(AssetFiles::defaultRoot(base / "outside/gnawbright"), fs::path(GNAW_SOURCE_DIR) / "content");
}

} // namespace
