#pragma once
// A sound effect as the game names it: one member of the packaged sounds and
// the file that holds it. Every play of the class starts a fresh sound from
// that file; two classes are the same class when their names are.
#include <string>

struct OSoundClass {
  std::string name;  // "Click"
  std::string file;  // relative to the asset root: "library/sounds/Click.ogg"

  bool operator==(const OSoundClass& other) const { return name == other.name; }
};
