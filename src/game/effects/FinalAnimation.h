#pragma once
// The star effect: a self-running sprite that bursts particles from a start
// point out to a circle of radius 500, shrinking them to nothing, and sends
// one star per slot from the same point along a spiral into a row of slots
// (slot i: corner (79 i + 31, 31), 73 x 73 — the slots of PlaceForStars),
// growing it to the slot's size. Stars land from the first slot to the last;
// each landing calls the landing callback with the star's index, 0 for the
// last slot. The owner places, scales and adds the effect; it runs from the
// first frame after start() until every particle has stopped, then calls
// the done callback. Burst pictures leave as their particles stop; landed
// stars stay.
//
//   auto burst = std::make_shared<FinalAnimation>(rt::Point{0, 0}, 0, 10, PictureClass::library("Star"));
//   burst->x(630 * S); burst->y(500 * S); burst->scaleX(S); burst->scaleY(S);
//   layer->addChild(burst);
//   burst->start();
#include <functional>
#include <memory>

#include "game/effects/Emmiter.h"
#include "runtime/core/Value.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"

class FinalAnimation : public rt::Sprite {
 public:
  using Callback = std::function<void()>;
  using StarCallback = std::function<void(int index)>;

  static constexpr double SlotSize = 73;
  static constexpr double SlotStep = 79;
  static constexpr double SlotOffset = 31;
  static constexpr double Radius = 500;

  // Picture classes as PictureClass takes them; no particle picture draws a
  // default circle, no background an empty sprite.
  FinalAnimation(rt::Point startPoint, int starCount, int particleCount, rt::Value particleGraphic = nullptr,
                 rt::Value backgroundGraphic = nullptr, Callback callback = nullptr,
                 StarCallback callbackStarLanded = nullptr);

  void start();
  // Stops the particles where they are.
  void stop();
  bool isPlaying() const { return emmiter->isPlaying(); }

  // The background, as the bottom-most child.
  void setSubstrate(const rt::Value& pictureClass);
  void setParticleGraphics(const rt::Value& pictureClass);
  void setFrames(int n) { emmiter->frames(n); }
  void explosionPower(double power) { _explosionPower = power; }
  void callbackStarLanded(StarCallback cb);
  // Moves the effect, keeping the start point where it is on the effect's parent.
  void setPos(double x, double y);
  void dispose();

  std::shared_ptr<Emmiter> emmiter;

 private:
  void onComplete(rt::Event&);

  rt::Point _startPosGlobal;
  rt::Point _startPosLocal;
  int _starCnt;
  int _particleCnt;
  rt::Value _particleGraphics;
  std::shared_ptr<rt::DisplayObject> _background;
  double _explosionPower = 1.1;
  int _frames = 60;
  Callback _callBack;
  StarCallback _callbackStarLanded;
};
