#pragma once
// The logo splash, in stage pixels: the white logo fades in, the colour logo
// is wiped in over it from the left for at least _showTime ms, then the
// colour logo's pieces fall off the bottom of the stage one after another.
// Once the wipe is complete the splash hands over through addApplication,
// once.
//
// Each logo (library "logo": LWHITE, LCOLOR) is a sprite of two groups whose
// children are the pieces; a piece is a top-level group's child group with
// an id and a translate() in the file. Each piece is drawn once into a
// 200 x 200 picture at its own origin, so the wipe and the fall only move
// pictures. The splash starts when it is put on the stage.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Event;
class Shape;
}  // namespace rt

class OSAppLoader : public rt::Sprite {
 public:
  static constexpr int ST_NORMAL = 0;
  static constexpr int ST_SHOW_WHITE = 1;
  static constexpr int ST_LOADING = 2;
  static constexpr int ST_REMOVE = 3;
  static constexpr int ST_END = 4;
  // The wipe's width and the mask rectangle, in logo pixels.
  static constexpr int kWipe = 450;
  static constexpr int kPieceSize = 200;

  OSAppLoader();
  ~OSAppLoader() override;

  int State() const { return _state; }
  const std::shared_ptr<rt::Sprite>& White() const { return _white; }
  const std::shared_ptr<rt::Sprite>& Color() const { return _color; }
  // A logo from the library with its groups and pre-rendered pieces; an
  // empty sprite (with a trace) when the file cannot be read.
  static std::shared_ptr<rt::Sprite> MakeLogo(const std::string& name);
  // Seeds the shuffle of the fall order (tests).
  void Seed(unsigned seed) { random_.seed(seed); }

 protected:
  // The hand-over; the splash's own does nothing visible.
  virtual void addApplication() {}
  // The part of the application's own file that is loaded: all of it here.
  virtual double LoadedFraction() const { return 1; }

  int _showTime = 2000;
  int _state = ST_NORMAL;
  int _startTime = 0;
  std::shared_ptr<rt::Sprite> _white, _color;
  std::vector<std::vector<int>> _params;
  bool _appAdded = false;

 private:
  void OnAddedToStage(rt::Event& e);
  void OnFrame(rt::Event& e);
  void OnStageResize(rt::Event& e);
  void Centre();
  void DrawDelays();
  // One fall step; true once every piece has reached the stage's bottom.
  bool MovePieces();
  void HandOver();
  void StopListening();

  std::shared_ptr<rt::Shape> whiteMask_, colorMask_;
  std::weak_ptr<rt::EventDispatcher> stageListened_;
  std::mt19937 random_{std::random_device{}()};
};
