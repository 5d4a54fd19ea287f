/*
 * Holds the settings in one process-wide list, where an entry is identified by its name together
 * with its platform number. init refills the list from the two documents, getProperty searches it
 * for the current platform and then for none, and the typed getters convert the result or give
 * their default. The current platform id is itself an entry, so even a lookup may write:
 * prPlatformId puts the id in order and stores it back.
 */
#include "engine/core/OConfiguration.h"

#include <cctype>
#include <optional>
#include <vector>

#include "engine/ad/OAdPlatform.h"

namespace {
struct Property {
  std::string name;
  int32_t platform;
  rt::Value value;
};

struct Table {
  bool init = false;
  std::vector<Property> properties;
};

Table& table() {
  static Table t;
  return t;
}

// The pointer leads into the vector and holds only until the next entry is added.
Property* find(const std::string& name, int32_t platform) {
  for (auto& p : table().properties)
    if (p.name == name && p.platform == platform) return &p;
  return nullptr;
}

void store(const std::string& name, int32_t platform, rt::Value value) {
  if (Property* p = find(name, platform))
    p->value = std::move(value);
  else
    table().properties.push_back({name, platform, std::move(value)});
}

// The leading whole number of a text ("12px" -> 12, "  -3" -> -3); 0 when it
// does not begin with one.
int32_t leadingInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t n = 0;
  // Digits past the limit are skipped, which keeps n well inside 64 bits: "99999999999" stops at
  // 9999999999 and is then cut to INT32_MAX, or with a minus sign to INT32_MIN.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    if (n <= INT32_MAX) n = n * 10 + (text[i] - '0');
  if (negative) n = -n;
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(n);
}

void addFrom(const rt::XmlNode& root) {
  if (!root) return;
  for (const auto& application : root.children("application")) {
    for (const auto& property : application.children("property")) {
      const std::string name = property.attributeOr("name", "");
      const std::string platformText = property.attributeOr("platform", "");
      // Only an absent or empty attribute means no platform; a text without a leading number gives
      // platform 0.
      const int32_t platform = platformText.empty() ? OConfiguration::NULL_PLATFORM : leadingInt(platformText);
      // An existing pair is kept, which together with the reading order in init lets the
      // application document win.
      if (!find(name, platform)) table().properties.push_back({name, platform, rt::Value(property.text())});
    }
  }
}

std::string textOr(const char* name, const char* fallback) {
  const rt::Value v = OConfiguration::getProperty(name);
  return v.isNull() ? std::string(fallback) : v.toString();
}

int32_t intOr(const char* name, int32_t fallback) {
  const rt::Value v = OConfiguration::getProperty(name);
  return v.isNull() ? fallback : v.toInt();
}
}  // namespace

void OConfiguration::init(const rt::XmlNode& applicationConfig, const rt::XmlNode& engineConfig) {
  // Starting from a fresh table also drops a platform id stored earlier. The table counts as
  // initialized even when both documents are absent.
  table() = Table{true, {}};
  addFrom(applicationConfig);
  addFrom(engineConfig);
}

bool OConfiguration::isInit() { return table().init; }

rt::Value OConfiguration::getProperty(const std::string& name) {
  // Fetched before the searches, because it may add an entry and so invalidate a pointer from
  // find.
  const int32_t platform = prPlatformId();
  if (const Property* p = find(name, platform)) return p->value;
  if (const Property* p = find(name, NULL_PLATFORM)) return p->value;
  return rt::Value();
}

int32_t OConfiguration::prPlatformId() {
  std::optional<int32_t> id;
  // Searches the list directly: getProperty calls this method, so going through it would recurse
  // without end.
  if (const Property* p = find(PLATFORM_ID, NULL_PLATFORM)) {
    if (p->value.isString()) {
      id = leadingInt(p->value.toString());
      // Stored as a number, so that "7x" becomes 7 once and later calls skip the parsing.
      store(PLATFORM_ID, NULL_PLATFORM, *id);
    } else if (!p->value.isNull()) {
      id = p->value.toInt();
    }
  }
  // Covers a missing or null entry as well as a text such as "abc", which was read as 0 just
  // above.
  if (!id || *id <= 0) {
    id = OAdPlatform::definePlatform();
    store(PLATFORM_ID, NULL_PLATFORM, *id);
  }
  return *id;
}

// The value is not checked here; one of 0 or below lasts only until the next prPlatformId call
// replaces it.
void OConfiguration::setPlatformId(int32_t value) { store(PLATFORM_ID, NULL_PLATFORM, value); }

std::string OConfiguration::prServerUrl() { return textOr(SERVER_URL, DEFAULT_SERVER_URL); }
int32_t OConfiguration::prGameId() { return intOr(GAME_ID, 0); }
std::string OConfiguration::prGameSecureCode() { return textOr(GAME_SECURE_CODE, ""); }
std::string OConfiguration::prPlatformName() { return textOr(PLATFORM_NAME, "default"); }
std::string OConfiguration::prGameStoreId() { return textOr(GAME_STORE_ID, ""); }
std::string OConfiguration::prGameStoreUrl() { return textOr(GAME_STORE_URL, ""); }
int32_t OConfiguration::prNumAdLevels() { return intOr(NUM_AD_LEVELS, 2); }
