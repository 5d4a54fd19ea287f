#pragma once
// The pictures of the cross-promotion window, built from the part tree of
// their symbols with the nesting the window reaches into: a named group
// becomes a sprite of that name standing at the point its translate names
// (an empty group is an empty holder there), a named shape a sprite at its
// top-left corner, a top-level group holding groups frame1..frameN a clip of
// those frames, and a <text id> a text field. The named pieces of a named
// group are built the same way inside it, so "border" holds its eight pieces
// and "btnPlay" its frames and label, each at its own place; a group with
// named pieces shows those alone.
#include <memory>
#include <string>

namespace rt {
class Sprite;
}

class OMoreGamesArt {
 public:
  // A new picture of symbol `name` of `library`; null (with a trace) when the
  // symbol file cannot be read.
  static std::shared_ptr<rt::Sprite> Create(const std::string& library, const std::string& name);
};
