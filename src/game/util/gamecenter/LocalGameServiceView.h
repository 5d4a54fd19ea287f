#pragma once
// The local game service's achievements view: a panel over the whole design
// frame listing every achievement with its state, in two columns. A click
// anywhere on it asks to close it.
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
  static constexpr const char* kTitle = "Achievements";
  static constexpr const char* kUnlocked = "unlocked";
  static constexpr const char* kLocked = "locked";

  LocalGameServiceView(std::vector<Row> rows, std::function<void()> onClose)
      : rows_(std::move(rows)), onClose_(std::move(onClose)) {}

  void Init() override;
  void Free() override;

  // The text fields of the rows, in row order (title and state in one field).
  const std::vector<std::shared_ptr<rt::TextField>>& rowFields() const { return fields_; }

 private:
  void OnClick(rt::MouseEvent& e);

  std::vector<Row> rows_;
  std::function<void()> onClose_;
  std::vector<std::shared_ptr<rt::TextField>> fields_;
};
