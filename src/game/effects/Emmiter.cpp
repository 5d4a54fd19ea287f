/*
 * Creates particles for an explosion and drives them to their targets. Both explosion calls move
 * the points into the emitter's coordinates, build one particle per target, then set the speeds
 * and start the shared frame listener. onFrame updates the particles until all have completed,
 * then calls Stop. Pictures, frame count and callback have to be set before the explosion that
 * uses them.
 */
#include "game/effects/Emmiter.h"

#include <cmath>
#include <numbers>
#include <random>

#include "game/effects/HyperbolicSpiralPath.h"
#include "game/effects/Linear.h"

Emmiter::Emmiter(int frame, double velocity, double sx, double sy, int particleNumber)
    : _velocity(velocity), _frames(frame), _SX(sx), _SY(sy), _parictlesNumber(particleNumber) {}

Emmiter::~Emmiter() = default;

double Emmiter::draw() {
  if (random) return random();
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
}

// Four points at radius 100 around (0, 0) are (100, 0), (0, 100), (-100, 0) and (0, -100). The
// zero size makes burst particles shrink away, and a count of 0 adds nothing.
void Emmiter::burstTargets(rt::Point start, int count, double radius, std::vector<rt::Rectangle>& targets) const {
  for (int k = 0; k < count; ++k) {
    const double a = 2 * std::numbers::pi * k / count;
    targets.push_back({start.x + radius * std::cos(a), start.y + radius * std::sin(a), 0, 0});
  }
}

void Emmiter::build(rt::Point start, const std::vector<rt::Rectangle>& targets) {
  for (const auto& target : targets) {
    auto particle = std::make_shared<Particle>(start, _SX, _SY, _velocity);
    particle->InitGraphics(_graphics);
    particle->InitAnimation(target, &Linear::easeNone);
    particle->Start(_frames);
    addChild(particle->graphics);
    _particles.push_back(std::move(particle));
  }
}

void Emmiter::ExplodeWithReturn(rt::Point starPos, std::vector<rt::Rectangle> endPos, int particleCount, double radius,
                                double explosionPower) {
  // Only the position is subtracted, so the emitter is expected to have no scale or rotation of
  // its own.
  starPos.x -= x();
  starPos.y -= y();
  std::vector<rt::Rectangle> targets;
  burstTargets(starPos, particleCount, radius, targets);
  for (auto& slot : endPos) {
    slot.x -= x();
    slot.y -= y();
    targets.push_back(slot);
  }
  // Particles of earlier explosions stay in the list; starting at this index leaves their speeds
  // alone.
  const size_t first = _particles.size();
  build(starPos, targets);

  for (size_t i = _particles.size(); i-- > first;)
    _particles[i]->velocity(explosionPower * _velocity + explosionPower * draw());

  const int slots = static_cast<int>(endPos.size());
  for (int j = 0; j < slots; ++j) {
    // Stars were built last, so counting from the end meets the last rectangle first. Three slots
    // with velocity 1 and power 2 get speeds 1, 3 and 5, replacing the random ones set above.
    Particle& star = *_particles[_particles.size() - 1 - j];
    star.age = false;
    star.velocity(_velocity + explosionPower * j);
    star.startSX(0);
    star.startSY(0);
    star.path = &HyperbolicSpiralPath::f;
    star.index(j);
    star.callback(_callback);
  }
  listen();
}

void Emmiter::Explode(rt::Point starPos, int particleCount, double radius) {
  starPos.x -= x();
  starPos.y -= y();
  std::vector<rt::Rectangle> targets;
  burstTargets(starPos, particleCount, radius, targets);
  const size_t first = _particles.size();
  build(starPos, targets);
  for (size_t i = _particles.size(); i-- > first;) _particles[i]->velocity(1 + draw());
  listen();
}

void Emmiter::listen() {
  // A second explosion during the first shares the running listener; registering again could
  // update particles twice a frame.
  if (_listening) return;
  addEventListener(rt::Event::ENTER_FRAME, this, &Emmiter::onFrame);
  _listening = true;
}

void Emmiter::onFrame(rt::Event&) {
  _isPlaying = true;
  size_t done = 0;
  // A copy: a landing callback may dispose of the emitter's list.
  const auto particles = _particles;
  for (size_t i = particles.size(); i-- > 0;) {
    // Completion is checked before the update, so a particle that finishes now is counted on the
    // next frame. An empty list counts as done at once.
    if (particles[i]->completed)
      ++done;
    else
      particles[i]->Update();
  }
  if (done == particles.size()) Stop();
}

void Emmiter::Stop() {
  _isPlaying = false;
  if (_listening) {
    // The listener and its flag are cleared before the event goes out, so a handler may start a
    // new explosion that listens again.
    removeEventListener(rt::Event::ENTER_FRAME, this, &Emmiter::onFrame);
    _listening = false;
  }
  dispatchEvent(rt::Event(ANIMATION_COMPLETE, true));
}

// A running listener stays on; its next frame finds the list empty and calls Stop, which sends the
// completion event.
void Emmiter::dispose() {
  for (auto& p : _particles) p->dispose();
  _particles.clear();
  removeChildren();
}
