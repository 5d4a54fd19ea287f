#pragma once
// The star effect's particle source: a sprite whose children are the
// particles' pictures. An explosion sends particles from a start point out
// to a circle, shrinking them to nothing, and optionally sends one star per
// slot along a spiral into that slot, growing it to the slot's size and
// keeping it there. One frame listener drives every particle; when all have
// stopped the emitter sends ANIMATION_COMPLETE, bubbling, on the frame after
// the last one stopped.
#include <functional>
#include <memory>
#include <vector>

#include "game/effects/Particle.h"
#include "runtime/core/Value.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"

class Emmiter : public rt::Sprite {
 public:
  static constexpr const char* ANIMATION_COMPLETE = "ANIMATION_COMPLETE";

  // The random numbers in [0, 1) that give the particles their speeds;
  // unset, a uniform generator. Tests pin it.
  static inline std::function<double()> random;

  explicit Emmiter(int frame = 60, double velocity = 1, double sx = 1, double sy = 1, int particleNumber = 10);
  ~Emmiter() override;

  // Burst particles to `particleCount` points on a circle of `radius` around
  // `starPos` (every 2pi/count from straight right), then one star per
  // rectangle of `endPos`. Points and rectangles are in the emitter's
  // parent's coordinates. Burst speeds are power x (1 + r); the star of the
  // last rectangle flies at speed 1, each one before it power faster, and
  // its landing calls the callback with its index counted from the last
  // rectangle (0) to the first.
  void ExplodeWithReturn(rt::Point starPos, std::vector<rt::Rectangle> endPos, int particleCount = 10,
                         double radius = 100, double explosionPower = 1);
  // The burst alone, at speeds 1 + r.
  void Explode(rt::Point starPos, int particleCount = 10, double radius = 100);
  void SetParticleGraphics(const rt::Value& pictureClass) { _graphics = pictureClass; }
  // Stops driving the particles and sends ANIMATION_COMPLETE.
  void Stop();
  // Disposes every particle and removes all children.
  void dispose();

  bool isPlaying() const { return _isPlaying; }
  void frames(int n) { _frames = n; }
  void callback(Particle::Callback cb) { _callback = std::move(cb); }
  // In creation order: the burst, then the stars in rectangle order.
  const std::vector<std::shared_ptr<Particle>>& particles() const { return _particles; }

 private:
  // Makes one particle per target (corner and size), pictures added in order.
  void build(rt::Point start, const std::vector<rt::Rectangle>& targets);
  void burstTargets(rt::Point start, int count, double radius, std::vector<rt::Rectangle>& targets) const;
  void listen();
  void onFrame(rt::Event&);
  static double draw();

  double _velocity;
  int _frames;
  double _SX, _SY;
  int _parictlesNumber;
  std::vector<std::shared_ptr<Particle>> _particles;
  rt::Value _graphics;
  bool _isPlaying = false;
  bool _listening = false;
  Particle::Callback _callback;
};
