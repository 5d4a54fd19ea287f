#pragma once
// One moving picture of the star effect: a plain object (not on the display
// tree itself) that moves its picture from a start point to an end point and
// scales it from start to end scales over a number of steps, once per
// Update, along a path or by an easing. After its last step it stops: the
// picture leaves its parent unless `age` is false, and the callback gets the
// particle's index.
#include <functional>
#include <memory>

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

class Particle {
 public:
  using Callback = std::function<void(int index)>;
  // (from, to, step, steps) -> value, as Linear::easeNone.
  using Ease = double (*)(double, double, double, double);
  // (x0, y0, xn, yn, step, steps) -> point, as HyperbolicSpiralPath::f.
  using Path = rt::Point (*)(double, double, double, double, double, double);

  explicit Particle(rt::Point pos, double sx = 1, double sy = 1, double velocity = 1, Callback callback = nullptr);

  // Makes the picture, an instance of `pictureClass` (none: a half-transparent
  // black circle of radius 10), at the start point and the start scales.
  void InitGraphics(const rt::Value& pictureClass = nullptr);
  // The end point is the rectangle's corner; the end scales make the picture
  // as wide and high as the rectangle (0 for an empty one or a picture
  // without size).
  void InitAnimation(const rt::Rectangle& rect, Ease ease);
  // steps = frames / speed, whole steps; the first Update is step 0.
  void Start(int frames = 60);
  // One step: the picture to its place for this step; after the last step,
  // Stop (the picture still gets its end place and scale).
  void Update();
  void Stop();

  // A new speed stretches or shrinks the steps already set, keeping whole steps.
  void velocity(double v);
  double velocity() const { return _velocity; }
  // Start scales; the picture takes them at once, so it shows at its start
  // size until the first Update.
  void startSX(double sx);
  void startSY(double sy);
  void index(int i) { _index = i; }
  int index() const { return _index; }
  void callback(Callback cb) { _callback = std::move(cb); }
  int steps() const { return _steps; }
  int step() const { return _step; }
  rt::Point endPoint() const { return _endPoint; }

  // Forgets picture, easing and path and counts as completed.
  void dispose();

  std::shared_ptr<rt::DisplayObject> graphics;
  Ease ease = nullptr;
  Path path = nullptr;
  bool completed = false;
  bool age = true;

 private:
  rt::Point _startPoint;
  rt::Point _endPoint;
  double _startSX, _startSY;
  double _endSX = 0, _endSY = 0;
  int _steps = 0;
  int _step = 0;
  double _velocity;
  Callback _callback;
  int _index = 0;
};
