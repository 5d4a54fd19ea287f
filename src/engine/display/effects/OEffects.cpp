#include "engine/display/effects/OEffects.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"

namespace {

std::unordered_map<std::string, std::shared_ptr<OEffect>>& Table() {
  static std::unordered_map<std::string, std::shared_ptr<OEffect>> table;
  return table;
}

// Framing characters of keys; a text part never carries them unescaped.
constexpr char kEscape = '\x1B';
constexpr char kOpen = '\x1C';
constexpr char kClose = '\x1D';
constexpr char kSeparator = '\x1F';
const std::string kFunctionsIndex = "functionsIndex";

void AppendText(std::string& key, const std::string& text) {
  for (char c : text) {
    if (c == kEscape || c == kOpen || c == kClose || c == kSeparator) key += kEscape;
    key += c;
  }
}

// A function's number, kept in the cache beside the function it was given
// to. The entry is named by the function's address but holds the function
// weakly, so a function made later at the address of a freed one is told
// apart and gets a number of its own.
struct NumberedFunction {
  std::weak_ptr<const std::function<rt::Value(const std::vector<rt::Value>&)>> function;
  int number = 0;
};

int FunctionNumber(const rt::Function& f) {
  auto& cache = OGlobal::LocalCache();
  char name[64];
  std::snprintf(name, sizeof name, "%c%cfunction %p", kOpen, kOpen, static_cast<const void*>(f.get()));
  auto it = cache.find(name);
  if (it != cache.end()) {
    auto known = it->second.object<NumberedFunction>();
    if (known && !known->function.expired()) return known->number;
  }
  const int number = cache[kFunctionsIndex].toInt() + 1;
  cache[kFunctionsIndex] = number;
  cache[name] = rt::Value::object(std::make_shared<NumberedFunction>(NumberedFunction{f, number}));
  return number;
}

// Every part starts with a letter naming its kind, so that values of
// different kinds with the same text (the function numbered 1 and the
// number 1, a class and a text of its name) never share a key.
void Encode(std::string& key, const rt::Value& v) {
  switch (v.kind()) {
    case rt::Value::Kind::Function:
      key += 'f';
      key += std::to_string(FunctionNumber(v.function()));
      return;
    case rt::Value::Kind::Class:
      key += 'c';
      AppendText(key, v.classRef() ? v.classRef()->name : std::string());
      return;
    case rt::Value::Kind::Array: {
      key += kOpen;
      const rt::Array& a = v.array();
      for (size_t i = 0; i < a->size(); ++i) {
        if (i > 0) key += kSeparator;
        Encode(key, a->get(i));
      }
      key += kClose;
      return;
    }
    case rt::Value::Kind::Null: key += 'z'; return;
    case rt::Value::Kind::Bool: key += v.toBool() ? "b1" : "b0"; return;
    case rt::Value::Kind::Int:
    case rt::Value::Kind::Double: key += 'n'; break;
    case rt::Value::Kind::String: key += 's'; break;
    default: key += 'o'; break;
  }
  AppendText(key, v.toString());
}

std::shared_ptr<OBM> Render(const rt::Array& record) {
  const auto r = LayoutRow::Read<ODisplay::OBitmapMakeRow>(record);
  std::shared_ptr<OEffect> effect = OEffects::GetEffect(r.look.effect.toString());
  if (!effect) return nullptr;
  const ODisplay::Paint& paint = r.look.paint;
  effect->Init(paint.colour.toString(), paint.preset.toString(), paint.presetScale);
  return effect->Apply(r.sprite, r.shapeScale, r.x, r.y);
}

}  // namespace

void OEffects::RegisterEffect(const std::string& name, std::shared_ptr<OEffect> effect) {
  Table()[name] = std::move(effect);
}

void OEffects::RegisterColor(const std::string& effect, const std::string& name, rt::Record color) {
  if (auto e = GetEffect(effect)) e->RegisterColor(name, std::move(color));
}

void OEffects::RegisterFilter(const std::string& effect, const std::string& name, rt::Record preset) {
  if (auto e = GetEffect(effect)) e->RegisterFilter(name, std::move(preset));
}

std::shared_ptr<OEffect> OEffects::GetEffect(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

std::string OEffects::Key(const rt::Value& value) {
  std::string key;
  Encode(key, value);
  return key;
}

std::shared_ptr<OBM> OEffects::Make(const rt::Array& record) {
  if (!record) return nullptr;
  if (!OGlobal::LocalCacheEnabled() || !OGlobal::UseLocalCache()) return Render(record);
  const std::string key = Key(record);
  auto& cache = OGlobal::LocalCache();
  auto it = cache.find(key);
  std::shared_ptr<OBM> master;
  if (it != cache.end() && !it->second.isNull()) {
    master = it->second.object<OBM>();
  } else {
    master = Render(record);
    if (!master) return nullptr;
    cache[key] = rt::Value::object(master);
  }
  // The cache keeps the master; every caller may draw into its own copy.
  return master ? master->Clone() : nullptr;
}

std::shared_ptr<OBM> OEffects::Apply(const rt::Value& sprite, double shapeScale, const std::string& effect,
                                     const std::string& color, const std::string& preset, double presetScale, double x,
                                     double y) {
  std::shared_ptr<OEffect> e = GetEffect(effect);
  if (!e) return nullptr;
  e->Init(color, preset, presetScale);
  return e->Apply(LayoutRow::Write(ODisplay::SpriteLibRow{ODisplay::SpriteLibF(), sprite}), shapeScale, x, y);
}

void OEffects::Reset() { Table().clear(); }
