/*
 * Matches the field names in layout rows to setters that capture references to an object's fields,
 * so a table must not outlive that object.
 */
#include "engine/interface/OFieldTable.h"

#include <stdexcept>

bool OFieldTable::Declares(const std::string& name) const {
  for (const auto& [n, setter] : fields_)
    if (n == name) return true;
  return false;
}

void OFieldTable::add(const std::string& name, Setter setter) {
  // A subclass may bind a name again; the latest binding wins.
  for (auto& [n, s] : fields_)
    if (n == name) {
      // Replacing in place keeps each name unique, which lets Store stop at the first match.
      s = std::move(setter);
      return;
    }
  fields_.emplace_back(name, std::move(setter));
}

void OFieldTable::Store(const std::string& name, int index, const std::shared_ptr<rt::DisplayObject>& child,
                        size_t row) const {
  for (const auto& [n, setter] : fields_) {
    if (n != name) continue;
    // The setter does the type check itself and returns false without touching the field; array
    // fields also refuse a negative index.
    if (!setter(child, index))
      throw std::logic_error(owner_ + ": layout row " + std::to_string(row) + " builds an object that field \"" + name +
                             "\" cannot hold (other type, or index " + std::to_string(index) + ")");
    return;
  }
  throw std::logic_error(owner_ + ": layout row " + std::to_string(row) + " names the field \"" + name +
                         "\", which the class does not declare");
}
