/*
 * Shows a message panel over the whole stage and runs a callback when it is clicked away. Show
 * builds the notice for the stage's current size, adds it on top and attaches two listeners: one
 * keeps it topmost on each frame, the other removes it and then calls back.
 */
#include "app/WindowNotice.h"

#include <algorithm>

#include "runtime/core/Event.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace {

// The width is set so that long text wraps, and the field then sizes itself to the text; Build
// relies on the resulting height to stack the lines.
std::shared_ptr<rt::TextField> Line(const std::string& text, double size, bool bold, double width) {
  auto field = std::make_shared<rt::TextField>();
  field->wordWrap(true);
  field->multiline(true);
  field->width(width);
  field->defaultTextFormat(rt::TextFormat("Sans", size, 0x202020, bold));
  field->text(text);
  field->autoSize(rt::TextField::AutoSize::Left);
  return field;
}

}  // namespace

std::shared_ptr<WindowNotice> WindowNotice::Show(rt::Stage& stage, const std::string& title, const std::string& message,
                                                 std::function<void()> closed) {
  auto notice = std::make_shared<WindowNotice>();
  notice->closed_ = std::move(closed);
  notice->Build(stage.stageWidth(), stage.stageHeight(), title, message);
  stage.addChild(notice);
  // The notice owns its listeners, so a shared pointer captured in them would keep it alive
  // forever.
  std::weak_ptr<WindowNotice> weak = notice;
  // Over whatever the game puts on the stage later, until it is closed.
  notice->addEventListener(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
    auto self = weak.lock();
    rt::DisplayObjectContainer* on = self ? self->parent() : nullptr;
    if (on && on->getChildIndex(self.get()) != on->numChildren() - 1)
      on->setChildIndex(self.get(), on->numChildren() - 1);
  });
  notice->addEventListener(rt::MouseEvent::CLICK, [weak](rt::Event&) {
    auto self = weak.lock();
    // A click that arrives after the notice has left the stage is ignored.
    if (!self || !self->parent()) return;
    self->parent()->removeChild(self.get());
    // The callback is moved out before it runs, and self keeps the notice alive meanwhile.
    if (auto closed = std::move(self->closed_)) closed();
  });
  return notice;
}

void WindowNotice::Build(double width, double height, const std::string& title, const std::string& message) {
  // The veil takes every press meant for the game below while the notice shows.
  auto veil = std::make_shared<rt::Shape>();
  veil->graphics().beginFill(0x000000, 0.55);
  veil->graphics().drawRect(0, 0, width, height);
  addChild(veil);
  // A stage 800 wide gives a panel of 480, 400 gives the minimum of 320, and 340 gives 300, as the
  // 20-unit side margins win.
  const double panelWidth = std::min(width - 40, std::max(320.0, width * 0.6));
  const double pad = 20, inner = panelWidth - 2 * pad;
  // One fiftieth of the width within limits: 800 gives 16, 500 gives 13, 1200 gives 22.
  const double size = std::clamp(width / 50, 13.0, 22.0);
  auto head = Line(title, size * 1.2, true, inner);
  auto body = Line(message, size, false, inner);
  auto close = Line(kCloseText, size * 0.9, false, inner);
  // The gaps must match those of the loop below: half a pad after the heading, a full one after
  // the other lines.
  const double panelHeight = pad + head->height() + pad / 2 + body->height() + pad + close->height() + pad;
  // A panel taller than the stage starts at the top edge, so its heading stays visible.
  const double left = (width - panelWidth) / 2, top = std::max(0.0, (height - panelHeight) / 2);
  auto panel = std::make_shared<rt::Shape>();
  panel->graphics().beginFill(0xF4F1E8);
  panel->graphics().drawRoundRect(left, top, panelWidth, panelHeight, 16);
  addChild(panel);
  double y = top + pad;
  for (const auto& field : {head, body, close}) {
    field->x(left + pad);
    field->y(y);
    addChild(field);
    y += field->height() + (field == head ? pad / 2 : pad);
  }
}
