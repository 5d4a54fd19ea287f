/*
 * Checks saving and reading through a static file system whose backend is chosen once. Either init
 * or the first file access fixes the backend, and release() makes the choice open again. The data
 * type passed with a call selects the encoding, and the same type must be given when reading back.
 * Failures come back as false or null with a trace on stderr, except for a missing file, which is
 * silent.
 */
#include "engine/core/OFileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/OFileSystemANDROID.h"
#include "runtime/io/Storage.h"
#include "../../runtime/io/TempStorage.h"

namespace {

using Bytes = OFileSystem::Bytes;

class OFileSystemTest : public testing::Test {
 protected:
  // A backend fixed by an earlier test would make the init calls below do nothing.
  void SetUp() override { OFileSystem::release(); }
  TempStorage storage;
};

TEST_F(OFileSystemTest, FirstChoiceOfBackendHoldsForTheRun) {
  OFileSystem::init<OFileSystemANDROID>();
  OFileSystem::init<OFileSystem>();  // ignored
  // The resolved path tells the backends apart: the storage backend answers with a place in its
  // directory, the default one with nothing.
  EXPECT_EQ(*OFileSystem::resolvePath("x"), storage.dir() / "x");

  OFileSystem::release();
  EXPECT_TRUE(OFileSystem::saveFile("early", OFileSystem::DATATYPE_STRING, "v"));  // fixes the default backend
  OFileSystem::init<OFileSystemANDROID>();
  EXPECT_FALSE(OFileSystem::resolvePath("x"));  // the default backend has no directory
  EXPECT_EQ(OFileSystem::readFile("early", OFileSystem::DATATYPE_STRING), rt::Value("v"));
}

TEST_F(OFileSystemTest, StorageBackendRoundTripsEachDataType) {
  OFileSystem::init<OFileSystemANDROID>();
  // The zero byte and 0xFF show that content is neither cut at a terminator nor treated as text.
  // The missing folders a/b are created by the save.
  Bytes bytes = {0x00, 0x0A, 0xFF};
  ASSERT_TRUE(OFileSystem::saveFile("a/b/bytes", OFileSystem::DATATYPE_BYTEARRAY, OFileSystem::bytesValue(bytes)));
  EXPECT_TRUE(std::filesystem::is_directory(storage.dir() / "a/b"));
  EXPECT_EQ(*OFileSystem::bytesOf(OFileSystem::readFile("a/b/bytes", OFileSystem::DATATYPE_BYTEARRAY)), bytes);

  ASSERT_TRUE(OFileSystem::saveFile("text", OFileSystem::DATATYPE_STRING, "Grüße"));
  // Five letters, of which ü and ß take two bytes each: 3 + 2 * 2 = 7.
  EXPECT_EQ(rt::Storage::read("text").bytes.size(), 7u);  // UTF-8, no mark or prefix
  EXPECT_EQ(OFileSystem::readFile("text", OFileSystem::DATATYPE_STRING), rt::Value("Grüße"));

  ASSERT_TRUE(OFileSystem::saveFile("obj", OFileSystem::DATATYPE_OBJECT, rt::makeRecord({{"n", 5}})));
  rt::Value back = OFileSystem::readFile("obj", OFileSystem::DATATYPE_OBJECT);
  ASSERT_TRUE(back.isRecord());
  EXPECT_EQ(back.record()->get("n"), rt::Value(5));
}

// Absence is an ordinary result, so the caller gets null and the log stays empty.
TEST_F(OFileSystemTest, MissingFileReadsAsNothingWithoutATrace) {
  OFileSystem::init<OFileSystemANDROID>();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(OFileSystem::readFile("none", OFileSystem::DATATYPE_BYTEARRAY).isNull());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Encoding has to succeed before the file is touched. Opening it for writing first would lose
// "old" whenever the data does not fit the type.
TEST_F(OFileSystemTest, AWriteThatCannotEncodeFailsAndKeepsTheOldFile) {
  OFileSystem::init<OFileSystemANDROID>();
  ASSERT_TRUE(OFileSystem::saveFile("f", OFileSystem::DATATYPE_STRING, "old"));
  struct Case {
    std::string type;
    rt::Value data;
    const char* trace;
  };
  // Three ways to fail: an unknown type name, a string offered as bytes, and a class reference
  // inside the object encoding.
  const Case cases[] = {
      {"datatype_unknown", "new", "unknown data type"},
      {OFileSystem::DATATYPE_BYTEARRAY, "not bytes", "not a byte array"},
      {OFileSystem::DATATYPE_OBJECT, rt::makeClass("C"), "class reference"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(OFileSystem::saveFile("f", c.type, c.data));
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_THAT(trace, testing::StartsWith("Error in save File: f ("));
    EXPECT_THAT(trace, testing::HasSubstr(c.trace));
    // Checked after each failure, so a case that damages the file is named by the scoped trace.
    EXPECT_EQ(OFileSystem::readFile("f", OFileSystem::DATATYPE_STRING), rt::Value("old"));
  }
  testing::internal::CaptureStderr();
  // Here the file exists but the type is unknown: also null, yet with a trace that separates it
  // from a missing file.
  EXPECT_TRUE(OFileSystem::readFile("f", "datatype_unknown").isNull());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Error in read File: f ("));
}

}  // namespace
