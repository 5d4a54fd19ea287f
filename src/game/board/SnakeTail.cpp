/*
 * Shows one chain segment and, for a head, animates its walk. A Draw call sets the picture, and
 * addAnimation then lays the two clips over it and starts the frame handler. moveTo picks a clip
 * and its direction, and stop returns to the up/down clip. The sideways clip plays by itself,
 * while the up/down clip moves only through the flags that onFrame reads.
 */
#include "game/board/SnakeTail.h"

#include <cmath>

#include "engine/utils/OSound.h"
#include "game/board/Assets.h"
#include "game/board/BoardSounds.h"
#include "game/board/Cell.h"
#include "game/board/OFieldGame.h"
#include "game/util/SMovieBitmap.h"
#include "runtime/core/Event.h"

SnakeTail::SnakeTail(int width, int height) : iWidth(width), iHeight(height) {}

std::shared_ptr<rt::Sprite> SnakeTail::foodPicture(int food) const { return Assets::getSnakeTail(food); }

std::shared_ptr<rt::Sprite> SnakeTail::cheesePicture() const { return Assets::getAsset(Assets::STRAWBERRY); }

void SnakeTail::showPicture(std::shared_ptr<rt::Sprite> holder) {
  holder->width(iWidth);
  holder->height(iHeight);
  iTile = std::move(holder);
  addChild(iTile);
}

void SnakeTail::DrawSTail(int id) {
  int food = 0;
  // Without a field or with an empty list the food stays 0, which also avoids a modulo by zero.
  // With 5 entries, mouse 7 gets entry 2.
  if (field && !field->lvl.indexImage.empty()) {
    const auto& list = field->lvl.indexImage;
    food = list[static_cast<size_t>(id) % list.size()];
  }
  showPicture(foodPicture(food));
}

void SnakeTail::DrawStrawBerry() { showPicture(cheesePicture()); }

void SnakeTail::placeClips() {
  ratsAnimation->x(iWidth / 2.0);
  ratsAnimation->y(iHeight / 2.0);
}

void SnakeTail::addAnimation() {
  ratsAnimation = std::make_shared<rt::Sprite>();
  ratsAnimation->mouseEnabled(false);
  ratsAnimation->mouseChildren(false);
  ratRight = SMovieBitmap::create(Assets::getMouseAnimation(Assets::MOUSE_RIGHT));
  ratUpDown = SMovieBitmap::create(Assets::getMouseAnimation(Assets::MOUSE_UPDOWN));
  for (const auto& clip : {ratRight, ratUpDown}) {
    // Each clip is centred on the holder's origin, so the mirroring in walkSideways turns it in
    // place instead of throwing it to the other side.
    clip->x(-clip->width() / 2);
    clip->y(-clip->height() / 2);
    ratsAnimation->addChild(clip);
  }
  placeClips();
  addEventListener(rt::Event::ENTER_FRAME, this, &SnakeTail::onFrame);
  addChild(ratsAnimation);
}

void SnakeTail::walkSideways(int dx) {
  ratUpDown->visible(false);
  ratRight->visible(true);
  // The absolute value keeps the size and drops the old sign: at 0.8 a step left gives -0.8, and a
  // following step right gives 0.8 again.
  ratsAnimation->scaleX((dx < 0 ? -1 : 1) * std::abs(ratsAnimation->scaleX()));
  ratRight->play();
  OSound::PlaySound(BoardSounds::MouseRight);
}

void SnakeTail::walkVertically() {
  ratRight->visible(false);
  ratUpDown->visible(true);
  ratsAnimation->scaleX(std::abs(ratsAnimation->scaleX()));
  mouseUpDownPlayed = true;
  mouseUpDownForward = true;
  OSound::PlaySound(BoardSounds::MouseUp);
}

void SnakeTail::moveTo(int dx, int dy) {
  if (!ratsAnimation || (dx == 0 && dy == 0)) return;
  // The column is tested first, so a step that changes both by 1 walks sideways. A jump of 2 or
  // more on both axes leaves the clips as they are.
  if (dx == 1 || dx == -1) {
    walkSideways(dx);
  } else if (dy == 1 || dy == -1) {
    walkVertically();
  }
}

void SnakeTail::stop() {
  if (!ratsAnimation) return;
  ratRight->visible(false);
  ratUpDown->visible(true);
  ratUpDown->stop();
  // Only the direction is turned here; onFrame winds the clip back and clears mouseUpDownPlayed
  // itself.
  if (mouseUpDownPlayed) mouseUpDownForward = false;
}

void SnakeTail::onFrame(rt::Event&) {
  ++frameCount;
  if (frameCount % 4 != 0 || !mouseUpDownPlayed) return;
  if (mouseUpDownForward) {
    // A clip of 5 frames reaches index 4 after four ticks and holds there. Once stopped, it needs
    // four ticks back to 0 and a fifth to end the playing.
    if (mouseUpDownCurrentFrame < ratUpDown->totalFrames() - 1) ++mouseUpDownCurrentFrame;
  } else if (mouseUpDownCurrentFrame > 0) {
    --mouseUpDownCurrentFrame;
  } else {
    mouseUpDownPlayed = false;
  }
  ratUpDown->gotoAndStop(mouseUpDownCurrentFrame);
}

void SnakeTail::SelectedHead(bool v) {
  iSelected = v;
  if (iTile) iTile->alpha(v ? 1.3 : 0.7);
}

void SnakeTail::SelectedTail(bool v) {
  iSelected = v;
  if (iTile) iTile->alpha(v ? 1 : 0.8);
}

void SnakeTail::addHitArea() { Cell::addBoxHitArea(*this, iWidth, iHeight); }

void SnakeTail::free() {
  // The checks let segments that never got clips be freed too.
  if (ratRight) ratRight->Free();
  if (ratUpDown) ratUpDown->Free();
  removeEventListener(rt::Event::ENTER_FRAME, this, &SnakeTail::onFrame);
}
