/*
 * Keeps entries in one shared record and builds the array and category calls on top of the plain
 * item calls. A category call first looks up the sub-cache by name, then runs the same method on
 * it; that handle shares the nested record, so a change made through it lands in the tree. Setters
 * create a missing array or category on the way, while getters, tests and deletes never do. Pack
 * turns the whole tree into bytes.
 */
#include "engine/core/OCache.h"

#include <algorithm>

#include "runtime/io/Amf3.h"

void OCache::registerClassAlias() { rt::Amf3::registerClassAlias(CLASS_ALIAS, {{}, true}); }

OCache::OCache() : r_(rt::makeRecord({}, CLASS_ALIAS)) {}

// A null record gives a new empty cache, so that the other methods can use r_ unchecked. A given
// record is taken whatever its class name; category() tests that with isCache before it comes
// here.
OCache::OCache(rt::Record r) : r_(r ? std::move(r) : rt::makeRecord({}, CLASS_ALIAS)) {}

bool OCache::isCache(const rt::Value& v) { return v.isRecord() && v.record()->className == CLASS_ALIAS; }

void OCache::SetItem(const std::string& name, rt::Value value) { r_->set(name, std::move(value)); }

rt::Value OCache::GetItem(const std::string& name) const { return r_->get(name); }

void OCache::DeleteItem(const std::string& name) { r_->remove(name); }

bool OCache::IsItem(const std::string& name) const { return !r_->get(name).isNull(); }

void OCache::SetArrItem(const std::string& name, size_t index, rt::Value value) {
  rt::Value a = r_->get(name);
  // A missing entry or one of another kind is replaced by a new array, so a text or number stored
  // under that name is lost. AddArr has already put the array in the record, so the write below
  // reaches the stored one.
  if (!a.isArray()) a = rt::Value(AddArr(name));
  a.array()->set(index, std::move(value));
}

rt::Value OCache::GetArrItem(const std::string& name, size_t index) const {
  rt::Value a = r_->get(name);
  return a.isArray() ? a.array()->get(index) : rt::Value();
}

void OCache::DeleteArrItem(const std::string& name, size_t index) {
  rt::Value a = r_->get(name);
  if (!a.isArray()) return;
  auto& items = a.array()->items;
  // Later elements move down: deleting index 1 of [a, b, c] leaves [a, c], so an index kept from
  // before may then name another element. An index at or past the end changes nothing.
  if (index < items.size()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

bool OCache::IsArrItem(const std::string& name, size_t index) const { return !GetArrItem(name, index).isNull(); }

std::optional<OCache> OCache::category(const std::string& name) const {
  rt::Value c = r_->get(name);
  if (!isCache(c)) return std::nullopt;
  return OCache(c.record());
}

OCache OCache::ensureCategory(const std::string& name) {
  if (auto c = category(name)) return *c;
  return AddCategory(name);
}

void OCache::SetCategoryItem(const std::string& category, const std::string& name, rt::Value value) {
  ensureCategory(category).SetItem(name, std::move(value));
}

rt::Value OCache::GetCategoryItem(const std::string& cat, const std::string& name) const {
  auto c = category(cat);
  return c ? c->GetItem(name) : rt::Value();
}

void OCache::DeleteCategoryItem(const std::string& cat, const std::string& name) {
  if (auto c = category(cat)) c->DeleteItem(name);
}

bool OCache::IsCategoryItem(const std::string& cat, const std::string& name) const {
  auto c = category(cat);
  return c && c->IsItem(name);
}

void OCache::SetCategoryArrItem(const std::string& category, const std::string& name, size_t index, rt::Value value) {
  ensureCategory(category).SetArrItem(name, index, std::move(value));
}

rt::Value OCache::GetCategoryArrItem(const std::string& cat, const std::string& name, size_t index) const {
  auto c = category(cat);
  return c ? c->GetArrItem(name, index) : rt::Value();
}

void OCache::DeleteCategoryArrItem(const std::string& cat, const std::string& name, size_t index) {
  if (auto c = category(cat)) c->DeleteArrItem(name, index);
}

bool OCache::IsCategoryArrItem(const std::string& cat, const std::string& name, size_t index) const {
  auto c = category(cat);
  return c && c->IsArrItem(name, index);
}

rt::Array OCache::AddArr(const std::string& name) {
  rt::Array a = rt::makeArray();
  r_->set(name, a);
  return a;
}

OCache OCache::AddCategory(const std::string& category) {
  OCache c;
  // The record goes into the tree while still empty; what the caller later sets through the
  // returned handle shows up there. Handles on a replaced category keep the old record, which is
  // no longer part of the tree.
  r_->set(category, c.value());
  return c;
}

rt::Array OCache::AddCategoryArr(const std::string& category, const std::string& name) {
  return ensureCategory(category).AddArr(name);
}

// Empties the record in place instead of taking a new one, so that every handle on it sees the
// change.
void OCache::Clear() { r_->fields.clear(); }

std::optional<std::vector<std::string>> OCache::GetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, v] : r_->fields) {
    // Null entries are left out to agree with IsItem, so a cache holding only nulls gives nullopt
    // like an empty one.
    if (!v.isNull()) names.push_back(name);
  }
  if (names.empty()) return std::nullopt;
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<std::string>> OCache::GetCategoryNames(const std::string& cat) const {
  auto c = category(cat);
  return c ? c->GetNames() : std::nullopt;
}

std::vector<uint8_t> OCache::Pack() const {
  // Done on each call, so that callers need no set-up step before packing.
  registerClassAlias();
  return rt::Amf3::encode(value());
}
