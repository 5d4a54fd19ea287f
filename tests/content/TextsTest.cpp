// The shipped text files: every text id the game reads exists in every
// language, and every translation keeps the English text's placeholders.
#include <gtest/gtest.h>
#include "gnaw/SourcePaths.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/io/Xml.h"

namespace {

const std::string kRoot = std::string(GNAW_TEST_DATA) + "/../../";

// A file that cannot be opened gives an empty string rather than an error, so the tests below have
// to notice missing content themselves.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Ids {
  std::vector<std::string> required;
  std::vector<std::string> absent;
};

// One id per line; blank lines and lines starting with # are skipped. A leading minus marks an id
// that no language may hold: "-strOld" puts "strOld" into absent.
Ids readIds() {
  Ids ids;
  std::istringstream in(readFile(kRoot + "tests/content/text_ids.txt"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '-')
      ids.absent.push_back(line.substr(1));
    else
      ids.required.push_back(line);
  }
  return ids;
}

// The languages the configuration offers: (code, file id), and the path of each file id.
struct Languages {
  std::vector<std::pair<std::string, std::string>> list;
  std::map<std::string, std::string> paths;
};

Languages readLanguages() {
  Languages l;
  auto doc = rt::XmlDocument::parse(readFile(kRoot + "content/global/config.xml"));
  for (const auto& e : doc.root().children("language"))
    l.list.emplace_back(e.attributeOr("id", ""), e.attributeOr("xml", ""));
  for (const auto& e : doc.root().children("file")) l.paths[e.attributeOr("id", "")] = e.attributeOr("path", "");
  return l;
}

// The map keeps one text per id, so when an id occurs twice the later element wins.
std::map<std::string, std::string> readTexts(const std::string& relPath) {
  std::map<std::string, std::string> texts;
  auto doc = rt::XmlDocument::parse(readFile(kRoot + "content/" + relPath));
  for (const auto& t : doc.root().children("text")) texts[t.attributeOr("id", "")] = t.text();
  return texts;
}

// A multiset counts repeats: "[n] of [n]" gives two entries, so a translation that drops one of
// them is noticed. Brackets holding digits or underscores do not match the pattern.
std::multiset<std::string> placeholders(const std::string& text) {
  static const std::regex re(R"(\[[A-Za-z]+\])");
  std::multiset<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// The set iterates in sorted order, so a translation may move its placeholders about and still
// give the same string.
std::string join(const std::multiset<std::string>& s) {
  std::string out;
  for (const auto& p : s) out += p;
  return out.empty() ? "(none)" : out;
}

TEST(ShippedTexts, TheSixLanguagesAreOfferedInOrder) {
  Languages l = readLanguages();
  std::vector<std::string> codes;
  for (const auto& [code, file] : l.list) {
    codes.push_back(code);
    EXPECT_EQ(file, "text_" + code);
    EXPECT_EQ(l.paths[file], "localized/" + code + "/text.xml") << code;
  }
  // Vectors compare element by element, so a changed order fails as well as a missing language.
  EXPECT_EQ(codes, (std::vector<std::string>{"en", "de", "fr", "ru", "es", "uk"}));
}

TEST(ShippedTexts, EveryReadIdExistsInEveryLanguage) {
  Ids ids = readIds();
  // Without this bound a missing or emptied id file would leave both inner loops with nothing to
  // check, and the test would pass.
  ASSERT_GT(ids.required.size(), 50u);
  for (const auto& [code, file] : readLanguages().list) {
    auto texts = readTexts(readLanguages().paths[file]);
    for (const auto& id : ids.required) {
      auto it = texts.find(id);
      EXPECT_TRUE(it != texts.end() && !it->second.empty()) << code << " lacks " << id;
    }
    for (const auto& id : ids.absent) EXPECT_EQ(texts.count(id), 0u) << code << " holds " << id;
  }
}

TEST(ShippedTexts, TranslationsKeepTheEnglishPlaceholdersAndIds) {
  Languages l = readLanguages();
  auto english = readTexts(l.paths["text_en"]);
  for (const auto& [code, file] : l.list) {
    auto texts = readTexts(l.paths[file]);
    for (const auto& [id, text] : texts) {
      auto en = english.find(id);
      // An id that English lacks stops the test here, because the iterator is dereferenced on the
      // next line.
      ASSERT_TRUE(en != english.end()) << code << " has " << id << ", which English lacks";
      EXPECT_EQ(join(placeholders(text)), join(placeholders(en->second))) << code << " " << id;
    }
    // Each id was found in English above, so equal sizes mean that both languages hold the same
    // ids.
    EXPECT_EQ(texts.size(), english.size()) << code;
  }
}

TEST(ShippedTexts, FacebookActionTextHasItsThreeParts) {
  for (const auto& [code, file] : readLanguages().list) {
    // A missing id yields an empty string from the map, which has no separators and fails the
    // count; a text of the form "a&b&c" passes.
    auto text = readTexts(readLanguages().paths[file])["strTextFaceBook"];
    EXPECT_EQ(std::count(text.begin(), text.end(), '&'), 2) << code;
  }
}

}  // namespace
