#pragma once
// The game's start-up settings, read by the content loader from the launch
// parameters and the configuration file; class-level only.
#include <array>
#include <string>
#include <vector>

class SConfig {
 public:
  // A language entry: language id ("en"), file id of its text file
  // ("text_en"), display name ("English"), layout class ("UI_EN").
  using LanguageEntry = std::array<std::string, 4>;
  static constexpr size_t LANG_ID = 0;
  static constexpr size_t LANG_XML = 1;
  static constexpr size_t LANG_NAME = 2;
  static constexpr size_t LANG_UI = 3;

  // The current language code, "en" at first.
  static const std::string& language();
  static void language(const std::string& code);

  // Built when loading ends, in the configuration file's order.
  inline static std::vector<LanguageEntry> list_language;
  // The debug aids and the achievements test mode.
  inline static bool cheatsEnabled = false;
  // The variable "area": kept, read by nothing.
  inline static std::string AREA;
  // When false every content load fails at once.
  inline static bool USE_NETWORK = true;
};
