#include "runtime/io/Storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "TempStorage.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(StorageTest, DefaultDirectoryFollowsXdgDataHome) {
    rt::Storage::setDirectory({});
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(rt::Storage::directory(), fs::path("/data/here/gnawbright"));
    setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored
    EXPECT_EQ(rt::Storage::directory(), fs::path(std::getenv("HOME")) / ".local/share/gnawbright");
    rt::Storage::setDirectory("/elsewhere");
    EXPECT_EQ(rt::Storage::directory(), fs::path("/elsewhere"));
    rt::Storage::setDirectory({});
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(StorageTest, RefusesNamesThatLeaveTheDirectory) {
    TempStorage storage;
    const std::string refused[] = {"",   "/etc/passwd",         "..", "../x", "a/../../x", "a//b", "./x",
                                   "a/", std::string("a\0b", 3)};
    for (const std::string& bad : refused) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(rt::Storage::resolve(bad));
        EXPECT_FALSE(rt::Storage::write(bad, bytesOf("x")).ok);
        EXPECT_EQ(rt::Storage::read(bad).status, rt::Storage::ReadResult::Status::Failed);
    }
    EXPECT_EQ(*rt::Storage::resolve("a/b/c"), storage.dir() / "a/b/c");
    EXPECT_EQ(*rt::Storage::resolve("..save"), storage.dir() / "..save");
}

TEST(StorageTest, WritesAndReadsWholeFilesCreatingDirectories) {
    TempStorage storage;
    fs::remove_all(storage.dir()); // created on demand
    EXPECT_EQ(rt::Storage::read("a/b/file").status, rt::Storage::ReadResult::Status::Missing);
    Bytes data = {0x0A, 0x00, 0xFF, 0x10};
    ASSERT_TRUE(rt::Storage::write("a/b/file", data).ok);
    auto r = rt::Storage::read("a/b/file");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bytes, data);
    ASSERT_TRUE(rt::Storage::write("a/b/file", {}).ok);
    EXPECT_TRUE(rt::Storage::read("a/b/file").bytes.empty());
    EXPECT_TRUE(rt::Storage::exists("a/b/file"));
}

TEST(StorageTest, ReplacesTheFileWithoutTouchingTheOldOne) {
    TempStorage storage;
    ASSERT_TRUE(rt::Storage::write("save", bytesOf("old content")).ok);
    std::ifstream reader(storage.dir() / "save", std::ios::binary); // opened before the write
    ASSERT_TRUE(rt::Storage::write("save", bytesOf("new")).ok);
    std::string seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, "old content"); // the old file was never emptied nor overwritten in place
    EXPECT_EQ(rt::Storage::read("save").bytes, bytesOf("new"));
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(storage.dir())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u); // no temporary left behind
}

// Players who keep the save in a synced folder link it into the storage
// directory: a write must reach the folder and leave the link in place.
TEST(StorageTest, AFileThatIsALinkStaysALinkAndItsTargetIsReplaced) {
    TempStorage storage;
    const fs::path synced = storage.dir() / "synced";
    fs::create_directories(synced);
    struct Case {
        const char* name;
        fs::path target;  // what the link points to, as written in the link
        fs::path landsIn; // the file that must get the bytes
        bool targetExists;
    } cases[] = {
        {"absolute", synced / "a.sav", synced / "a.sav", true},
        {"relative", "synced/b.sav", synced / "b.sav", true},
        {"dangling", synced / "c.sav", synced / "c.sav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.targetExists) std::ofstream(c.landsIn) << "old";
        fs::create_symlink(c.target, storage.dir() / c.name);
        ASSERT_TRUE(rt::Storage::write(c.name, bytesOf("new")).ok);
        EXPECT_TRUE(fs::is_symlink(storage.dir() / c.name));
        EXPECT_EQ(rt::Storage::read(c.name).bytes, bytesOf("new"));
        std::ifstream in(c.landsIn, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
    }
    // A chain of links lands at its end.
    fs::create_symlink(storage.dir() / "absolute", storage.dir() / "chain");
    ASSERT_TRUE(rt::Storage::write("chain", bytesOf("end")).ok);
    EXPECT_TRUE(fs::is_symlink(storage.dir() / "chain"));
    EXPECT_EQ(rt::Storage::read("absolute").bytes, bytesOf("end"));
}

TEST(StorageTest, FailedWriteSaysWhyAndLeavesNothingBehind) {
    TempStorage storage;
    fs::create_directories(storage.dir() / "taken");
    auto w = rt::Storage::write("taken", bytesOf("x")); // a directory stands there
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find("cannot replace"), std::string::npos) << w.error;
    std::ofstream(storage.dir() / "plain") << "file";
    w = rt::Storage::write("plain/child", bytesOf("x")); // a file stands where a directory must go
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find("cannot create"), std::string::npos) << w.error;
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(storage.dir())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2u);
    EXPECT_EQ(rt::Storage::read("taken").status, rt::Storage::ReadResult::Status::Failed);
}

TEST(StorageTest, StaleTemporariesAreClearedAndLiveOnesKept) {
    TempStorage storage;
    ASSERT_TRUE(rt::Storage::write("save", bytesOf("kept")).ok);
    ASSERT_TRUE(rt::Storage::write("sub/other", bytesOf("kept")).ok);
    // What a kill in the middle of a write leaves, now and in earlier versions.
    const fs::path left[] = {storage.dir() / ".save.tmp-a1B2c3", storage.dir() / "sub" / ".other.tmp-Zz9Yy8",
                             storage.dir() / ".save.Qw3rTy"};
    for (const auto& f : left) std::ofstream(f) << "half a sav";
    // A write under way in another run holds its file locked.
    const fs::path live = storage.dir() / ".save.tmp-L1veL1";
    std::ofstream(live) << "being written";
    const int fd = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Files of the player's own that only look alike.
    const fs::path mine[] = {storage.dir() / ".hidden", storage.dir() / ".notes.abcdef",
                             storage.dir() / "save.tmp-abcdef"};
    for (const auto& f : mine) std::ofstream(f) << "mine";

    EXPECT_EQ(rt::Storage::clearStaleTemporaries(), 3);
    for (const auto& f : left) EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(live));
    for (const auto& f : mine) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_EQ(rt::Storage::read("save").bytes, bytesOf("kept"));
    EXPECT_EQ(rt::Storage::read("sub/other").bytes, bytesOf("kept"));
    ::close(fd);
    EXPECT_EQ(rt::Storage::clearStaleTemporaries(), 1); // the writer is gone
}

} // namespace
