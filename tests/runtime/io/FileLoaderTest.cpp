/*
 * Drives FileLoader through whole loads of small files written for each test. A call to load
 * reports nothing by itself; the outcome is delivered as a COMPLETE or IO_ERROR event when the
 * shared FrameLoop runs a frame, so the tests call load, then runFrame, then look at the event log
 * and the loader's result. The AssetFiles root and the FrameLoop queue are process-wide, so the
 * fixture sets them up before each test and resets both afterwards.
 */
#include "runtime/io/FileLoader.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/IOErrorEvent.h"

namespace {

namespace fs = std::filesystem;
using rt::FileLoader;

class FileLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("gnaw-loader-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "global");
        std::ofstream(root / "global/a.txt") << "alpha";
        std::ofstream(root / "global/b.txt") << "beta";
        // The file starts with the three bytes of a UTF-8 byte order mark, and its text has
        // leading, doubled and trailing spaces that a trimming parser would lose.
        std::ofstream(root / "global/bom.xml") << "\xEF\xBB\xBF<texts><t id=\"x\">  two  spaces </t></texts>";
        std::ofstream(root / "global/broken.xml") << "<texts><t></texts>";
        // The length is passed explicitly because the first byte is zero, which would end a C
        // string before anything was written.
        std::ofstream(root / "global/bytes.bin", std::ios::binary).write("\0\1\2\xff", 4);
        rt::AssetFiles::instance().root(root);
        // Work left in the queue by another test would otherwise run in this test's first frame.
        rt::FrameLoop::instance().clearPosted();
    }
    void TearDown() override {
        rt::FrameLoop::instance().clearPosted();
        rt::AssetFiles::instance().root(rt::AssetFiles::defaultRoot());
        fs::remove_all(root);
    }
    // Records what a loader reports, as "complete <path>" or "error <text>".
    void watch(FileLoader& loader) {
        // The listeners hold references to the loader and to the fixture's log, so both must still
        // exist whenever an event is delivered.
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { log.push_back("complete " + loader.path()); });
        loader.addEventListener(rt::IOErrorEvent::IO_ERROR, [&](rt::Event& e) {
            log.push_back("error " + static_cast<rt::IOErrorEvent&>(e).text);
        });
    }
    fs::path root;
    std::vector<std::string> log;
};

TEST_F(FileLoaderTest, CompletionArrivesOnTheNextFrameNotInsideLoad) {
    FileLoader loader;
    watch(loader);
    loader.load("global/a.txt");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(loader.loading());
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"complete global/a.txt"}));
    EXPECT_EQ(loader.text(), "alpha");
    EXPECT_FALSE(loader.loading());
}

TEST_F(FileLoaderTest, FailuresArriveLaterAsErrorsThatSayWhy) {
    // Each case fails for a different cause: a file that is not there, a refused path, a
    // directory, bad markup, and a readable text file that is no picture. The message must give
    // both the cause and the path.
    const struct {
        const char* path;
        FileLoader::Format format;
        const char* says;
    } cases[] = {
        {"global/missing.txt", FileLoader::Format::Text, "cannot be opened"},
        {"../secret", FileLoader::Format::Text, "steps out"},
        {"global", FileLoader::Format::Binary, "is a directory"},
        {"global/broken.xml", FileLoader::Format::Xml, "not well-formed XML"},
        {"global/a.txt", FileLoader::Format::Image, "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        log.clear();
        FileLoader loader(c.format);
        watch(loader);
        loader.load(c.path);
        // Even a failure that could be known at once, such as the refused path, must not be
        // reported inside load.
        EXPECT_TRUE(log.empty());
        rt::FrameLoop::instance().runFrame();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(c.says), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.path), std::string::npos) << log[0];
    }
}

TEST_F(FileLoaderTest, ManyLoadersAtOnceEachComplete) {
    FileLoader a, b, c(FileLoader::Format::Binary);
    watch(a);
    watch(b);
    watch(c);
    a.load("global/a.txt");
    b.load("global/b.txt");
    c.load("global/bytes.bin");
    rt::FrameLoop::instance().runFrame();
    // Only the number of reports is checked, so the order among loaders is left open. One frame
    // has to deliver all three.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(b.text(), "beta");
    EXPECT_EQ(c.bytes(), (std::vector<uint8_t>{0, 1, 2, 0xff}));
}

TEST_F(FileLoaderTest, ASupersededOrClosedLoadReportsNothing) {
    FileLoader loader;
    watch(loader);
    loader.load("global/a.txt");
    // The second load starts before a frame has run, so the first one's completion must be
    // dropped, not delivered with the new path.
    loader.load("global/b.txt");
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"complete global/b.txt"}));
    loader.load("global/a.txt");
    loader.close();
    rt::FrameLoop::instance().runFrame();
    // The one entry is the earlier completion of b.txt; the closed load adds neither a completion
    // nor an error.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(FileLoaderTest, ALoaderDestroyedBeforeDeliveryIsSafe) {
    auto loader = std::make_shared<FileLoader>();
    watch(*loader);
    loader->load("global/a.txt");
    // This releases the only owner while a delivery is still pending. The listeners refer to the
    // destroyed loader, so the frame must not call them.
    loader.reset();
    rt::FrameLoop::instance().runFrame();
    EXPECT_TRUE(log.empty());
}

TEST_F(FileLoaderTest, XmlWithAByteOrderMarkParsesAndKeepsWhiteSpace) {
    FileLoader loader(FileLoader::Format::Xml);
    watch(loader);
    loader.load("global/bom.xml");
    rt::FrameLoop::instance().runFrame();
    // The assertion ends the test here if parsing failed, before the result is dereferenced.
    ASSERT_TRUE(loader.xml());
    EXPECT_EQ(loader.xml()->root().child("t").text(), "  two  spaces ");
}

TEST_F(FileLoaderTest, ImagesLoadAsBitmapData) {
    // Width and height differ so that a swap of the two would show.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
    ASSERT_EQ(cairo_surface_write_to_png(s, (root / "global/icon.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    FileLoader loader(FileLoader::Format::Image);
    watch(loader);
    loader.load("global/icon.png");
    rt::FrameLoop::instance().runFrame();
    ASSERT_TRUE(loader.bitmapData());
    EXPECT_EQ(loader.bitmapData()->width(), 3);
    EXPECT_EQ(loader.bitmapData()->height(), 2);
}

TEST_F(FileLoaderTest, TheNextLoadMayStartFromACompletion) {
    FileLoader loader;
    watch(loader);
    // The listener runs again when b.txt completes; the path test then fails, which stops it from
    // starting loads without end.
    loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) {
        if (loader.path() == "global/a.txt") loader.load("global/b.txt");
    });
    loader.load("global/a.txt");
    rt::FrameLoop::instance().runFrame();
    // The load started during the first frame gets a second frame in which to deliver its
    // completion.
    rt::FrameLoop::instance().runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"complete global/a.txt", "complete global/b.txt"}));
}

} // namespace
