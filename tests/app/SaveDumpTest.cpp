#include "app/SaveDump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/OCache.h"
#include "../runtime/io/TempStorage.h"
#include "runtime/io/Zlib.h"

namespace {

void writeFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
