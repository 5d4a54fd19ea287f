/*
 * Keeps clips in a map keyed by member, scale and frame limit, beside a queue of keys still to be
 * drawn ahead. An entry begins with only its maker; start turns that into a converter, and
 * DrawNext then fills in the frames. Get runs this to the end at once, while Prepare advances the
 * front of the queue step by step. Both work on the same entries, so a clip half drawn by Prepare
 * is merely finished by Get.
 */
#include "game/util/ClipCache.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>

#include "game/util/SBitmapConvert.h"
#include "runtime/display/MovieClip.h"

namespace {

struct Entry {
  std::shared_ptr<SBitmapConvert> frames;  // complete, or being drawn by Prepare
  ClipCache::Make make;                    // until it is started
  double scale = 1;
  int maxFrames = -1;
};

struct Cache {
  std::map<std::string, Entry> entries;
  std::deque<std::string> queue;  // keys still to be drawn by Prepare, oldest first
};

Cache& cache() {
  static Cache c;
  return c;
}

std::string keyOf(const std::string& member, double scale, int maxFrames) {
  char key[64];
  std::snprintf(key, sizeof key, "@%.9g/%d", scale, maxFrames);
  return member + key;
}

// Makes and scales the clip and measures its frames; false when there is no clip.
bool start(Entry& e) {
  auto clip = e.make ? e.make() : nullptr;
  // The maker is needed once; dropping it frees whatever it captured.
  e.make = nullptr;
  if (!clip) return false;
  clip->scaleX(e.scale);
  clip->scaleY(e.scale);
  e.frames = std::make_shared<SBitmapConvert>(SBitmapConvert::kDeferred, clip, 1, e.maxFrames);
  return true;
}

}  // namespace

std::shared_ptr<const SBitmapConvert> ClipCache::Get(const std::string& member, double scale, int maxFrames,
                                                     const Make& make) {
  Cache& c = cache();
  const std::string key = keyOf(member, scale, maxFrames);
  auto it = c.entries.find(key);
  if (it == c.entries.end()) it = c.entries.emplace(key, Entry{nullptr, make, scale, maxFrames}).first;
  Entry& e = it->second;
  if (!e.frames && !start(e)) {
    c.entries.erase(it);
    // The key leaves the queue with its entry, or a later Want would queue it twice.
    std::erase(c.queue, key);
    return std::make_shared<const SBitmapConvert>(nullptr);
  }
  while (e.frames->DrawNext()) {
  }
  return e.frames;
}

std::shared_ptr<const SBitmapConvert> ClipCache::Ready(const std::string& member, double scale, int maxFrames) {
  const auto& entries = cache().entries;
  auto it = entries.find(keyOf(member, scale, maxFrames));
  if (it == entries.end() || !it->second.frames || !it->second.frames->Complete()) return nullptr;
  return it->second.frames;
}

void ClipCache::Want(const std::string& member, double scale, int maxFrames, Make make) {
  Cache& c = cache();
  const std::string key = keyOf(member, scale, maxFrames);
  if (c.entries.count(key)) return;
  c.entries.emplace(key, Entry{nullptr, std::move(make), scale, maxFrames});
  c.queue.push_back(key);
}

bool ClipCache::Prepare(int steps) {
  Cache& c = cache();
  for (int step = 0; !c.queue.empty();) {
    auto it = c.entries.find(c.queue.front());
    if (it == c.entries.end()) {
      c.queue.pop_front();
      continue;
    }
    Entry& e = it->second;
    if (!e.frames) {
      if (!start(e)) {
        c.entries.erase(it);
        c.queue.pop_front();
        continue;
      }
    } else {
      e.frames->DrawNext();
    }
    // A clip Get has already finished is dropped here, at the cost of one step.
    if (e.frames->Complete()) c.queue.pop_front();
    if (++step >= steps) break;
  }
  return c.queue.empty();
}

void ClipCache::Clear() { cache() = {}; }

size_t ClipCache::Size() { return cache().entries.size(); }
