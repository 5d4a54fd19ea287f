#pragma once
// The local game service's achievements view: the game's own opaque wooden
// panel over the whole design frame, listing every achievement
// in two columns on the panel's paper, a gold star before the unlocked ones
// and a hollow one before the others. Below the paper a legend says what the
// stars mean and that a click closes the view. Every text comes from the
// string table; a click anywhere on it asks to close it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/interface/OWindow.h"

namespace rt {
class TextField;
}

class LocalGameServiceView : public OWindow {
 public:
  struct Row {
    std::string title;
    bool unlocked = false;
  };
  // The marks of an entry's state.
  static constexpr const char* kUnlockedMark = "\u2605";
  static constexpr const char* kLockedMark = "\u2606";

  LocalGameServiceView(std::vector<Row> rows, std::function<void()> onClose)
      : rows_(std::move(rows)), onClose_(std::move(onClose)) {}

  void Init() override;
  void Free() override;

  // The titles of the rows and their state marks, in row order.
  const std::vector<std::shared_ptr<rt::TextField>>& rowFields() const { return fields_; }
  const std::vector<std::shared_ptr<rt::TextField>>& rowMarks() const { return marks_; }
  // The title and the legend's fields.
  const std::shared_ptr<rt::TextField>& titleField() const { return title_; }
  const std::shared_ptr<rt::TextField>& legendField() const { return legend_; }
  // The size the rows are set in: the largest at which every row fits its column.
  double rowSize() const { return rowSize_; }

 private:
  void OnClick(rt::MouseEvent& e);

  std::vector<Row> rows_;
  std::function<void()> onClose_;
  std::vector<std::shared_ptr<rt::TextField>> fields_;
  std::vector<std::shared_ptr<rt::TextField>> marks_;
  std::shared_ptr<rt::TextField> title_;
  std::shared_ptr<rt::TextField> legend_;
  double rowSize_ = 0;
};
