#pragma once
// Platform codes of the advertising and configuration services, and the
// detection of the code from the operating system the runtime reports.
#include <functional>
#include <string>

class OAdPlatform {
 public:
  static constexpr int AUTO = 0;
  static constexpr int FLASH = 1;
  static constexpr int IPHONE = 2;
  static constexpr int IPAD = 3;
  static constexpr int MAK = 4;
  static constexpr int ANDROID = 5;
  static constexpr int AMAZON = 6;
  static constexpr int BLACKBERRY = 7;
  static constexpr int SAMSUNG = 8;

  // Engine-internal (dunmarsh_internal). The code for the operating-system
  // text, compared in lower case: "ipad" -> IPAD, else "iphone" -> IPHONE,
  // else "linux" -> ANDROID, anything else -> IPAD.
  static int definePlatform();

  // Where the operating-system text comes from: the runtime's system facts
  // ("Linux ...") unless another source is set; an empty function restores that.
  static void setOsTextSource(std::function<std::string()> source);
  static std::string osText();
};
