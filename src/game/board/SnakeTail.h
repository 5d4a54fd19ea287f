#pragma once
// SnakeTail: one segment of a mouse's chain. It knows its cell and shows one
// picture: the food of its mouse or, for a segment grown from cheese, the
// cheese. The head (segment 0) is the mouse itself: it carries the walking
// clip and the up/down clip, turns them toward each step, plays the step
// sounds and takes the player's press through a hit region of its cell.
//
// The up/down clip is stepped by hand, one frame per four displayed frames
// (no catch-up): forward while the mouse walks up or down, back to frame 0
// once it rests.
#include <memory>

#include "runtime/display/Sprite.h"

class OFieldGame;
class SMovieBitmap;
namespace rt {
class Event;
}

class SnakeTail : public rt::Sprite {
 public:
  explicit SnakeTail(int width = 0, int height = 0);

  // Shows the food picture of mouse `id`: entry id mod the list's length of
  // the level's food list.
  void DrawSTail(int id);
  void DrawStrawBerry();
  // Gives the head its two clips and starts its frame handler.
  void addAnimation();
  // Turns the head toward a step: dx the change of column, dy of row.
  virtual void moveTo(int dx, int dy);
  // Puts the head at rest.
  void stop();
  // The press region of a head.
  virtual void addHitArea();
  void free();

  int Row() const { return iRow; }
  void Row(int v) { iRow = v; }
  int Col() const { return iCol; }
  void Col(int v) { iCol = v; }
  bool Selected() const { return iSelected; }
  // Pressed heads show their picture at 1.3, released ones at 0.7.
  void SelectedHead(bool v);
  void SelectedTail(bool v);

  OFieldGame* field = nullptr;
  std::shared_ptr<rt::Sprite> iTile;
  int iWidth;
  int iHeight;
  std::shared_ptr<rt::Sprite> ratsAnimation;
  std::shared_ptr<SMovieBitmap> ratRight;
  std::shared_ptr<SMovieBitmap> ratUpDown;
  bool mouseUpDownForward = true;
  int mouseUpDownCurrentFrame = 0;
  bool mouseUpDownPlayed = false;
  int frameCount = 0;

 protected:
  virtual std::shared_ptr<rt::Sprite> foodPicture(int food) const;
  virtual std::shared_ptr<rt::Sprite> cheesePicture() const;
  // Where the clip holder stands: the centre of the segment.
  virtual void placeClips();
  void walkSideways(int dx);
  void walkVertically();

 private:
  void showPicture(std::shared_ptr<rt::Sprite> holder);
  void onFrame(rt::Event& e);

  int iRow = 0;
  int iCol = 0;
  bool iSelected = false;
};
