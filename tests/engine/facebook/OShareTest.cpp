#include "engine/facebook/OShare.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/core/OGlobal.h"

namespace {

class OShareTest : public EngineFixture {
 protected:
  OShareTest() { OShare::release(); }  // the base variant: no platform client
  ~OShareTest() override { OShare::release(); }
};

// The text a percent-encoded part stands for.
std::string decoded(const std::string& part) {
  std::string out;
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '%' && i + 2 < part.size()) {
      out += static_cast<char>(std::stoi(part.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += part[i];
    }
  }
  return out;
}

TEST_F(OShareTest, TheMailLinkCarriesAnyTextAsItsSubjectAndBodyAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"Gnawbright", "I gained 3 stars!"},
      {"Hi\r\nBcc: evil@example.org", "line one\nline two\r\n"},
      {"a&body=forged", "x&cc=evil@example.org"},
      {"why?subject=no", "#fragment and ?query"},
      {"100%", "%0D%0A stays text; %zz too"},
      {"Привет, 🐭", "Überprüfen Sie: ½ € ü"},
      {"", ""},
  };
  for (auto [subject, body] : cases) {
    SCOPED_TRACE(subject);
    desktop->openedLinks.clear();
    OShare::shareByEmail(subject, body, "https://pictures.example/p.png");
    ASSERT_EQ(desktop->openedLinks.size(), 1u);
    const std::string& link = desktop->openedLinks[0];
    const std::string head = "mailto:?subject=";
    ASSERT_EQ(link.compare(0, head.size(), head), 0) << link;
    for (unsigned char c : link.substr(head.size()))
      EXPECT_TRUE(std::isalnum(c) || std::string("-._~%&=").find(static_cast<char>(c)) != std::string::npos) << link;
    // One separator, one "body=": no text adds a header or a part of its own.
    const std::string rest = link.substr(head.size());
    const size_t amp = rest.find('&');
    ASSERT_NE(amp, std::string::npos);
    EXPECT_EQ(rest.find('&', amp + 1), std::string::npos) << link;
    ASSERT_EQ(rest.compare(amp, 6, "&body="), 0) << link;
    EXPECT_EQ(decoded(rest.substr(0, amp)), subject);
    EXPECT_EQ(decoded(rest.substr(amp + 6)), body);
    frame(1100);
  }
}

TEST_F(OShareTest, TheLockOutlastsTheComposerAndALeavingMovesItsEndToTheReturn) {
  struct Case {
    const char* what;
    bool sheet;       // shareByAll instead of shareByEmail
    int leaveAfter;   // ms after the share when the application is left, -1: never
    int awayFor;      // ms away
    int lockedUntil;  // ms after the share (or after the return) while the lock holds
  };
  const Case cases[] = {
      {"e-mail, staying", false, -1, 0, 1000},
      {"share sheet, staying", true, -1, 0, 1000},
      {"left before the timer ran out", false, 400, 5000, 200},
      {"left after the lock ended", false, 1100, 5000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.sheet)
      OShare::shareByAll("s", "b");
    else
      OShare::shareByEmail("s", "b");
    ASSERT_TRUE(OGlobal::IsLock());
    if (c.leaveAfter >= 0) {
      frame(c.leaveAfter);
      stage().deactivate();
      frame(c.awayFor);
      EXPECT_EQ(OGlobal::IsLock(), c.lockedUntil >= 0);  // nothing ends it while away
      stage().activate();
    }
    if (c.lockedUntil >= 0) {
      frame(c.lockedUntil - 10);
      EXPECT_TRUE(OGlobal::IsLock());
      frame(20);
    }
    EXPECT_FALSE(OGlobal::IsLock());
  }
  EXPECT_EQ(desktop->openedLinks.size(), 3u);  // the base variant's sheet opens nothing
}

}  // namespace
