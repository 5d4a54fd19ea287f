/*
 * Scrolls the credits once through a masked opening in a dialog panel and hides the window when
 * the text has passed or iYes is pressed. Init's order matters: fitText settles the text's size
 * first, addMask then cuts it to the panel, and scrollText takes the final height as its distance.
 * The bounds of bg are the common measure for these three; without bg the text is neither fitted
 * nor masked and scrolls from y 0.
 */
#include "game/windows/OWCredits.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/OGlobal.h"
#include "engine/utils/SStrings.h"
#include "game/util/SConfigLoader.h"
#include "game/GameHost.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/DesktopServices.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEvent.h"

void OWCredits::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iCreditsText", iCreditsText);
  table.bind("iYes", iYes);
}

void OWCredits::Init() {
  bg = host_->SmallDialogPanel();
  if (bg) addChild(bg);
  OWindow::Init();
  fitText();
  addMask();
  scrollText();
  addversion();
  RetinaTest();
}

namespace {

// The columns of a picture that hold ink (alpha over 40), as fractions of
// its width from the left; {0, 1} when it has none or cannot be read. Only
// the margins are walked, so it is cheap for a wide text.
std::pair<double, double> InkColumns(const rt::BitmapData& data) {
  const int w = data.width(), h = data.height();
  if (data.disposed() || w <= 0 || h <= 0) return {0, 1};
  auto inked = [&](int x) {
    for (int y = 0; y < h; ++y)
      if ((data.getPixel32(x, y) >> 24) > 40) return true;
    return false;
  };
  int left = 0, right = w - 1;
  while (left < w && !inked(left)) ++left;
  // A picture with no ink counts with its whole width, and the walk from the right is not started.
  if (left == w) return {0, 1};
  while (right > left && !inked(right)) --right;
  // The right edge is one past the last inked column: ink in columns 10 to 89 of 100 gives 0.1 and
  // 0.9.
  return {static_cast<double>(left) / w, static_cast<double>(right + 1) / w};
}

}  // namespace

void OWCredits::fitText() {
  if (!bg || !iCreditsText || iCreditsText->numChildren() == 0) return;
  // Only a bitmap as the first child can be measured; any other content keeps its size.
  auto* picture = dynamic_cast<rt::Bitmap*>(iCreditsText->getChildAt(0).get());
  if (!picture || !picture->bitmapData()) return;
  // A line longer than the frame is wide would be cut by the mask: the text
  // is set smaller, as a whole, so that its longest line shows, and stays
  // centred on the panel.
  const rt::Rectangle panel = bg->getBounds(this);
  const double room = panel.width - 2 * (kFrameInset + kTextMargin) * OGlobal::Scale();
  const rt::Rectangle text = iCreditsText->getBounds(this);
  const auto [from, to] = InkColumns(*picture->bitmapData());
  const double ink = text.width * (to - from);
  // Text that fits is left alone, and an ink of 0 never reaches the division; 400 in a room of 300
  // gives k = 0.75.
  if (ink <= room || ink <= 0) return;
  const double k = room / ink;
  iCreditsText->scaleX(iCreditsText->scaleX() * k);
  iCreditsText->scaleY(iCreditsText->scaleY() * k);
  const rt::Rectangle shrunk = iCreditsText->getBounds(this);
  // Centres the ink, not the picture, whose margins may differ: x 50, width 200 and ink from 0.2
  // to 0.6 put the middle at 130, and a panel centred on 200 moves the text by 70.
  const double inkMiddle = shrunk.x + shrunk.width * (from + to) / 2;
  iCreditsText->x(iCreditsText->x() + panel.x + panel.width / 2 - inkMiddle);
}

void OWCredits::addMask() {
  if (!bg || !iCreditsText) return;
  const double s = OGlobal::Scale();
  // The text shows only inside the panel's inner frame and above the close
  // button, so that it neither runs over the frame nor under the button.
  const rt::Rectangle panel = bg->getBounds(this);
  const double inset = kFrameInset * s;
  const double top = panel.y + inset;
  double bottom = panel.y + panel.height - inset;
  if (iYes) bottom = std::min(bottom, iYes->getBounds(this).y);
  myMask = std::make_shared<rt::Shape>();
  myMask->graphics().beginFill(0xFFFFFF);
  myMask->graphics().drawRect(panel.x + inset, top, panel.width - 2 * inset, std::max(0.0, bottom - top));
  myMask->graphics().endFill();
  addChild(myMask);
  iCreditsText->mask(myMask);

  // Each band takes at most half the opening, so the top and bottom ones never overlap; an opening
  // 60 high gives at most 30 each.
  const double fade = std::min(kFadeHeight * s, std::max(0.0, bottom - top) / 2);
  if (fade <= 0) return;
  // A quarter turn, so that the gradient runs down the band instead of across it.
  constexpr double kDown = 1.5707963267948966;
  edgeFade = std::make_shared<rt::Shape>();
  auto& g = edgeFade->graphics();
  const double x = panel.x + inset, w = panel.width - 2 * inset;
  // The fill goes from solid at the edge to clear inside, so lines melt away as they near the top;
  // the lower band runs the other way.
  g.beginGradientFill(rt::GradientType::Linear, {kPanelInside, kPanelInside}, {1, 0}, {0, 255},
                      rt::Graphics::gradientBox(w, fade, kDown, x, top));
  g.drawRect(x, top, w, fade);
  g.endFill();
  g.beginGradientFill(rt::GradientType::Linear, {kPanelInside, kPanelInside}, {0, 1}, {0, 255},
                      rt::Graphics::gradientBox(w, fade, kDown, x, bottom - fade));
  g.drawRect(x, bottom - fade, w, fade);
  g.endFill();
  edgeFade->mouseEnabled(false);
  // Directly over the text, so it covers the lines but stays under what already lies above them.
  addChildAt(edgeFade, getChildIndex(iCreditsText.get()) + 1);
}

void OWCredits::scrollText() {
  // A scroll already running is silenced before it is replaced, so its end cannot hide the window.
  if (tween) {
    tween->removeEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWCredits::ScrollDone);
    tween->stop();
  }
  if (!iCreditsText) return;
  const double top = bg ? bg->getBounds(this).y + kFrameInset * OGlobal::Scale() : 0;
  // The text's origin starts at the opening's top and ends a full text height above it: top 100
  // and height 900 run y from 100 to -800.
  tween = std::make_shared<rt::Tween>(rt::TweenProperty::of(iCreditsText, "y"), rt::easing::Regular::easeInOut, top,
                                      top - iCreditsText->height(), kScrollFrames);
  tween->addEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWCredits::ScrollDone);
  Own(tween);
}

void OWCredits::ScrollDone(rt::Event&) { prVisible(false); }

void OWCredits::addversion() {
  std::string text = SStrings::getString("strVersion");
  const std::string token = "[version]";
  if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), host_->VersionNumber());
  // Centred between the panel's inner frame and the OK button, at a size at
  // which the longest language's label keeps clear of both.
  if (auto label = host_->Header(text, 600, 24, "yellow", -85, 454)) addChild(label);
}

void OWCredits::RetinaTest() {
  const rt::XmlNode params = SConfigLoader::getXMLFile("gameParams.xml");
  if (!params || params.child("retinaTest").attributeOr("value", "") != "1") return;
  addEventListener(rt::Event::ENTER_FRAME, this, &OWCredits::ShowMetrics);
}

void OWCredits::ShowMetrics(rt::Event&) {
  // Removed at once, so the overlay is added a single time, on the first frame after Init.
  removeEventListener(rt::Event::ENTER_FRAME, this, &OWCredits::ShowMetrics);
  rt::Stage* stage = host_->Stage();
  if (!stage) return;
  const rt::SystemInfo& info = rt::DesktopServices::current().systemInfo();
  auto line = [](const std::string& label, double value) {
    return label + " : " + std::to_string(static_cast<long long>(value)) + "\n";
  };
  const double w = stage->stageWidth() - 40, h = stage->stageHeight() - 40;
  auto metrics = std::make_shared<rt::Sprite>();
  metrics->mouseEnabled(false);
  metrics->mouseChildren(false);
  metrics->x(20);
  metrics->y(20);
  metrics->graphics().lineStyle(1, 0x000000);
  metrics->graphics().drawRect(0, 0, w, h);
  auto field = std::make_shared<rt::TextField>();
  field->multiline(true);
  field->width(w);
  field->height(h);
  field->text(line("screenResolutionX", info.screenWidth) + line("screenResolutionY", info.screenHeight) +
              line("screenDPI", info.dpi) + line("stageWidth", stage->stageWidth()) +
              line("stageHeight", stage->stageHeight()) + line("fullScreenWidth", info.screenWidth) +
              line("fullScreenHeight", info.screenHeight));
  metrics->addChild(field);
  addChild(metrics);
}

void OWCredits::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iYes)) prVisible(false);
}

void OWCredits::Free() {
  // ShowMetrics may still be waiting if the window closes before its first frame.
  removeEventListener(rt::Event::ENTER_FRAME, this, &OWCredits::ShowMetrics);
  if (tween) tween->removeEventListener(rt::TweenEvent::MOTION_FINISH, this, &OWCredits::ScrollDone);
  tween.reset();
  OWindow::Free();
  bg.reset();
  myMask.reset();
  edgeFade.reset();
}
