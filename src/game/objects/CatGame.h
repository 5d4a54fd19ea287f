#pragma once
// The cat beside the board. It shows one of six moods, each a clip drawn
// once into bitmaps and played by SMovieBitmap at 0.4 frames per displayed
// frame: watching, angry, crying, eating, joyful, and gaping with the
// level's food in its mouth. A tap while it watches makes it angry for
// timeCatAngry ms; starting to gape sends EV_CAT_GAPE on the cat; while it
// eats, animationComplete says whether the eating clip shows its last frame.
//
// The five clips that do not depend on the level are shared by every cat
// (createCats). The host says whether clips are drawn frame by frame and
// which sound a member names; with its cache off one watching clip, without
// sounds, serves every mood.
//
//   CatGame::createCats(host);                   // once, at start-up
//   auto cat = CatGame::create(foodClass, host); // a picture class, see PictureClass
//   cat->addEventListener(CatGame::EV_CAT_GAPE, ...);
//   cat->showWatch();
//   ...
//   cat->free();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/utils/OSoundClass.h"
#include "game/util/SMovieBitmap.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Value.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

class GameHost;
class SBitmapConvert;
namespace rt {
class MovieClip;
}

class CatGame : public rt::Sprite {
  struct Key {};

 public:
  static constexpr int ST_CAT_EAT = 0;
  static constexpr int ST_CAT_ANGRY = 1;
  static constexpr int ST_CAT_CRYING = 2;
  static constexpr int ST_CAT_WATCH = 3;
  static constexpr int ST_CAT_GAPE = 4;
  static constexpr int ST_CAT_JOUFUL = 5;
  static constexpr const char* EV_CAT_GAPE = "gape";

  // The cat's size against the design frame's scale.
  static inline double scale = 0.7;

  // The shared clips, one set for the application.
  static inline std::shared_ptr<SMovieBitmap> catEat, catAngry, catCrying, catWatch, catJouful;

  // A cat that eats pictures of `eatItem` (a picture class).
  static std::shared_ptr<CatGame> create(rt::Value eatItem, std::shared_ptr<GameHost> host);
  CatGame(Key, rt::Value eatItem, std::shared_ptr<GameHost> host);
  ~CatGame() override;

  // Builds the shared clips that are missing, paused at frame 0, and gives
  // newly built ones their sounds; nothing while they exist.
  static void createCats(const std::shared_ptr<GameHost>& host);
  // The same work a slice at a time, so that it can run under the splash
  // without freezing a frame: each call takes up to `steps` steps (making
  // and measuring a clip, or drawing one frame; at least one) and says
  // whether every shared clip is ready. The gaping clip's art is read in a
  // last slice of its own. createCats finishes at once whatever is left.
  static bool prepareCats(const std::shared_ptr<GameHost>& host, int steps);
  // Frees and forgets the shared clips, and any preparation under way.
  static void removeCats();

  void showEat();
  void showAngry();
  void showCrying();
  // Shows the watching clip where it stands, paused (a newly built one runs).
  void showWatch();
  // Nothing while gaping; otherwise gapes from frame 0 and sends EV_CAT_GAPE.
  // The gaping clip is drawn then unless prepareGape has drawn it.
  void showGape();
  // Draws the gaping clip ahead, so that the first gape costs no frame:
  // the first call measures the clip, each later one draws up to `frames`
  // of its frames, and the call after the last frame takes the clip and
  // says true, as every later call does (at once with the host's cache off).
  bool prepareGape(int frames);
  // Queues the gaping clip for `eatItem` in the clip cache (ClipCache), so
  // that a level with that food, opened after the cache has drawn it,
  // takes the frames at once. Nothing with the host's cache off.
  static void wantGape(GameHost& host, const rt::Value& eatItem);
  // Plays the joyful clip once from frame 0 and holds its last frame.
  void showJouful();
  // Takes the clips back, hides and pauses them, and cancels the return
  // from anger; the mood stays.
  void hideAll();
  // Resume or pause the clip on show.
  void play();
  void stop();
  // Frees the gaping clip and lets go of the shared ones and of every listener.
  void free();

  // The cat's clips in the order angry, crying, watch, eat, joyful, gape;
  // those not built are left out.
  std::vector<std::shared_ptr<SMovieBitmap>> items() const;

  std::shared_ptr<SMovieBitmap> catGape;
  rt::Value eatItem;
  int state = 0;
  bool animationComplete = false;
  int timeCatAngry = 2500;

  // A clip player over `picture`'s frames (a plain picture is one frame),
  // drawn at S x scale, looping at speed 0.4.
  static std::shared_ptr<SMovieBitmap> createBitmapMC(std::shared_ptr<rt::DisplayObject> picture);
  // The gaping clip with a new picture of `eatItem` in each `sausage` part.
  static std::shared_ptr<SMovieBitmap> createAnimGape(const rt::Value& eatItem);
  // The same clip before it is drawn, at its own size.
  static std::shared_ptr<rt::MovieClip> gapeClip(const rt::Value& eatItem);
  static std::string gapeMember(const rt::Value& eatItem);
  // The frames for `eatItem` when the cache holds them drawn, or null.
  static std::shared_ptr<const SBitmapConvert> readyGape(const rt::Value& eatItem);

 private:
  void showMood(int mood, const std::shared_ptr<SMovieBitmap>& clip, bool fromStart);
  void onTap(rt::MouseEvent& e);
  void onFrame(rt::Event& e);
  void cancelAngry();
  static std::shared_ptr<SMovieBitmap> buildWatch();
  // A clip player over frames already drawn, as createBitmapMC makes it.
  static std::shared_ptr<SMovieBitmap> player(std::shared_ptr<const SBitmapConvert> frames);
  static std::shared_ptr<rt::MovieClip> scaledClip(std::shared_ptr<rt::DisplayObject> picture);
  static int gapeSoundCycle();

  // Gives the cat its gaping clip with the clip's sound.
  void adoptGape(std::shared_ptr<SMovieBitmap> clip);

  std::shared_ptr<GameHost> host_;

  std::shared_ptr<rt::Timer> timeAngryId;
  std::shared_ptr<SBitmapConvert> gapeFrames_;  // being drawn by prepareGape
  bool framesOn_ = false;
};
