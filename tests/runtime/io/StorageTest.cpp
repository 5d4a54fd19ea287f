#include "runtime/io/Storage.h"

#include <gtest/gtest.h>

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
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(rt::Storage::directory(), fs::path(std::getenv("HOME")) / ".local/share/gnawbright");
  rt::Storage::setDirectory("/elsewhere");
  EXPECT_EQ(rt::Storage::directory(), fs::path("/elsewhere"));
  rt::Storage::setDirectory({});
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

TEST(StorageTest, RefusesNamesThatLeaveTheDirectory) {
  TempStorage storage;
  const std::string refused[] = {"", "/etc/passwd", "..", "../x", "a/../../x", "a//b", "./x", "a/", std::string("a\0b", 3)};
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
  fs::remove_all(storage.dir());  // created on demand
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
  std::ifstream reader(storage.dir() / "save", std::ios::binary);  // opened before the write
  ASSERT_TRUE(rt::Storage::write("save", bytesOf("new")).ok);
  std::string seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
  EXPECT_EQ(seen, "old content");  // the old file was never emptied nor overwritten in place
  EXPECT_EQ(rt::Storage::read("save").bytes, bytesOf("new"));
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(storage.dir())) files += e.is_regular_file();
  EXPECT_EQ(files, 1u);  // no temporary left behind
}

TEST(StorageTest, FailedWriteSaysWhyAndLeavesNothingBehind) {
  TempStorage storage;
  fs::create_directories(storage.dir() / "taken");
  auto w = rt::Storage::write("taken", bytesOf("x"));  // a directory stands there
  EXPECT_FALSE(w.ok);
  EXPECT_NE(w.error.find("cannot replace"), std::string::npos) << w.error;
  std::ofstream(storage.dir() / "plain") << "file";
  w = rt::Storage::write("plain/child", bytesOf("x"));  // a file stands where a directory must go
  EXPECT_FALSE(w.ok);
  EXPECT_NE(w.error.find("cannot create"), std::string::npos) << w.error;
  size_t entries = 0;
  for (const auto& e : fs::directory_iterator(storage.dir())) { (void)e; ++entries; }
  EXPECT_EQ(entries, 2u);
  EXPECT_EQ(rt::Storage::read("taken").status, rt::Storage::ReadResult::Status::Failed);
}

}  // namespace
