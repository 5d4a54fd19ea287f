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
  // Queues the same for Prepare; nothing when it is drawn or queued.
  static void Want(const std::string& member, double scale, int maxFrames, Make make);
  // Draws queued frames until about `budgetMs` have passed; true once
  // nothing is left queued.
  static bool Prepare(int budgetMs);
  // Forgets every drawn and queued clip.
  static void Clear();
  static size_t Size();
};
