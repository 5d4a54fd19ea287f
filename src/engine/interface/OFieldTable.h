#pragma once
// The receiving fields of a class built from layout rows, by the names its
// rows use. A class declares them in its BindFields override:
//
//   void BindFields(OFieldTable& t) override {
//     OWindow::BindFields(t);        // the base class's fields first
//     t.bind("iYes", iYes);          // std::shared_ptr<OButton>: one object
//     t.bind("iButtons", iButtons);  // std::vector<std::shared_ptr<OButton>>: grows by index
//   }
//
// A single field takes the last row that names it; an array field takes
// each row at the row's index. A name the class does not declare, or an
// object of another type than the field holds, is a fault of the table:
// Store throws std::logic_error, which stops the build.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObject.h"

class OFieldTable {
 public:
  explicit OFieldTable(std::string owner) : owner_(std::move(owner)) {}

  template <class T>
  void bind(const std::string& name, std::shared_ptr<T>& field) {
    add(name, [&field](const std::shared_ptr<rt::DisplayObject>& child, int) {
      auto typed = std::dynamic_pointer_cast<T>(child);
      if (!typed) return false;
      field = std::move(typed);
      return true;
    });
  }

  template <class T>
  void bind(const std::string& name, std::vector<std::shared_ptr<T>>& field) {
    add(name, [&field](const std::shared_ptr<rt::DisplayObject>& child, int index) {
      auto typed = std::dynamic_pointer_cast<T>(child);
      if (!typed || index < 0) return false;
      if (static_cast<size_t>(index) >= field.size()) field.resize(static_cast<size_t>(index) + 1);
      field[static_cast<size_t>(index)] = std::move(typed);
      return true;
    });
  }

  bool Declares(const std::string& name) const;
  // Puts `child` into the field `name` (at `index` for an array field).
  // `row` is the row's position in its table, for the error message.
  void Store(const std::string& name, int index, const std::shared_ptr<rt::DisplayObject>& child, size_t row) const;

 private:
  using Setter = std::function<bool(const std::shared_ptr<rt::DisplayObject>&, int)>;
  void add(const std::string& name, Setter setter);

  std::string owner_;
  std::vector<std::pair<std::string, Setter>> fields_;
};
