/*
 * Plays rasterised clips by swapping the picture of a bitmap object, with a single ENTER_FRAME
 * listener for the players together. create shows frame 0 and joins the driver; a tick adds the
 * speed of a running player to its fractional position, and setPosition plays the sounds due,
 * counts wraps and picks the picture. Free only marks a player for removal, which happens at the
 * end of a tick. GetInfo caches one converter per library clip, so players of the same clip share
 * bitmaps.
 */
#include "game/util/SMovieBitmap.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "engine/utils/OSound.h"
#include "engine/utils/OTrace.h"
#include "game/util/SBitmapConvert.h"
#include "runtime/assets/Library.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace {

// The one clip driver: the players in joining order, those that leave after
// the current tick, and the off-list sprite that carries the frame listener.
struct Driver {
  std::vector<std::shared_ptr<SMovieBitmap>> iListMovie;
  std::vector<const SMovieBitmap*> iListDelete;
  std::shared_ptr<rt::Sprite> iSprite = std::make_shared<rt::Sprite>();
  bool listening = false;
  rt::ListenerKey key;
  std::map<std::string, std::shared_ptr<const SBitmapConvert>> iCache;
};

// Never destroyed: its players and their sounds must not outlive the mixer at exit.
Driver& driver() {
  static Driver* d = new Driver;
  return *d;
}

}  // namespace

std::shared_ptr<SMovieBitmap> SMovieBitmap::create(std::shared_ptr<const SBitmapConvert> converter, double x, double y,
                                                   int loops, bool autoRemove, Callback onEnd, double speed,
                                                   Callback onLoop) {
  auto player = std::make_shared<SMovieBitmap>(Key{}, std::move(converter), x, y, loops, autoRemove, std::move(onEnd),
                                               speed, std::move(onLoop));
  player->setPosition(0);
  // Joining comes after construction because sharedFromThis needs an owning shared_ptr; a player
  // without bitmaps stays off the driver.
  if (!player->iList.empty()) player->join();
  return player;
}

SMovieBitmap::SMovieBitmap(Key, std::shared_ptr<const SBitmapConvert> converter, double x, double y, int loops,
                           bool autoRemove, Callback onEnd, double speed, Callback onLoop)
    : rt::Bitmap(nullptr, false),
      iSpeed(speed),
      iLoop(loops),
      flag_end(loops > 0),
      iAutoRemove(autoRemove),
      iFuncEnd(std::move(onEnd)),
      iFuncLoop(std::move(onLoop)) {
  double offsetX = 0, offsetY = 0;
  if (converter) {
    iList = converter->iList;
    offsetX = converter->iSize.x;
    offsetY = converter->iSize.y;
  }
  // The arguments place the registration point: with x = 100 and iSize.x = -5 the bitmap's left
  // edge stands at 95.
  this->x(x + offsetX);
  this->y(y + offsetY);
}

SMovieBitmap::~SMovieBitmap() { silenceLoops(); }

void SMovieBitmap::join() {
  Driver& d = driver();
  if (d.iListMovie.empty() && !d.listening) {
    d.key = d.iSprite->addEventListener(rt::Event::ENTER_FRAME, &SMovieBitmap::tick);
    d.listening = true;
  }
  d.iListMovie.push_back(std::static_pointer_cast<SMovieBitmap>(sharedFromThis()));
}

void SMovieBitmap::tick(rt::Event&) {
  Driver& d = driver();
  // By index: a player that joins from a callback is advanced in this tick too.
  for (size_t i = 0; i < d.iListMovie.size(); ++i) {
    // A copy, because a callback may grow the vector and move its elements.
    auto player = d.iListMovie[i];
    if (player->played) player->setPosition(player->iNumFrame + player->iSpeed);
  }
  // Removal waits until the loop is over, so that no index shifts under it.
  for (const SMovieBitmap* gone : d.iListDelete)
    std::erase_if(d.iListMovie, [gone](const auto& p) { return p.get() == gone; });
  d.iListDelete.clear();
  if (d.iListMovie.empty() && d.listening) {
    d.iSprite->removeEventListener(rt::Event::ENTER_FRAME, d.key);
    d.listening = false;
  }
}

size_t SMovieBitmap::DriverPlayers() { return driver().iListMovie.size(); }
bool SMovieBitmap::DriverRunning() { return driver().listening; }

int SMovieBitmap::currentFrame() const { return static_cast<int>(std::floor(iNumFrame)); }

void SMovieBitmap::setPosition(double p) {
  if (iList.empty()) return;  // nothing to show, and not on the driver
  iNumFrame = p;
  const int whole = static_cast<int>(std::floor(p));

  // Sounds go by the position before it wraps.
  std::vector<OSoundClass> due;
  // Taken out when due, so a sound plays once per pass even if the speed keeps several positions
  // on one frame (3.0 and 3.5). With 10 frames at speed 1, position 10 plays the sounds of frame
  // 10 and then wraps to 0.
  std::erase_if(soundsPlayOnFrame, [&](const FrameSound& s) {
    // A cycle of 0 would divide by zero: such a sound never plays.
    if (s.frame != whole || s.cycle == 0 || iLoopCount % s.cycle != 0) return false;
    due.push_back(s.sound);
    return true;
  });
  for (const auto& sound : due) OSound::PlaySound(sound);
  std::vector<OSoundClass> loopsDue;
  // Not refilled on a wrap: the loop starts once and is kept in sounds, from which play() restarts
  // it.
  std::erase_if(soundsPlayLoop, [&](const LoopSound& s) {
    if (s.frame != whole) return false;
    loopsDue.push_back(s.sound);
    return true;
  });
  for (const auto& cls : loopsDue) {
    try {
      auto sound = rt::Sound::fromAsset(cls.file);
      sounds.push_back(sound);
      startLoop(sound);
    } catch (const std::exception& e) {
      OTrace::write("looping sound " + cls.name + ": " + e.what());
    }
  }

  const double count = static_cast<double>(iList.size());
  // Runs once per completed pass: with 4 frames, position 9 becomes 5, then 1, and counts two
  // loops. With loops = 2 the second wrap brings iLoop to 0 and ends the clip.
  while (iNumFrame >= count) {
    iNumFrame -= count;
    soundsPlayOnFrame = soundsPlayOnFrameClone;
    ++iLoopCount;
    // Called through a copy, since the callback may call Free, which clears iFuncLoop.
    if (auto onLoop = iFuncLoop) onLoop();
    if (flag_end && --iLoop <= 0) {
      end();
      return;  // the picture before the wrap stays on show
    }
  }
  while (iNumFrame < 0) iNumFrame += count;
  // The cap matters after the addition above: a tiny negative position such as -1e-17 plus 4
  // rounds to 4.0, one past the last index.
  const size_t shown = std::min(iList.size() - 1, static_cast<size_t>(iNumFrame));
  if (bitmapData() != iList[shown]) bitmapData(iList[shown]);
}

void SMovieBitmap::end() {
  // Moved out first, so a later wrap cannot call it again and Free may be called from inside it.
  if (auto onEnd = std::move(iFuncEnd)) {
    iFuncEnd = nullptr;
    onEnd();
  }
  if (iAutoRemove && parent()) parent()->removeChild(this);
}

double SMovieBitmap::loopVolume() const { return loopVolume_ ? loopVolume_() : OSound::SoundVolume(); }

void SMovieBitmap::startLoop(const std::shared_ptr<rt::Sound>& sound) {
  // Endless: only stop() ends it.
  if (auto channel = sound->play(-1, {loopVolume(), 0})) soundsChannels.push_back(std::move(channel));
}

void SMovieBitmap::silenceLoops() {
  for (auto& channel : soundsChannels) channel->stop();
  soundsChannels.clear();
}

void SMovieBitmap::play() {
  played = true;
  // Without this, loops already sounding would be doubled by the restart below.
  silenceLoops();
  soundsPlayOnFrame = soundsPlayOnFrameClone;
  for (const auto& sound : sounds) startLoop(sound);
}

void SMovieBitmap::stop() {
  played = false;
  silenceLoops();
}

void SMovieBitmap::gotoAndStop(int frame) {
  setPosition(frame);
  // Comes second because it also silences a loop that setPosition has just started.
  stop();
}

void SMovieBitmap::gotoAndPlay(int frame) {
  setPosition(frame);
  play();
}

void SMovieBitmap::addSoundPlayedOnFrame(const OSoundClass& sound, int frame, int cycleCount) {
  // This list is used up during a pass; the clone refills it on a wrap or on play().
  soundsPlayOnFrame.push_back({sound, frame, cycleCount});
  soundsPlayOnFrameClone.push_back({sound, frame, cycleCount});
}

void SMovieBitmap::addSoundPlayedLoop(const OSoundClass& sound, int frame, std::function<double()> volume) {
  soundsPlayLoop.push_back({sound, frame});
  // One function serves the whole player: the last one given applies to loops started from then
  // on.
  if (volume) loopVolume_ = std::move(volume);
}

void SMovieBitmap::Free() {
  stop();
  Driver& d = driver();
  const bool onDriver = std::any_of(d.iListMovie.begin(), d.iListMovie.end(),
                                    [this](const auto& p) { return p.get() == this; });
  // Only a listed player is marked: an unlisted one could be gone by the next tick, and its
  // address might then belong to a new player.
  if (onDriver) d.iListDelete.push_back(this);
  iFuncEnd = nullptr;
  iFuncLoop = nullptr;
}

std::shared_ptr<const SBitmapConvert> SMovieBitmap::GetInfo(const std::string& library, const std::string& name) {
  auto& cache = driver().iCache;
  const std::string key = library + "/" + name;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // A name that gives no MovieClip leaves clip null; the resulting empty converter is cached too,
  // so the lookup is not repeated.
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::Library::instance().create(library, name));
  auto converter = std::make_shared<const SBitmapConvert>(clip);
  cache[key] = converter;
  return converter;
}

std::shared_ptr<SMovieBitmap> SMovieBitmap::MakeMovieBitmapFromClass(const std::string& library,
                                                                     const std::string& name, double x, double y,
                                                                     int loops, bool autoRemove, Callback onEnd,
                                                                     double speed) {
  return create(GetInfo(library, name), x, y, loops, autoRemove, std::move(onEnd), speed);
}
