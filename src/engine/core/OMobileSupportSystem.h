#pragma once
// Device hooks that the application shell calls on Android. Neither has
// anything to do on a desktop. The class is static only.
#include <string>

class OMobileSupportSystem {
 public:
  static inline std::string orientationStart = "default";
  static inline bool enableChangeOrientation = false;

  // Throws std::logic_error("Abstract class error."): there are no instances.
  OMobileSupportSystem();

  static void keepAwake() {}
  static void setOrientation(const std::string& value) {}
};
