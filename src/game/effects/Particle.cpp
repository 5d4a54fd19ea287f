/*
 * Steps one picture from its start to its end place and size. InitGraphics has to come before
 * InitAnimation, which measures the picture to find the end scales; Start then sets the number of
 * steps, and each Update draws one of them until Stop marks the particle completed.
 */
#include "game/effects/Particle.h"

#include <cmath>

#include "game/effects/Linear.h"
#include "game/effects/PictureClass.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"

Particle::Particle(rt::Point pos, double sx, double sy, double velocity, Callback callback)
    : _startPoint(pos),
      _endPoint(pos),
      _startSX(sx),
      _startSY(sy),
      _velocity(velocity),
      _callback(std::move(callback)) {}

void Particle::InitGraphics(const rt::Value& pictureClass) {
  graphics = PictureClass::instance(pictureClass);
  if (!graphics) {
    auto circle = std::make_shared<rt::Shape>();
    circle->graphics().beginFill(0x000000, 0.5);
    circle->graphics().drawCircle(0, 0, 10);
    graphics = circle;
  }
  graphics->x(_startPoint.x);
  graphics->y(_startPoint.y);
  graphics->scaleX(_startSX);
  graphics->scaleY(_startSY);
}

void Particle::InitAnimation(const rt::Rectangle& rect, Ease e) {
  _endPoint = {rect.x, rect.y};
  ease = e;
  // Measured in the picture's own units, whatever the start scales are.
  const rt::Rectangle size = graphics ? graphics->getBounds(graphics.get()) : rt::Rectangle{};
  _endSX = size.width > 0 ? rect.width / size.width : 0;
  _endSY = size.height > 0 ? rect.height / size.height : 0;
}

void Particle::Start(int frames) {
  _step = 0;
  _steps = static_cast<int>(std::floor(frames / _velocity));
}

void Particle::Update() {
  if (completed) return;
  // Stop runs before the last placing, and its callback may drop the picture, hence the null check
  // after it. Removed from its parent, the picture is still held here and gets its end place.
  if (_step >= _steps) Stop();
  if (!graphics) return;
  // With no steps, n = 1 and t = 1 put the picture straight at its end and keep the division by n
  // valid.
  const double s = _step, n = _steps > 0 ? _steps : 1;
  const double t = _step >= _steps ? n : s;
  rt::Point p;
  double sx, sy;
  if (path) {
    p = path(_startPoint.x, _startPoint.y, _endPoint.x, _endPoint.y, t, n);
    sx = Linear::easeNone(_startSX, _endSX, t, n);
    sy = Linear::easeNone(_startSY, _endSY, t, n);
  } else {
    const Ease e = ease ? ease : &Linear::easeNone;
    p = {e(_startPoint.x, _endPoint.x, t, n), e(_startPoint.y, _endPoint.y, t, n)};
    sx = e(_startSX, _endSX, t, n);
    sy = e(_startSY, _endSY, t, n);
  }
  graphics->x(p.x);
  graphics->y(p.y);
  graphics->scaleX(sx);
  graphics->scaleY(sy);
  ++_step;
}

void Particle::Stop() {
  if (age && graphics && graphics->parent()) graphics->parent()->removeChild(graphics.get());
  completed = true;
  if (_callback) _callback(_index);
}

void Particle::velocity(double v) {
  // Undoes the old speed, then applies the new one: 40 steps at speed 1.5 are 60 frames, which at
  // speed 2 make 30 steps.
  _steps = static_cast<int>(std::floor(_steps * _velocity));
  _steps = static_cast<int>(std::floor(_steps / v));
  _velocity = v;
}

void Particle::startSX(double sx) {
  _startSX = sx;
  if (graphics) graphics->scaleX(sx);
}

void Particle::startSY(double sy) {
  _startSY = sy;
  if (graphics) graphics->scaleY(sy);
}

void Particle::dispose() {
  graphics = nullptr;
  ease = nullptr;
  path = nullptr;
  completed = true;
}
