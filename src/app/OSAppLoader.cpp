/*
 * Plays the logo splash as a state machine driven by ENTER_FRAME. Going on the stage builds two
 * logos out of separately movable pieces, and OnFrame then takes _state through fade-in, wipe and
 * fall to the end. The clock in _startTime restarts when the fade-in is over, so the wipe, the
 * hand-over and the fall are timed from that moment. _showTime holds first the wipe's length,
 * later the moment the fall starts.
 */
#include "app/OSAppLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/utils/OTrace.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Xml.h"

namespace {

// The fade takes 31 steps: 30 of them reach 0.99 and the next is capped at 1, about half a second
// at 60 frames a second.
constexpr double kFadeStep = 0.033;
// This and the next value are ms since the wipe began. The default wipe of 2000 ms already
// outlasts 1500, so the hand-over then comes one frame after it, and the fall about 1000 ms later.
constexpr int kHandOverAfter = 1500;
constexpr int kFallFrom = 3000;
// The mask rectangle in logo pixels.
constexpr double kMaskX = -235, kMaskY = -70, kMaskW = 467, kMaskH = 150;

// The rectangle is 467 wide and the wipe keeps the two masks kWipe (450) apart, so they overlap by
// 17 pixels and no gap opens between white and colour.
std::shared_ptr<rt::Shape> makeMask(double offsetX) {
  auto mask = std::make_shared<rt::Shape>();
  mask->graphics().beginFill(0xFFFFFF);
  mask->graphics().drawRect(kMaskX, kMaskY, kMaskW, kMaskH);
  mask->graphics().endFill();
  mask->x(offsetX);
  return mask;
}

// Reads only a leading translate with two numbers, split by blanks or a comma. A single number or
// another transform gives false, and x may have been written by then.
bool translation(const std::string& transform, double& x, double& y) {
  if (std::sscanf(transform.c_str(), " translate(%lf %lf)", &x, &y) == 2) return true;
  if (std::sscanf(transform.c_str(), " translate(%lf,%lf)", &x, &y) == 2) return true;
  return false;
}

std::vector<std::shared_ptr<rt::Sprite>> groupsOf(const rt::Sprite& logo) {
  std::vector<std::shared_ptr<rt::Sprite>> groups;
  for (int i = 0; i < 2 && i < logo.numChildren(); ++i)
    if (auto g = std::dynamic_pointer_cast<rt::Sprite>(logo.getChildAt(i))) groups.push_back(g);
  return groups;
}

}  // namespace

std::shared_ptr<rt::Sprite> OSAppLoader::MakeLogo(const std::string& name) {
  auto logo = std::make_shared<rt::Sprite>();
  auto& library = rt::Library::instance();
  auto symbol = library.symbol("logo", name);
  std::ifstream in(library.pathOf("logo", name), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto doc = rt::XmlDocument::tryParse(text.str());
  if (!symbol || !doc) {
    OTrace::write("ERROR -> LOGO -> " + name + " -> NOT LOADED");
    return logo;
  }
  for (const rt::XmlNode& groupNode : doc->root().children("g")) {
    auto group = std::make_shared<rt::Sprite>();
    group->name(groupNode.attributeOr("id", ""));
    for (const rt::XmlNode& pieceNode : groupNode.children("g")) {
      double px = 0, py = 0;
      const auto id = pieceNode.attribute("id");
      if (!id || !translation(pieceNode.attributeOr("transform", ""), px, py)) continue;
      auto piece = std::make_shared<rt::Sprite>();
      piece->name(*id);
      piece->x(px);
      piece->y(py);
      const rt::SymbolRaster raster = symbol->render(1, *id);
      if (raster.bitmap && raster.bitmap->width() > 0 && raster.bitmap->height() > 0) {
        auto picture = rt::BitmapData::create(kPieceSize, kPieceSize, true, 0);
        // Moves the raster so that the piece's origin becomes the picture's corner: raster.x 130
        // with px 100 lands at 30. Art left of or above the origin, or past 200 pixels, is cut
        // off.
        picture->draw(*raster.bitmap, rt::Matrix(1, 0, 0, 1, raster.x - px, raster.y - py), rt::ColorTransform(), true);
        piece->addChild(std::make_shared<rt::Bitmap>(picture, true));
      }
      group->addChild(piece);
    }
    logo->addChild(group);
    if (logo->numChildren() == 2) break;
  }
  return logo;
}

OSAppLoader::OSAppLoader() {
  _startTime = rt::getTimer();
  addEventListener(rt::Event::ADDED_TO_STAGE, this, &OSAppLoader::OnAddedToStage);
}

OSAppLoader::~OSAppLoader() { StopListening(); }

void OSAppLoader::OnAddedToStage(rt::Event&) {
  removeEventListener(rt::Event::ADDED_TO_STAGE, this, &OSAppLoader::OnAddedToStage);
  rt::Stage* s = stage();
  if (!s) return;
  s->scaleMode("noScale");
  s->align("TL");
  s->frameRate(60);
  if (_showTime > 0) {
    _white = MakeLogo("LWHITE");
    whiteMask_ = makeMask(0);
    // As a child of its logo the mask follows when Centre moves the logo, and its x counts in logo
    // pixels.
    _white->addChild(whiteMask_);
    _white->mask(whiteMask_);
    _white->alpha(0);
    addChild(_white);
    _color = MakeLogo("LCOLOR");
    colorMask_ = makeMask(-500);
    _color->addChild(colorMask_);
    _color->mask(colorMask_);
    addChild(_color);
    Centre();
    _state = ST_SHOW_WHITE;
  }
  s->addEventListener(rt::Event::RESIZE, this, &OSAppLoader::OnStageResize);
  stageListened_ = s->weak_from_this();
  addEventListener(rt::Event::ENTER_FRAME, this, &OSAppLoader::OnFrame);
}

void OSAppLoader::StopListening() {
  removeEventListener(rt::Event::ENTER_FRAME, this, &OSAppLoader::OnFrame);
  // Held weakly because the stage may be gone before the splash is destroyed.
  if (auto s = stageListened_.lock()) s->removeEventListener(rt::Event::RESIZE, this, &OSAppLoader::OnStageResize);
  stageListened_.reset();
}

void OSAppLoader::OnStageResize(rt::Event&) { Centre(); }

void OSAppLoader::Centre() {
  rt::Stage* s = stage();
  if (!s) return;
  for (const auto& logo : {_white, _color}) {
    if (!logo) continue;
    logo->x(std::floor(s->stageWidth() / 2.0));
    logo->y(std::floor(s->stageHeight() / 2.0));
  }
}

void OSAppLoader::HandOver() {
  if (_appAdded) return;
  _appAdded = true;
  addApplication();
}

void OSAppLoader::OnFrame(rt::Event&) {
  if (_showTime <= 0) {
    if (LoadedFraction() >= 1) {
      StopListening();
      HandOver();
    }
    return;
  }
  const int t = rt::getTimer() - _startTime;
  switch (_state) {
    case ST_SHOW_WHITE:
      if (_white->alpha() < 1) {
        _white->alpha(std::min(1.0, _white->alpha() + kFadeStep));
      } else {
        _startTime = rt::getTimer();
        _state = ST_LOADING;
      }
      break;
    case ST_LOADING: {
      // Time and loading both hold the wipe back: 1000 of 2000 ms with everything loaded gives p
      // 0.5 and d 225, and d reaches 450 only when both are complete.
      const double p = std::min(static_cast<double>(t) / _showTime, LoadedFraction());
      const int d = static_cast<int>(kWipe * p);
      whiteMask_->x(d);
      colorMask_->x(d - kWipe);
      if (d >= kWipe) {
        _white->mask(nullptr);
        removeChild(_white.get());
        _white.reset();
        whiteMask_.reset();
        _color->mask(nullptr);
        _color->removeChild(colorMask_.get());
        colorMask_.reset();
        DrawDelays();
        _showTime = kFallFrom;
        _state = ST_REMOVE;
      }
      break;
    }
    case ST_REMOVE:
      if (!_appAdded && LoadedFraction() >= 1 && t >= kHandOverAfter) HandOver();
      if (t < _showTime) break;
      if (MovePieces()) _state = ST_END;
      break;
    case ST_END:
      if (_color) removeChild(_color.get());
      _color.reset();
      StopListening();
      HandOver();
      break;
    default: break;
  }
}

void OSAppLoader::DrawDelays() {
  const auto groups = groupsOf(*_color);
  _params.assign(groups.size(), {});
  std::vector<std::vector<int>> order(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    const int n = groups[g]->numChildren();
    for (int i = 0; i < n; ++i) order[g].push_back(i);
    // An empty group would give the distribution the invalid range 0 to -1.
    if (n == 0) continue;
    std::uniform_int_distribution<int> pick(0, n - 1);
    for (int pass = 0; pass < 3; ++pass)
      for (int i = 0; i < n; ++i) std::swap(order[g][i], order[g][pick(random_)]);
  }
  // All of group 1 first, then group 0, one piece a frame.
  const int firstCount = groups.size() > 1 ? groups[1]->numChildren() : 0;
  // With 3 pieces in group 1 and 2 in group 0, group 1 gets 0, -1 and -2 in shuffled order and
  // group 0 gets -3 and -4.
  for (size_t g = 0; g < groups.size(); ++g)
    for (int delay : order[g]) _params[g].push_back(-(g == 0 ? firstCount + delay : delay));
}

// A counter is first a wait, then a speed: it goes up by 1 a step, and if it was already above 0
// its new value is added to y. A piece starting at 0 rests for one step, then drops 2, 3, 4 pixels
// and so on.
bool OSAppLoader::MovePieces() {
  if (!_color || _color->numChildren() == 0) return true;
  const double bottom = stage() ? stage()->stageHeight() : 0;
  const auto groups = groupsOf(*_color);
  bool falling = false;
  for (size_t g = 0; g < groups.size() && g < _params.size(); ++g) {
    auto& counters = _params[g];
    for (int i = 0; i < groups[g]->numChildren() && i < static_cast<int>(counters.size()); ++i) {
      const bool moving = counters[i] > 0;
      ++counters[i];
      auto piece = groups[g]->getChildAt(i);
      if (moving) piece->y(piece->y() + counters[i]);
      // y counts from the logo's origin at mid-stage, so on a stage 600 high a piece is done at
      // 900 in stage terms. Waiting pieces also count as falling.
      if (piece->y() < bottom) falling = true;
    }
  }
  return !falling;
}
