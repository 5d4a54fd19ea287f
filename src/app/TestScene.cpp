/*
 * Builds a small display tree and keeps it moving through listeners: one on each frame turns the
 * square, and those on the button repaint its face and count clicks. Init stores in members just
 * the objects that the handlers touch later, and Free undoes it.
 */
#include "app/TestScene.h"

#include <string>

#include "runtime/display/MouseEvent.h"

namespace {
constexpr uint32_t kButtonUp = 0x3A7BD5;
constexpr uint32_t kButtonOver = 0x5B9BF0;
constexpr uint32_t kButtonDown = 0x1F4E8C;
}  // namespace

void TestScene::Init() {
  // A local is enough here: the display list keeps the floor alive once it is added.
  auto floor = std::make_shared<rt::Shape>();
  floor->graphics().beginFill(0xF3E9D2);
  floor->graphics().drawRect(0, 0, 800, 600);
  floor->graphics().beginFill(0xC9A227, 0.6);
  floor->graphics().drawCircle(160, 180, 90);
  floor->graphics().endFill();
  floor->graphics().lineStyle(6, 0x5A3E1B);
  floor->graphics().moveTo(40, 520);
  floor->graphics().lineTo(760, 520);
  addChild(floor);

  spinner_ = std::make_shared<rt::Shape>();
  spinner_->graphics().beginFill(0xD1495B);
  // Drawn around its own origin, from -40 to 40, so that rotation turns the square about its
  // centre.
  spinner_->graphics().drawRect(-40, -40, 80, 80);
  spinner_->x(620);
  spinner_->y(180);
  addChild(spinner_);

  auto title = std::make_shared<rt::TextField>();
  title->text("Gnawbright runtime");
  title->size(40);
  title->textColor(0x2B2118);
  title->x(260);
  title->y(40);
  addChild(title);

  button_ = std::make_shared<rt::Sprite>();
  button_->name("button");
  button_->x(300);
  button_->y(360);
  // The face and caption do not become pointer targets, so the button acts as one piece.
  button_->mouseChildren(false);
  buttonFace_ = std::make_shared<rt::Shape>();
  button_->addChild(buttonFace_);
  caption_ = std::make_shared<rt::TextField>();
  caption_->size(24);
  caption_->textColor(0xFFFFFF);
  caption_->text("Press me");
  caption_->x(20);
  caption_->y(22);
  button_->addChild(caption_);
  DrawButton(kButtonUp);
  addChild(button_);

  button_->addEventListener(rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { DrawButton(kButtonOver); });
  button_->addEventListener(rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { DrawButton(kButtonUp); });
  button_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { DrawButton(kButtonDown); });
  // The pointer is still over the button on release, hence the over colour and not the up one.
  button_->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { DrawButton(kButtonOver); });
  button_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    ++clicks_;
    caption_->text("Clicked " + std::to_string(clicks_));
  });
  addEventListener(rt::Event::ENTER_FRAME, this, &TestScene::OnEnterFrame);
}

void TestScene::Free() {
  // Must come before spinner_ is reset, because OnEnterFrame uses it without a check.
  removeAllEventListeners();
  removeChildren();
  spinner_.reset();
  button_.reset();
  buttonFace_.reset();
  caption_.reset();
}

// Two degrees a frame, a full turn in 180 frames.
void TestScene::OnEnterFrame(rt::Event&) { spinner_->rotation(spinner_->rotation() + 2); }

void TestScene::DrawButton(uint32_t color) {
  auto& g = buttonFace_->graphics();
  // Without this each state would be drawn on top of the earlier ones.
  g.clear();
  g.lineStyle(3, 0x1B2A41);
  g.beginFill(color);
  g.drawRect(0, 0, 200, 80);
  g.endFill();
}
