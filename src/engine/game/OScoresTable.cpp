/*
 * Keeps one score list per mode inside a shared record, highest score first, so the first item is
 * the record and the last is the one to beat once the list is full. AddScore relies on that order
 * and restores it through SortOn after each change.
 */
#include "engine/game/OScoresTable.h"

#include <algorithm>

#include "runtime/io/Amf3.h"

void OScoresTable::registerClassAlias() {
  rt::Amf3::registerClassAlias(CLASS_ALIAS, {{"iMaxElements", "iTable"}, false});
}

OScoresTable OScoresTable::create(int modes, int tableSize) {
  rt::Array t = rt::makeArray();
  for (int m = 0; m < modes; ++m) t->push(rt::makeArray());
  return OScoresTable(rt::makeRecord({{"iMaxElements", tableSize}, {"iTable", t}}, CLASS_ALIAS));
}

rt::Array OScoresTable::table(int mode) const {
  rt::Value t = r_->get("iTable");
  if (!t.isArray() || mode < 0) return nullptr;
  rt::Value m = t.array()->get(static_cast<size_t>(mode));
  return m.isArray() ? m.array() : nullptr;
}

namespace {
int scoreAt(const rt::Array& t, size_t i) {
  return t->items[i].isRecord() ? OScoreParams(t->items[i].record()).iScore() : 0;
}
}  // namespace

// A tie with the best counts as a record, as does any score when the mode has no list.
bool OScoresTable::IsRecord(int mode, int score) const {
  rt::Array t = table(mode);
  return !t || t->items.empty() || score >= scoreAt(t, 0);
}

int OScoresTable::GetRecord(int mode) const {
  rt::Array t = table(mode);
  return t && !t->items.empty() ? scoreAt(t, 0) : 0;
}

bool OScoresTable::AddScore(const std::string& name, int score, int mode, int level, bool replace) {
  rt::Array t = table(mode);
  if (!t) return false;
  size_t max = static_cast<size_t>(std::max(0, iMaxElements()));
  // A full list takes only a score above its last: if that is 50, then 50 is refused and 51 goes
  // on. The empty test covers a size limit of 0, where there is no last entry to read.
  if (t->items.size() >= max && (t->items.empty() || scoreAt(t, t->items.size() - 1) >= score)) return false;
  // With replace set the name is not looked up, so one name can hold several entries.
  int same = replace ? -1 : FindByName(mode, name);
  rt::Value entry(OScoreParams::create(name, score, level).record());
  if (same >= 0) {
    // An equal score passes and takes the entry's place, which renews its level and time.
    if (score < scoreAt(t, static_cast<size_t>(same))) return false;
    t->items[static_cast<size_t>(same)] = entry;
  } else if (t->items.size() < max) {
    t->push(entry);
  } else {
    // The list is sorted, so the last entry is the lowest and the one to give up.
    t->items.back() = entry;
  }
  SortOn(mode);
  return true;
}

std::optional<OScoreParams> OScoresTable::GetScore(int mode, size_t index) const {
  rt::Array t = table(mode);
  if (!t || index >= t->items.size() || !t->items[index].isRecord()) return std::nullopt;
  return OScoreParams(t->items[index].record());
}

void OScoresTable::Clear(int mode) {
  if (rt::Array t = table(mode)) t->items.clear();
}

void OScoresTable::SortOn(int mode) {
  rt::Array t = table(mode);
  if (!t) return;
  auto score = [](const rt::Value& v) { return v.isRecord() ? OScoreParams(v.record()).iScore() : 0; };
  // Stable, so equal scores keep their order and a newly appended one lands behind the older ones.
  std::stable_sort(t->items.begin(), t->items.end(),
                   [&](const rt::Value& a, const rt::Value& b) { return score(a) > score(b); });
}

int OScoresTable::FindByName(int mode, const std::string& name) const {
  rt::Array t = table(mode);
  if (!t) return -1;
  for (size_t i = 0; i < t->items.size(); ++i) {
    const rt::Value& v = t->items[i];
    if (v.isRecord() && v.record()->get("iName") == rt::Value(name)) return static_cast<int>(i);
  }
  return -1;
}
