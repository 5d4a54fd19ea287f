#include "app/SaveDump.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/core/OCache.h"
#include "engine/core/OJson.h"
#include "runtime/io/Amf3.h"
#include "runtime/io/Zlib.h"

namespace {

// How many bytes the pointers of references may print, as a multiple of the
// file's size: far beyond any save the game writes.
constexpr size_t kPointerExpansion = 64;
constexpr size_t kPointerExpansionFloor = size_t{1} << 20;

void number(std::ostream& out, double d) {
  // JSON has no NaN or infinities.
  out << (std::isfinite(d) ? rt::numberToString(d) : "null");
}

// Writes one tree. Each array and record met for the first time is printed
// in full and remembered with its place: the place it hangs from and the
// member name or index it hangs under, so that a later reference can spell
// out the JSON pointer without every place keeping a copy of its path.
class TreeWriter {
 public:
  explicit TreeWriter(std::ostream& out) : out_(out) {}

  void write(const rt::Value& v, size_t place, int indent) {
    switch (v.kind()) {
      case rt::Value::Kind::Null: out_ << "null"; return;
      case rt::Value::Kind::Bool: out_ << (v.toBool() ? "true" : "false"); return;
      case rt::Value::Kind::Int:
      case rt::Value::Kind::Double: number(out_, v.toNumber()); return;
      case rt::Value::Kind::String: out_ << OJson::quote(v.toString()); return;
      case rt::Value::Kind::Date:
        object(indent, [&](auto& emit) { emit("$date", [&] { number(out_, v.date().ms); }); });
        return;
      case rt::Value::Kind::Array: {
        const auto& a = v.array();
        if (reference(a.get(), place, indent)) return;
        if (a->named.empty()) {
          denseArray(a->items, place, indent);
          return;
        }
        object(indent, [&](auto& emit) {
          emit("$dense", [&] { denseArray(a->items, child(place, &kDense), indent + 2); });
          for (const auto& [k, item] : a->named) emit(k, [&] { write(item, child(place, &k), indent + 2); });
        });
        return;
      }
      case rt::Value::Kind::Record: {
        const auto& r = v.record();
        if (reference(r.get(), place, indent)) return;
        object(indent, [&](auto& emit) {
          if (!r->className.empty()) emit("$class", [&] { out_ << OJson::quote(r->className); });
          for (const auto& [k, field] : r->fields) {
            emit(k, [&] { write(field, child(place, &k), indent + 2); });
          }
        });
        return;
      }
      default: out_ << "null"; return;  // nothing a save file can hold
    }
  }

  static constexpr size_t kRoot = 0;

  // What the pointers of all references add up to (when writing to a
  // stream without a buffer, which only measures).
  size_t pointerBytes() const { return pointerBytes_; }

 private:
  // Where a value stands: under the name of a member (the tree outlives the
  // writer, so the name is not copied) or at an index of a dense part.
  struct Place {
    size_t parent = 0;
    const std::string* name = nullptr;
    size_t index = 0;
  };
  static inline const std::string kDense = "$dense";

  std::ostream& out_;
  std::vector<Place> places_{Place{}};
  std::unordered_map<const void*, size_t> first_;
  size_t pointerBytes_ = 0;

  size_t child(size_t parent, const std::string* name) {
    places_.push_back({parent, name, 0});
    return places_.size() - 1;
  }
  size_t child(size_t parent, size_t index) {
    places_.push_back({parent, nullptr, index});
    return places_.size() - 1;
  }

  // True when the object was printed before and a reference now stands in
  // its place; otherwise the object's first place is remembered.
  bool reference(const void* p, size_t place, int indent) {
    auto [it, fresh] = first_.try_emplace(p, place);
    if (fresh) return false;
    if (!out_.rdbuf()) {
      pointerBytes_ += pointerLength(it->second);  // measuring only
      return true;
    }
    object(indent, [&](auto& emit) { emit("$ref", [&] { out_ << OJson::quote(pointer(it->second)); }); });
    return true;
  }

  size_t pointerLength(size_t place) const {
    size_t n = 0;
    for (size_t at = place; at != kRoot; at = places_[at].parent) {
      const Place& p = places_[at];
      if (!p.name) {
        n += 1 + std::to_string(p.index).size();
        continue;
      }
      n += 1 + p.name->size() + static_cast<size_t>(std::count_if(p.name->begin(), p.name->end(), [](char c) {
             return c == '~' || c == '/';
           }));
    }
    return n;
  }

  std::string pointer(size_t place) const {
    std::vector<size_t> path;
    for (size_t at = place; at != kRoot; at = places_[at].parent) path.push_back(at);
    std::string out;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      const Place& p = places_[*it];
      out += '/';
      if (!p.name) {
        out += std::to_string(p.index);
        continue;
      }
      for (char c : *p.name) {
        if (c == '~')
          out += "~0";
        else if (c == '/')
          out += "~1";
        else
          out += c;
      }
    }
    return out;
  }

  // Writes "{", the members produced by each(emit), and "}" on their own lines.
  template <class Each>
  void object(int indent, Each each) {
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    bool first = true;
    out_ << '{';
    auto emit = [&](const std::string& key, auto&& writeValue) {
      out_ << (first ? "\n" : ",\n") << pad << OJson::quote(key) << ": ";
      first = false;
      writeValue();
    };
    each(emit);
    if (!first) out_ << '\n' << std::string(static_cast<size_t>(indent), ' ');
    out_ << '}';
  }

  void denseArray(const std::vector<rt::Value>& items, size_t place, int indent) {
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    out_ << '[';
    for (size_t i = 0; i < items.size(); ++i) {
      out_ << (i ? ",\n" : "\n") << pad;
      write(items[i], child(place, i), indent + 2);
    }
    if (!items.empty()) out_ << '\n' << std::string(static_cast<size_t>(indent), ' ');
    out_ << ']';
  }
};

}  // namespace

std::string saveTreeJson(const rt::Value& v) {
  std::ostringstream out;
  TreeWriter(out).write(v, TreeWriter::kRoot, 0);
  return std::move(out).str();
}

int dumpSave(const std::string& path, std::ostream& out, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << path << ": cannot open the file\n";
    return 1;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    err << path << ": cannot read the file\n";
    return 1;
  }
  rt::Value root;
  try {
    auto inflated = rt::Zlib::inflate(bytes);
    if (inflated.ok()) {
      root = rt::Amf3::decode(inflated.bytes);
    } else if (inflated.status == rt::Zlib::Status::NotZlib) {
      root = rt::Amf3::decode(bytes);
    } else {
      err << path << ": damaged save file (" << inflated.error << ")\n";
      return 1;
    }
  } catch (const rt::Amf3::Error& e) {
    err << path << ": damaged save file (" << e.what() << ")\n";
    return 1;
  }
  if (!OCache::isCache(root)) {
    err << path << ": not a save file (its value is no " << OCache::CLASS_ALIAS << " object)\n";
    return 1;
  }
  // A reference costs the file a byte or two but the output its whole
  // pointer, so a file of many references into a deep or long-named place
  // is measured first and refused rather than printed without end.
  std::ostream nowhere(nullptr);
  TreeWriter measure(nowhere);
  measure.write(root, TreeWriter::kRoot, 0);
  const size_t limit = bytes.size() * kPointerExpansion + kPointerExpansionFloor;
  if (measure.pointerBytes() > limit) {
    err << path << ": references repeat paths of " << measure.pointerBytes()
        << " bytes, beyond what a dump of this file should print (" << limit << ")\n";
    return 1;
  }
  TreeWriter(out).write(root, TreeWriter::kRoot, 0);
  out << '\n';
  return 0;
}
