#pragma once
// Where the progress registry and the achievements reach the player record:
// the open object of progress, achievements and counters kept with the
// current player in the save file. The game record that owns it lives above
// this layer, so the root wires the two calls to it at start:
//
//   PlayerRecord::load = [] { return UI::iGAME->loadData(); };
//   PlayerRecord::save = [](rt::Value r) { UI::iGAME->saveData(std::move(r)); };
//
// Until then there is no record: load answers null and save does nothing.
#include <functional>

#include "runtime/core/Value.h"

class PlayerRecord {
 public:
  static inline std::function<rt::Value()> load;
  static inline std::function<void(rt::Value)> save;

  // The record, or null when there is none (nothing wired, no current player).
  static rt::Value Load() { return load ? load() : rt::Value(); }
  // Makes `record` the player record; no file is written.
  static void Save(rt::Value record) {
    if (save) save(std::move(record));
  }
};
