#pragma once
// One picture of all the catalogue's art: every picture, and every frame of
// every clip, fitted into a labelled tile, so the art can be judged as a whole.

#include <string>

class ContactSheet {
 public:
  // Writes the sheet as a PNG file; false, with a trace, when a member does
  // not load or the file cannot be written. Members that fail are drawn as
  // a red tile and the rest of the sheet is still written.
  static bool write(const std::string& pngPath);
};
