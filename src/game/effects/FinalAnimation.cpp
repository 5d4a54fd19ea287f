/*
 * Runs a burst of particles and stars by driving one emitter child: the constructor puts the
 * background at the bottom and the emitter above it, start hands over the slots and begins
 * listening for completion, and completion goes through stop before the done callback. The start
 * point is kept in both global and local coordinates, so that setPos can work out the emitter's
 * place again after a move.
 */
#include "game/effects/FinalAnimation.h"

#include <vector>

#include "game/effects/PictureClass.h"

FinalAnimation::FinalAnimation(rt::Point startPoint, int starCount, int particleCount, rt::Value particleGraphic,
                               rt::Value backgroundGraphic, Callback callback, StarCallback callbackStarLanded)
    : _startPosGlobal(startPoint),
      _startPosLocal(globalToLocal(startPoint)),
      _starCnt(starCount),
      _particleCnt(particleCount),
      _particleGraphics(std::move(particleGraphic)),
      _callBack(std::move(callback)),
      _callbackStarLanded(std::move(callbackStarLanded)) {
  setSubstrate(backgroundGraphic);
  emmiter = std::make_shared<Emmiter>(_frames, 1, 1, 1, _particleCnt);
  emmiter->callback(_callbackStarLanded);
  addChild(emmiter);
  emmiter->x(_startPosLocal.x);
  emmiter->y(_startPosLocal.y);
  emmiter->SetParticleGraphics(_particleGraphics);
}

void FinalAnimation::start() {
  std::vector<rt::Rectangle> slots;
  // With three stars the corners lie at x = 31, 110 and 189, so a gap of 79 - 73 = 6 stays between
  // slots.
  for (int i = 0; i < _starCnt; ++i) slots.push_back({SlotStep * i + SlotOffset, SlotOffset, SlotSize, SlotSize});
  emmiter->ExplodeWithReturn(_startPosLocal, std::move(slots), _particleCnt, Radius, _explosionPower);
  addEventListener(Emmiter::ANIMATION_COMPLETE, this, &FinalAnimation::onComplete);
}

void FinalAnimation::stop() {
  removeEventListener(Emmiter::ANIMATION_COMPLETE, this, &FinalAnimation::onComplete);
  emmiter->Stop();
}

void FinalAnimation::onComplete(rt::Event&) {
  // The emitter's second completion event bubbles on to the owners.
  stop();
  if (_callBack) _callBack();
}

void FinalAnimation::setSubstrate(const rt::Value& pictureClass) {
  // A display object passed as a value is used as it is and may have moved to another parent
  // since, so it is removed only while it is still a child here.
  if (_background && _background->parent() == this) removeChild(_background.get());
  _background = PictureClass::instance(pictureClass);
  if (!_background) _background = std::make_shared<rt::Sprite>();
  addChildAt(_background, 0);
}

void FinalAnimation::setParticleGraphics(const rt::Value& pictureClass) {
  _particleGraphics = pictureClass;
  emmiter->SetParticleGraphics(pictureClass);
}

void FinalAnimation::callbackStarLanded(StarCallback cb) {
  _callbackStarLanded = cb;
  emmiter->callback(std::move(cb));
}

void FinalAnimation::setPos(double px, double py) {
  x(px);
  y(py);
  _startPosLocal = globalToLocal(_startPosGlobal);
  emmiter->x(_startPosLocal.x);
  emmiter->y(_startPosLocal.y);
}

void FinalAnimation::dispose() {
  emmiter->dispose();
  _background = nullptr;
  _callBack = nullptr;
  removeChildren();
}
