#include "app/SaveDump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/OCache.h"
#include "../runtime/io/TempStorage.h"
#include "runtime/io/Zlib.h"

namespace {

void writeFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(SaveDumpTest, PrintsTheTreeWithClassesDatesAndMixedArrays) {
  TempStorage dir;
  OCache c;
  rt::Array mixed = rt::makeArray({1, "a\"b"});
  mixed->named = {{"k", true}};
  c.SetCategoryItem("Global", "when", rt::Value(rt::Date{1000}));
  c.SetCategoryItem("Global", "mixed", mixed);
  c.SetItem("list", rt::makeArray({0.25, rt::Value()}));
  writeFile(dir.dir() / "plain", c.Pack());
  writeFile(dir.dir() / "packed", rt::Zlib::deflate(c.Pack()));

  const char* expected = R"({
  "$class": "OCacheClass",
  "Global": {
    "$class": "OCacheClass",
    "when": {
      "$date": 1000
    },
    "mixed": {
      "$dense": [
        1,
        "a\"b"
      ],
      "k": true
    }
  },
  "list": [
    0.25,
    null
  ]
}
)";
  for (const char* name : {"plain", "packed"}) {
    std::ostringstream out, err;
    EXPECT_EQ(dumpSave((dir.dir() / name).string(), out, err), 0);
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(err.str(), "");
  }
}

std::string dumped(const std::filesystem::path& p, int expectedStatus = 0) {
  std::ostringstream out, err;
  EXPECT_EQ(dumpSave(p.string(), out, err), expectedStatus) << err.str();
  return expectedStatus == 0 ? out.str() : err.str();
}

// A shared array or object is printed once, where it first stands; later
// places point there. Member names with "/" and "~" are escaped in the
// pointer, and a place inside a mixed array goes through its dense part.
TEST(SaveDumpTest, SharedPartsArePrintedOnceAndThenPointedTo) {
  TempStorage dir;
  OCache c;
  rt::Record shared = rt::makeRecord({{"x", 1}});
  rt::Array list = rt::makeArray({shared});
  rt::Array mixed = rt::makeArray({list});
  mixed->named = {{"again", list}};
  c.SetItem("a/b~c", shared);
  c.SetItem("mixed", mixed);
  c.SetItem("same", shared);
  writeFile(dir.dir() / "shared", c.Pack());

  EXPECT_EQ(dumped(dir.dir() / "shared"), R"({
  "$class": "OCacheClass",
  "a/b~c": {
    "x": 1
  },
  "mixed": {
    "$dense": [
      [
        {
          "$ref": "/a~1b~0c"
        }
      ]
    ],
    "again": {
      "$ref": "/mixed/$dense/0"
    }
  },
  "same": {
    "$ref": "/a~1b~0c"
  }
}
)");
}

// Each link of the chain holds the next one twice, so the tree has 2^60
// paths to its last link while the file and the dump stay small.
TEST(SaveDumpTest, AChainOfSharedReferencesPrintsEachLinkOnce) {
  TempStorage dir;
  rt::Record link = rt::makeRecord({{"end", true}});
  for (int i = 0; i < 60; ++i) link = rt::makeRecord({{"l", link}, {"r", link}});
  OCache c;
  c.SetItem("chain", link);
  const auto bytes = c.Pack();
  ASSERT_LT(bytes.size(), 600u);
  writeFile(dir.dir() / "chain", bytes);

  const std::string out = dumped(dir.dir() / "chain");
  EXPECT_LT(out.size(), 40000u);
  EXPECT_EQ(std::count(out.begin(), out.end(), '$'), 1 + 60);  // "$class" and one "$ref" a link
  EXPECT_THAT(out, testing::HasSubstr(R"("r": {
      "$ref": "/chain/l"
    })"));
}

// Every reference prints its whole pointer although the file spends two
// bytes on it: many references to a place under a long name would print
// gigabytes, so such a file is refused with a message instead.
TEST(SaveDumpTest, RefusesReferencesThatWouldPrintWithoutEnd) {
  TempStorage dir;
  rt::Record target = rt::makeRecord();
  rt::Array many = rt::makeArray();
  for (int i = 0; i < 2000; ++i) many->push(target);
  OCache c;
  c.SetItem(std::string(4096, 'k'), target);
  c.SetItem("many", many);
  writeFile(dir.dir() / "refs", c.Pack());
  EXPECT_THAT(dumped(dir.dir() / "refs", 1), testing::HasSubstr("references repeat paths"));

  many->items.resize(100);  // the same shape with fewer references prints
  writeFile(dir.dir() / "fewer", c.Pack());
  EXPECT_THAT(dumped(dir.dir() / "fewer"), testing::HasSubstr(R"("$ref": "/kkkk)"));
}

TEST(SaveDumpTest, DamagedOrMissingFilesFailWithAMessage) {
  TempStorage dir;
  writeFile(dir.dir() / "cut", {0x0A, 0x0B});
  writeFile(dir.dir() / "zlib", {0x78, 0x9C, 0xFF});
  writeFile(dir.dir() / "foreign", {0x04, 0x05});
  struct Case {
    const char* name;
    const char* message;
  };
  for (const Case& c : {Case{"cut", "damaged save file (AMF3: unexpected end"}, Case{"zlib", "damaged save file (zlib"},
                        Case{"foreign", "not a save file"}, Case{"missing", "cannot open"}}) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, err;
    EXPECT_EQ(dumpSave((dir.dir() / c.name).string(), out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_THAT(err.str(), testing::HasSubstr(c.message));
  }
}

}  // namespace
