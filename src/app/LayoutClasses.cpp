#include "app/LayoutClasses.h"

#include "engine/utils/OTrace.h"

std::map<std::string, LayoutClasses::Maker>& LayoutClasses::Makers() {
  // One line per layout class; none is built yet, so every language lays out
  // with empty slots until they join.
  static std::map<std::string, Maker> makers = {};
  return makers;
}

const std::vector<std::string>& LayoutClasses::list_class_language() {
  static const std::vector<std::string> names = {"UI_DE", "UI_EN", "UI_FR", "UI_RU"};
  return names;
}

rt::Value LayoutClasses::Create(const std::string& name) {
  auto& makers = Makers();
  auto it = makers.find(name);
  if (it == makers.end() || !it->second) {
    OTrace::write("ERROR -> LAYOUT CLASS -> " + name + " -> NOT FOUND");
    return nullptr;
  }
  return it->second();
}
