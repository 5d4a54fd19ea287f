#pragma once
// The layout classes by name: each makes one complete set of layout tables
// for a language ("LibraryDefault", "UI_DE", "UI_EN", "UI_FR", "UI_RU", as
// the configuration's language entries name them). A made set is a record
// whose members are the tables named like the slots of UI (OWMenu,
// OWGameParam, ...) and the text "strSite"; a member that is absent or null
// is a table the class lacks.
//
// A layout class joins with one line in LayoutClasses.cpp:
//   {"UI_DE", [] { return UI_DE().Tables(); }},
#include <functional>
#include <map>
#include <string>

#include "runtime/core/Value.h"

class LayoutClasses {
 public:
  using Maker = std::function<rt::Value()>;

  LayoutClasses() = delete;

  // A fresh set of the class of that name (its tables are built now, in the
  // current string table); null, with a trace, for a name no class has.
  static rt::Value Create(const std::string& name);
  // The classes known by name; tests may add their own.
  static std::map<std::string, Maker>& Makers();
  // The four language classes.
  static const std::vector<std::string>& list_class_language();
};
