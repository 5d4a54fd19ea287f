#include "game/util/gamecenter/LocalGameServiceView.h"

#include "engine/core/OGlobal.h"
#include "runtime/display/TextField.h"

namespace {

constexpr double kMargin = 20;
constexpr double kTop = 80;
constexpr double kRowHeight = 30;
constexpr double kColumnWidth = 370;

std::shared_ptr<rt::TextField> label(const std::string& text, double size, uint32_t color, double x, double y) {
  auto field = std::make_shared<rt::TextField>();
  field->defaultTextFormat(rt::TextFormat("sans-serif", size, color));
  field->text(text);
  field->x(x);
  field->y(y);
  field->mouseEnabled(false);
  return field;
}

}  // namespace

void LocalGameServiceView::Init() {
  graphics().clear();
  graphics().beginFill(0x1d2633, 0.94);
  graphics().drawRoundRect(kMargin, kMargin, OGlobal::DesignWidth - 2 * kMargin, OGlobal::DesignHeight - 2 * kMargin,
                           24, 24);
  graphics().endFill();
  addChild(label(kTitle, 26, 0xffd34d, 2 * kMargin, kMargin + 12));
  const size_t perColumn = (rows_.size() + 1) / 2;
  fields_.clear();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    double x = 2 * kMargin + (i < perColumn ? 0 : kColumnWidth);
    double y = kTop + kRowHeight * static_cast<double>(i < perColumn ? i : i - perColumn);
    auto field = label((row.unlocked ? "\u2605 " : "\u2606 ") + row.title + " \u2014 " +
                           (row.unlocked ? kUnlocked : kLocked),
                       15, row.unlocked ? 0xffffff : 0x8a96a8, x, y);
    fields_.push_back(field);
    addChild(field);
  }
  addChild(label("Click to close", 14, 0x8a96a8, 2 * kMargin, OGlobal::DesignHeight - kMargin - 34));
  // The view lies over the stage itself: fit the design frame to it.
  scaleX(OGlobal::Scale());
  scaleY(OGlobal::Scale());
  x(OGlobal::ViewporRect().x);
  y(OGlobal::ViewporRect().y);
  addEventListener(rt::MouseEvent::CLICK, this, &LocalGameServiceView::OnClick);
  OWindow::Init();
}

void LocalGameServiceView::Free() {
  fields_.clear();
  graphics().clear();
  OWindow::Free();
}

void LocalGameServiceView::OnClick(rt::MouseEvent&) {
  if (onClose_) onClose_();
}
