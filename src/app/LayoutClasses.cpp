/*
 * Looks up a layout class name in one shared, mutable map and runs its maker, which constructs the
 * class, evens out its caption sizes and returns its tables.
 */
#include "app/LayoutClasses.h"

#include "app/LibraryDefault.h"
#include "app/UI_DE.h"
#include "app/UI_EN.h"
#include "app/UI_FR.h"
#include "app/UI_RU.h"
#include "engine/utils/OTrace.h"

std::map<std::string, LayoutClasses::Maker>& LayoutClasses::Makers() {
  // One line per layout class.
  // The registry takes each set with its caption groups set in one size.
  auto fitted = [](auto&& tables) {
    tables.ShareCaptionSizes();
    return tables.Tables();
  };
  static std::map<std::string, Maker> makers = {
      {"LibraryDefault", [fitted] { return fitted(LibraryDefault()); }},
      {"UI_DE", [fitted] { return fitted(UI_DE()); }},
      {"UI_EN", [fitted] { return fitted(UI_EN()); }},
      {"UI_FR", [fitted] { return fitted(UI_FR()); }},
      {"UI_RU", [fitted] { return fitted(UI_RU()); }},
  };
  return makers;
}

// A fixed list: it omits LibraryDefault, which Create also accepts, and entries added through
// Makers() do not appear here.
const std::vector<std::string>& LayoutClasses::list_class_language() {
  static const std::vector<std::string> names = {"UI_DE", "UI_EN", "UI_FR", "UI_RU"};
  return names;
}

rt::Value LayoutClasses::Create(const std::string& name) {
  auto& makers = Makers();
  auto it = makers.find(name);
  // Indexing the map with an unknown name leaves an empty function behind; calling that would
  // throw std::bad_function_call.
  if (it == makers.end() || !it->second) {
    OTrace::write("ERROR -> LAYOUT CLASS -> " + name + " -> NOT FOUND");
    return nullptr;
  }
  return it->second();
}
