#pragma once
// The table of display texts, keyed by text id, and a few text utilities.
//
// The table is filled from the current language's text file and only ever
// grows: adding another language's file replaces the ids that file holds and
// keeps every other id. Texts may hold placeholders in square brackets
// ("[numStars]"); they come back untouched and the callers fill them.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/Xml.h"

class SStrings {
 public:
  // Stores every `text` child of `root` under its `id` (an element without id
  // under the empty id), in document order, after newLinesApply. An invalid
  // node or one without `text` children changes nothing.
  static void AddStrings(const rt::XmlNode& root);
  // Forgets every text (for a new run of the game in the same process).
  static void Reset();

  // The text under `id`; the empty text (with a trace) when there is none.
  static std::string getString(const std::string& id);

  // `text` with every occurrence of `token` replaced, occurrences that a
  // replacement forms with the text around it included. It always ends: when
  // the replacement is not shorter than the token (so it may contain it, or
  // keep forming new occurrences), one forward pass is made instead, in which
  // the text a replacement put in is never searched on its own. An empty
  // token changes nothing.
  static std::string replace(std::string text, std::string_view token, std::string_view replacement);

  // Every two-character sequence backslash-n becomes a line break; no other escape exists.
  static std::string newLinesApply(std::string_view text);

  // Whole seconds as "[h:]mm:ss": 59 -> "00:59", 754 -> "12:34", 3600 -> "1:00:00".
  // A negative duration counts as 0.
  static std::string TimeToString(int seconds);

  // The text under `id` split at every ";"; empty (with the lookup's trace) when there is none.
  static std::vector<std::string> stringToArray(const std::string& id);
};
