#pragma once
// The clip player: a bitmap that shows one frame of its converter at a time
// and moves on by a fractional speed, once per displayed frame, on one
// driver shared by all players (no catch-up: on a slow machine clips fall
// behind real time). It counts wraps, calls a loop callback at every wrap
// and, with a loop count, an end callback once at the last; sounds can be
// bound to frames, some every n-th pass, and looping sounds start on a frame
// and run until stop().
//
//   auto head = SMovieBitmap::create(converter);            // endless, speed 1
//   auto cat = SMovieBitmap::create(converter, 0, 0, 1, false, nullptr, 0.5,
//                                   [&] { cat->stop(); });
//
// A player stays on the driver until Free(), which also lets it go: the
// driver holds it until then.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/utils/OSoundClass.h"
#include "runtime/display/Bitmap.h"

class SBitmapConvert;

namespace rt {
class Sound;
class SoundChannel;
class Sprite;
class Event;
}  // namespace rt

class SMovieBitmap : public rt::Bitmap {
  struct Key {};

 public:
  using Callback = std::function<void()>;

  // A player over `converter`'s frames at (x, y) plus the converter's offset.
  // loops 0 or less plays without end; otherwise onEnd is called at the
  // loops-th wrap (after onLoop) and, with autoRemove, the player leaves its
  // parent. A converter without frames gives a player that shows nothing
  // and never joins the driver.
  static std::shared_ptr<SMovieBitmap> create(std::shared_ptr<const SBitmapConvert> converter, double x = 0,
                                              double y = 0, int loops = 0, bool autoRemove = false,
                                              Callback onEnd = nullptr, double speed = 1, Callback onLoop = nullptr);
  SMovieBitmap(Key, std::shared_ptr<const SBitmapConvert> converter, double x, double y, int loops, bool autoRemove,
               Callback onEnd, double speed, Callback onLoop);
  ~SMovieBitmap() override;

  // The converter of a new instance of the library clip `library`/`name`,
  // made once and kept for the run.
  static std::shared_ptr<const SBitmapConvert> GetInfo(const std::string& library, const std::string& name);
  static std::shared_ptr<SMovieBitmap> MakeMovieBitmapFromClass(const std::string& library, const std::string& name,
                                                                double x = 0, double y = 0, int loops = 1,
                                                                bool autoRemove = true, Callback onEnd = nullptr,
                                                                double speed = 1);

  int totalFrames() const { return static_cast<int>(iList.size()); }
  // The whole part of the play position.
  int currentFrame() const;
  // Frames count from 0. A frame at or past the end wraps, counting loops
  // with their callbacks as a tick would.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  // Resumes advancing, re-arms the frame sounds and starts the looping
  // sounds again from their beginning.
  void play();
  // Stops advancing and silences the looping sounds.
  void stop();
  void ChangeSpeed(double speed) { iSpeed = speed; }
  double GetSpeed() const { return iSpeed; }

  // Plays `sound` through OSound when the position reaches `frame`, once per
  // pass, on the passes whose number (wraps so far) is a multiple of
  // `cycleCount`; a cycle of 0 never plays.
  void addSoundPlayedOnFrame(const OSoundClass& sound, int frame = 0, int cycleCount = 1);
  // Starts `sound` looping, at most once, on the first position in `frame`;
  // from then on only stop() and play() silence and restart it. `volume`
  // is asked at each start (the game gives its record's sound volume);
  // unset, the effect volume of OSound.
  void addSoundPlayedLoop(const OSoundClass& sound, int frame = 0, std::function<double()> volume = nullptr);

  // Stops the player, forgets its callbacks and takes it off the driver
  // after the current tick (after the next one when called between ticks).
  // It stays where it is on the display list; the bitmaps stay whole.
  void Free();

  // Whether the player advances on driver ticks.
  bool played = true;

  // The players on the driver now, and whether its frame listener is attached.
  static size_t DriverPlayers();
  static bool DriverRunning();

 private:
  struct FrameSound {
    OSoundClass sound;
    int frame = 0;
    int cycle = 1;
  };
  struct LoopSound {
    OSoundClass sound;
    int frame = 0;
  };

  void join();
  void setPosition(double p);
  void end();
  void startLoop(const std::shared_ptr<rt::Sound>& sound);
  void silenceLoops();
  static void tick(rt::Event& e);
  double loopVolume() const;

  std::vector<std::shared_ptr<rt::BitmapData>> iList;
  double iNumFrame = 0;
  double iSpeed = 1;
  int iLoop = 0;
  bool flag_end = false;
  int iLoopCount = 0;
  bool iAutoRemove = false;
  Callback iFuncEnd;
  Callback iFuncLoop;
  std::vector<FrameSound> soundsPlayOnFrame;
  std::vector<FrameSound> soundsPlayOnFrameClone;
  std::vector<LoopSound> soundsPlayLoop;
  std::function<double()> loopVolume_;
  std::vector<std::shared_ptr<rt::Sound>> sounds;
  std::vector<std::shared_ptr<rt::SoundChannel>> soundsChannels;
};
