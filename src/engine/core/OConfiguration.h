#pragma once
// The engine services' table of named settings. A setting may be given for a
// particular platform number and without one; a lookup prefers the value for
// the current platform id and falls back to the one without. Every getter has
// a default for a setting that is missing.
//
// Built once per run from the application's configuration document and an
// optional engine document: the `property` children of their `application`
// elements, each with `name`, optional `platform` and the value as content.
#include <climits>
#include <cstdint>
#include <string>

#include "runtime/core/Value.h"
#include "runtime/io/Xml.h"

class OConfiguration {
 public:
  static constexpr int32_t NULL_PLATFORM = INT32_MIN;  // no platform

  static constexpr const char* PLATFORM_ID = "platform-id";
  static constexpr const char* SERVER_URL = "server-url";
  static constexpr const char* GAME_ID = "game-id";
  static constexpr const char* GAME_SECURE_CODE = "game-secure-code";
  static constexpr const char* PLATFORM_NAME = "platform-name";
  static constexpr const char* GAME_STORE_ID = "game-store-id";
  static constexpr const char* GAME_STORE_URL = "game-store-url";
  static constexpr const char* NUM_AD_LEVELS = "num-ad-levels";

  // The default of prServerUrl; nothing in the game reads it.
  static constexpr const char* DEFAULT_SERVER_URL = "https://localhost/";

  // Replaces any earlier table. Either root element may be invalid (no
  // document). The first definition of a (name, platform) pair wins, and
  // the application document's come first.
  static void init(const rt::XmlNode& applicationConfig, const rt::XmlNode& engineConfig);
  static bool isInit();

  // The value for (name, current platform id), else for (name, no platform), else null.
  static rt::Value getProperty(const std::string& name);

  // The current platform id, always above 0: a stored text is read as its
  // leading number and stored back; a missing one or one not above 0 is
  // replaced by the detected platform.
  static int32_t prPlatformId();
  // Engine-internal (dunmarsh_internal): stores the id without platform.
  static void setPlatformId(int32_t value);

  static std::string prServerUrl();
  static int32_t prGameId();
  static std::string prGameSecureCode();
  static std::string prPlatformName();
  static std::string prGameStoreId();
  static std::string prGameStoreUrl();
  static int32_t prNumAdLevels();
};
