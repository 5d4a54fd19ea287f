/*
 * Keeps the display texts in one process-wide map and offers the text operations around it.
 * AddStrings converts line-break marks while filling the map, so lookups return texts with real
 * line breaks. getString and stringToArray share one lookup, which traces a missing id and returns
 * null; each caller turns that into its own empty result.
 */
#include "engine/utils/SStrings.h"

#include <cstdio>
#include <unordered_map>

#include "engine/utils/OTrace.h"

namespace {
std::unordered_map<std::string, std::string>& table() {
  static std::unordered_map<std::string, std::string> t;
  return t;
}

// The pointer leads into the map itself, so use it before Reset can clear the entry.
const std::string* find(const std::string& id) {
  auto it = table().find(id);
  if (it != table().end()) return &it->second;
  OTrace::write("ERROR -> STRINGS NOT FOUND -> ID -> " + id);
  return nullptr;
}
}  // namespace

void SStrings::Reset() { table().clear(); }

void SStrings::AddStrings(const rt::XmlNode& root) {
  if (!root) return;
  // Assignment through the index overwrites, so the last of several elements with the same id
  // wins.
  for (const auto& text : root.children("text")) table()[text.attributeOr("id", "")] = newLinesApply(text.text());
}

std::string SStrings::getString(const std::string& id) {
  const std::string* text = find(id);
  return text ? *text : std::string();
}

std::string SStrings::replace(std::string text, std::string_view token, std::string_view replacement) {
  if (token.empty()) return text;
  if (replacement.size() < token.size()) {
    // Each step shortens the text, so searching again from the start ends.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token))
      text.replace(at, token.size(), replacement);
    return text;
  }
  // Resume where an occurrence could still reach past the inserted text: it
  // may begin inside the replacement's tail but never lie wholly within it.
  size_t from = 0;
  for (auto at = text.find(token, from); at != std::string::npos; at = text.find(token, from)) {
    text.replace(at, token.size(), replacement);
    // Replacing "ab" by "aab" in "ab" resumes at 0 + 3 - 2 + 1 = 2, past the new "ab" at index 1;
    // resuming at 1 would never end.
    from = at + replacement.size() - token.size() + 1;
  }
  return text;
}

std::string SStrings::newLinesApply(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string SStrings::TimeToString(int seconds) {
  const int t = seconds < 0 ? 0 : seconds;
  const int h = t / 3600;
  // 3725 seconds give h = 1, m = 125 / 60 = 2 and s = 5, printed as "1:02:05".
  const int m = (t - 3600 * h) / 60;
  const int s = t % 60;
  char buf[32];
  if (h > 0)
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", h, m, s);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  return buf;
}

std::vector<std::string> SStrings::stringToArray(const std::string& id) {
  std::vector<std::string> parts;
  const std::string* text = find(id);
  if (!text) return parts;
  size_t start = 0;
  for (size_t sep; (sep = text->find(';', start)) != std::string::npos; start = sep + 1)
    parts.push_back(text->substr(start, sep - start));
  // The rest after the last separator is added even when empty: "a;b;" gives "a", "b" and "", and
  // an empty text gives one empty part.
  parts.push_back(text->substr(start));
  return parts;
}
