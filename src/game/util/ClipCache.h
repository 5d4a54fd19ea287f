#pragma once
// Clips drawn into bitmaps once for the whole run, shared by every screen
// that shows them at the same scale. Drawing a clip's frames takes a long
// while (the main menu's cats and mice together about half a second), so
// the start-up asks for them ahead (Want) and draws them a slice at a time
// under the splash (Prepare); a screen that asks first (Get) has them drawn
// at once.
//
//   auto frames = ClipCache::Get("CatNya", 0.7 * s, -1, [] { return CreateClip("CatNya"); });
//   auto player = SMovieBitmap::create(frames, ...);
#include <functional>
#include <memory>
#include <string>

class SBitmapConvert;
namespace rt {
class MovieClip;
}

class ClipCache {
 public:
  // Makes a new instance of the clip, at its own size.
  using Make = std::function<std::shared_ptr<rt::MovieClip>()>;

  // The frames of `member` drawn at `scale` with a border of 1 (maxFrames
  // as SBitmapConvert takes it). A clip that cannot be made is not kept.
  static std::shared_ptr<const SBitmapConvert> Get(const std::string& member, double scale, int maxFrames,
                                                   const Make& make);
  // The same frames when they are completely drawn; null otherwise (nothing
  // is drawn).
  static std::shared_ptr<const SBitmapConvert> Ready(const std::string& member, double scale, int maxFrames);
  // Queues the same for Prepare; nothing when it is drawn or queued.
  static void Want(const std::string& member, double scale, int maxFrames, Make make);
  // Takes up to `steps` steps (at least one) of the queued work, a step
  // being the making and measuring of a clip or the drawing of one frame;
  // true once nothing is left queued. A count rather than a time, so that
  // the start-up takes the same frames on a fast and a slow machine.
  static bool Prepare(int steps);
  // Forgets every drawn and queued clip.
  static void Clear();
  static size_t Size();
};
