/*
 * Encodes a Value tree as AMF3 bytes and decodes such bytes again, each in one recursive pass.
 * Writer and Reader number strings, objects and traits in the order they first occur, and a
 * reference is just an index into that numbering, so both sides must add entries at the same
 * points of the stream. Each call has its own Writer or Reader and so starts with empty tables.
 * The class alias table outlives the calls; a mutex guards it, and decoding does not use it.
 */
#include "runtime/io/Amf3.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace rt {

namespace {

enum Marker : uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

// The most that four bytes hold: three groups of 7 bits and a last one of 8 make 29.
constexpr uint32_t kU29Max = 0x1FFFFFFF;
constexpr int32_t kIntMin = -(1 << 28);
constexpr int32_t kIntMax = (1 << 28) - 1;

// Callers hold aliasMutex() while they touch the table. Being a local static, it is built on first
// use, so registering during static initialisation works too.
std::map<std::string, Amf3::Traits>& aliasTable() {
    static std::map<std::string, Amf3::Traits> table;
    return table;
}
std::mutex& aliasMutex() {
    static std::mutex m;
    return m;
}

const char* markerName(uint8_t m) {
    switch (m) {
        case kXmlDoc: return "XML document";
        case kXml: return "XML";
        case kByteArray: return "byte array";
        case kVectorInt:
        case kVectorUint:
        case kVectorDouble:
        case kVectorObject: return "vector";
        case kDictionary: return "dictionary";
        default: return "unknown marker";
    }
}

// Appends to out as it walks the tree. After a throw, out ends in the middle of a value and depth_
// is not restored, so a Writer must not be used again.
class Writer {
public:
    std::vector<uint8_t> out;

    void value(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Null: out.push_back(kNull); return;
            case Value::Kind::Bool: out.push_back(v.toBool() ? kTrue : kFalse); return;
            case Value::Kind::Int: {
                int32_t i = v.toInt();
                if (i >= kIntMin && i <= kIntMax) {
                    out.push_back(kInteger);
                    // The mask keeps the low 29 bits of the two's complement form: -1 goes out as
                    // 0x1FFFFFFF, and the reader subtracts 0x20000000 to get -1 back.
                    u29(static_cast<uint32_t>(i) & kU29Max);
                } else {
                    out.push_back(kDouble);
                    number(i);
                }
                return;
            }
            case Value::Kind::Double:
                out.push_back(kDouble);
                number(v.toNumber());
                return;
            case Value::Kind::String:
                out.push_back(kString);
                string(v.toString());
                return;
            case Value::Kind::Date:
                // Dates are values here, so none is ever referenced, but each
                // still takes a place in the reader's object table.
                out.push_back(kDate);
                ++objectCount_;
                u29(1);
                number(v.date().ms);
                return;
            case Value::Kind::Array:
            case Value::Kind::Record: {
                // Kept within what the reader accepts, so a written tree reads back.
                if (++depth_ > Amf3::kMaxDepth) throw Amf3::Error("AMF3: nesting too deep to write");
                if (v.isArray())
                    array(v.array());
                else
                    record(v.record());
                --depth_;
                return;
            }
            case Value::Kind::Function: throw Amf3::Error("AMF3: cannot write a function value");
            case Value::Kind::Class: throw Amf3::Error("AMF3: cannot write a class reference");
            case Value::Kind::Object: throw Amf3::Error("AMF3: cannot write an opaque object");
        }
    }

private:
    std::unordered_map<std::string, uint32_t> strings_;
    // Keyed by address, so an array held in two places is written once and then referenced, while
    // two equal but separate arrays are both written in full.
    std::unordered_map<const void*, uint32_t> objects_;
    std::unordered_set<const void*> open_;
    uint32_t objectCount_ = 0;
    std::map<std::string, uint32_t> traits_;
    int depth_ = 0;

    // Writes 7 bits a byte, highest group first, with the top bit set when another byte follows; a
    // fourth byte carries 8 bits and no such flag. 300 is 2 * 128 + 44 and becomes 0x82 0x2C.
    void u29(uint32_t v) {
        if (v < 0x80) {
            out.push_back(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            out.push_back(static_cast<uint8_t>(v >> 7 | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            out.push_back(static_cast<uint8_t>(v >> 14 | 0x80));
            out.push_back(static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0x7F));
        } else if (v <= kU29Max) {
            out.push_back(static_cast<uint8_t>(v >> 22 | 0x80));
            out.push_back(static_cast<uint8_t>((v >> 15 & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>((v >> 8 & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0xFF));
        } else {
            throw Amf3::Error("AMF3: length or reference too large to write");
        }
    }

    // A length, count or index shifted left with flag bits below it.
    void flagged(size_t n, int shift, uint32_t flags) {
        // Tested before the cast to 32 bits, so an overlong length throws instead of losing its
        // high bits. A length of 5 with shift 1 and flag 1 is written as 11.
        if (n > (kU29Max >> shift)) throw Amf3::Error("AMF3: length or reference too large to write");
        u29(static_cast<uint32_t>(n) << shift | flags);
    }

    // Most significant byte first whatever the host's order; the bits are copied, so NaN and -0
    // survive.
    void number(double d) {
        uint64_t bits = std::bit_cast<uint64_t>(d);
        for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(bits >> s));
    }

    void string(const std::string& s) {
        // The empty string is sent inline and never entered in the table. Reader::string() leaves
        // it out as well; a change on one side alone would shift every later string index.
        if (s.empty()) {
            u29(1);
            return;
        }
        if (auto it = strings_.find(s); it != strings_.end()) {
            flagged(it->second, 1, 0);
            return;
        }
        flagged(s.size(), 1, 1);
        out.insert(out.end(), s.begin(), s.end());
        strings_.emplace(s, static_cast<uint32_t>(strings_.size()));
    }

    // True when the object was written as a reference; otherwise it is
    // entered in the table and marked open until endObject.
    bool reference(const void* p) {
        if (auto it = objects_.find(p); it != objects_.end()) {
            // A finished object met again is merely shared and may be referenced; one still open
            // means the walk is inside it, which is a cycle.
            if (open_.count(p)) throw Amf3::Error("AMF3: cannot write a value that contains itself");
            flagged(it->second, 1, 0);
            return true;
        }
        // Entered before its children are written, so a parent has a lower index than what it
        // holds, as in the reader's table.
        objects_.emplace(p, objectCount_++);
        open_.insert(p);
        return false;
    }

    void memberName(const std::string& name) {
        // An empty name ends a member list in the stream, so a member so named would cut the list
        // short. Sealed names pass through here too.
        if (name.empty()) throw Amf3::Error("AMF3: cannot write a member with an empty name");
        string(name);
    }

    void array(const Array& a) {
        out.push_back(kArray);
        if (reference(a.get())) return;
        flagged(a->items.size(), 1, 1);
        for (const auto& [name, v] : a->named) {
            memberName(name);
            value(v);
        }
        // Ends the named part and is needed even when there are no named members, as the reader
        // looks for it before the dense items.
        string("");
        for (const auto& v : a->items) value(v);
        open_.erase(a.get());
    }

    void record(const Record& r) {
        out.push_back(kObject);
        if (reference(r.get())) return;
        Amf3::Traits traits;
        // Three cases: an anonymous record has no sealed names and sends its fields as dynamic
        // members; a registered class uses its registered traits; another class seals the record's
        // own fields in their order, so two of its records with different fields get separate
        // traits entries.
        if (r->className.empty()) {
            traits.dynamic = true;
        } else {
            // Held just for this branch, with the traits copied out. The value() calls below can
            // come back to record(), and locking this mutex twice on one thread must not happen.
            std::lock_guard lock(aliasMutex());
            auto it = aliasTable().find(r->className);
            if (it != aliasTable().end()) {
                traits = it->second;
            } else {
                for (const auto& f : r->fields) traits.sealed.push_back(f.first);
            }
        }
        auto isSealed = [&](const std::string& n) {
            return std::find(traits.sealed.begin(), traits.sealed.end(), n) != traits.sealed.end();
        };
        // Without this check a field missing from the sealed list would be dropped silently, since
        // there is no dynamic part to carry it.
        if (!traits.dynamic) {
            for (const auto& f : r->fields) {
                if (!isSealed(f.first)) {
                    throw Amf3::Error("AMF3: " + r->className + " has no member " + f.first);
                }
            }
        }

        std::string key = (traits.dynamic ? "d" : "s") + r->className;
        // The NUL before each name keeps the lists "ab", "c" and "a", "bc" from giving the same
        // key.
        for (const auto& n : traits.sealed) key += '\0' + n;
        if (auto it = traits_.find(key); it != traits_.end()) {
            // Low bits 01 mean an inline object whose traits are a reference: index 3 is written
            // as 13.
            flagged(it->second, 2, 1);
        } else {
            traits_.emplace(key, static_cast<uint32_t>(traits_.size()));
            // Low bits 11 mean that object and traits are both inline, and 0x8 marks dynamic ones.
            // Two sealed names without dynamic members give 2 * 16 + 3 = 35.
            flagged(traits.sealed.size(), 4, 0x3 | (traits.dynamic ? 0x8 : 0));
            string(r->className);
            for (const auto& n : traits.sealed) memberName(n);
        }
        for (const auto& n : traits.sealed) value(r->get(n));
        if (traits.dynamic) {
            for (const auto& [name, v] : r->fields) {
                if (isSealed(name)) continue;
                memberName(name);
                value(v);
            }
            string("");
        }
        open_.erase(r.get());
    }
};

// Members of one record or associative array as they are read: a name
// seen again replaces the earlier value in its first place, looked up in a
// table so that reading stays linear in the member count.
class Members {
public:
    explicit Members(std::vector<std::pair<std::string, Value>>& into) : into_(into) {}

    void set(std::string name, Value v) {
        // The index stores positions in into_, so nothing else may insert or remove elements there
        // while this object is in use. The name is copied as the key, which leaves it free to be
        // moved below.
        auto [it, fresh] = index_.try_emplace(name, into_.size());
        if (fresh)
            into_.emplace_back(std::move(name), std::move(v));
        else
            into_[it->second].second = std::move(v);
    }

private:
    std::vector<std::pair<std::string, Value>>& into_;
    std::unordered_map<std::string, size_t> index_;
};

// Walks the bytes once with pos_ and throws through fail() at the first thing it cannot accept.
// Nesting depth travels as an argument, so it needs no restoring on return.
class Reader {
public:
    // A stream of 100 bytes may spend 100 * 64 + 1048576 = 1054976 bytes of text; the floor leaves
    // room for small streams that repeat names heavily.
    explicit Reader(std::span<const uint8_t> b) : bytes_(b), budget_(b.size() * kExpansion + kExpansionFloor) {}

    Value value(int depth = 0) {
        uint8_t m = byte();
        switch (m) {
            case kUndefined:
            case kNull: return Value();
            case kFalse: return Value(false);
            case kTrue: return Value(true);
            case kInteger: {
                uint32_t u = u29();
                // Bit 28 is the sign of the 29-bit number: 0x1FFFFFFF - 0x20000000 is -1.
                if (u & 0x10000000) return Value(static_cast<int>(static_cast<int32_t>(u) - 0x20000000));
                return Value(static_cast<int>(u));
            }
            case kDouble: return Value(number());
            case kString: return Value(string());
            case kDate: return date();
            case kArray: return array(depth + 1);
            case kObject: return object(depth + 1);
            default: fail(std::string("unsupported ") + markerName(m), pos_ - 1);
        }
    }

private:
    struct TraitsEntry {
        std::string className;
        std::vector<std::string> sealed;
        bool dynamic = false;
    };

    // Text the decoded tree may hold, as a multiple of the stream's size: a
    // reference to a long string costs a byte or two in the stream but a
    // whole copy in the tree, so a stream of references must not grow a tree
    // without bound. A saved game repeats only short names.
    static constexpr size_t kExpansion = 64;
    static constexpr size_t kExpansionFloor = size_t{1} << 20;

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    size_t budget_;
    size_t spent_ = 0;
    std::vector<std::string> strings_;
    // The object table, and which of its entries are fully read.
    std::vector<Value> objects_;
    // Runs parallel to objects_; enter() extends both together.
    std::vector<bool> complete_;
    // Shared, not copied, by every object that refers to them.
    std::vector<std::shared_ptr<const TraitsEntry>> traits_;

    [[noreturn]] void fail(const std::string& what, size_t at) const {
        throw Amf3::Error("AMF3: " + what + " at byte " + std::to_string(at));
    }

    size_t remaining() const { return bytes_.size() - pos_; }

    // Charged for string references and for the class and sealed names copied into each record.
    // Inline strings are not charged as they are read, since they take up their own length in the
    // stream.
    void spend(size_t textBytes, size_t at) {
        spent_ += textBytes;
        if (spent_ > budget_) fail("repeated text beyond " + std::to_string(kExpansion) + " times the data", at);
    }

    uint8_t byte() {
        if (pos_ >= bytes_.size()) fail("unexpected end of data", pos_);
        return bytes_[pos_++];
    }

    // The reverse of Writer::u29: 0x82 0x2C gives 2 * 128 + 44 = 300. It stops after four bytes at
    // the latest, so the result fits in 29 bits.
    uint32_t u29() {
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            uint8_t b = byte();
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        return v << 8 | byte();
    }

    double number() {
        if (remaining() < 8) fail("unexpected end of data", bytes_.size());
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | bytes_[pos_++];
        return std::bit_cast<double>(bits);
    }

    // A count of items that each take at least one byte: more than the
    // bytes left means a damaged stream, not a reason to allocate.
    size_t count(uint32_t n, size_t at) const {
        if (n > remaining()) fail("length " + std::to_string(n) + " beyond the end of data", at);
        return n;
    }

    std::string string() {
        size_t at = pos_;
        uint32_t u = u29();
        if (!(u & 1)) {
            uint32_t i = u >> 1;
            if (i >= strings_.size()) fail("bad string reference " + std::to_string(i), at);
            spend(strings_[i].size(), at);
            return strings_[i];
        }
        // count() has held len to the bytes left, so the copy below stays inside the data.
        size_t len = count(u >> 1, at);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
        pos_ += len;
        if (!s.empty()) strings_.push_back(s);
        return s;
    }

    // Resolves an object reference; nullopt when the header is inline.
    std::optional<Value> reference(uint32_t u, size_t at) const {
        if (u & 1) return std::nullopt;
        uint32_t i = u >> 1;
        if (i >= objects_.size()) fail("bad object reference " + std::to_string(i), at);
        // An incomplete entry is an array or object whose members are being read further up the
        // call stack, so a reference to it would close a cycle.
        if (!complete_[i]) fail("reference to an object that contains itself", at);
        return objects_[i];
    }

    void enter(const Value& v, bool complete) {
        objects_.push_back(v);
        complete_.push_back(complete);
    }

    Value date() {
        size_t at = pos_;
        uint32_t u = u29();
        if (auto ref = reference(u, at)) return *ref;
        Value d(Date{number()});
        // A date holds no other values, so it can be entered complete once its number is read.
        enter(d, true);
        return d;
    }

    void checkDepth(int depth, size_t at) const {
        if (depth > Amf3::kMaxDepth) fail("nesting deeper than " + std::to_string(Amf3::kMaxDepth), at);
    }

    Value array(int depth) {
        size_t at = pos_;
        checkDepth(depth, at);
        uint32_t u = u29();
        if (auto ref = reference(u, at)) return *ref;
        size_t dense = u >> 1;
        Array a = makeArray();
        // Kept as an index because objects_ may reallocate while the members add entries of their
        // own. The slot is taken before they are read, to match the order in which the writer
        // numbers objects.
        size_t slot = objects_.size();
        enter(Value(a), false);
        Members named(a->named);
        for (;;) {
            std::string name = string();
            if (name.empty()) break;
            Value v = value(depth);
            named.set(std::move(name), std::move(v));
        }
        // Checked after the named part, when the bytes left are those the dense items must fit in;
        // each needs at least its marker byte.
        count(static_cast<uint32_t>(dense), at);
        for (size_t i = 0; i < dense; ++i) a->items.push_back(value(depth));
        complete_[slot] = true;
        return Value(a);
    }

    Value object(int depth) {
        size_t at = pos_;
        checkDepth(depth, at);
        uint32_t u = u29();
        if (auto ref = reference(u, at)) return *ref;
        // Its own shared pointer rather than a reference into traits_, which can reallocate when a
        // member value brings new traits.
        std::shared_ptr<const TraitsEntry> t;
        // The flag bits above the inline bit are read in turn: 2 clear is a traits reference, 4 is
        // externalizable, 8 is dynamic, and the sealed count lies above them.
        if (!(u & 2)) {
            size_t traitsIndex = u >> 2;
            if (traitsIndex >= traits_.size()) fail("bad traits reference " + std::to_string(traitsIndex), at);
            t = traits_[traitsIndex];
        } else if (u & 4) {
            fail("unsupported externalizable object", at);
        } else {
            auto fresh = std::make_shared<TraitsEntry>();
            fresh->dynamic = (u & 8) != 0;
            size_t n = count(u >> 4, at);
            fresh->className = string();
            for (size_t i = 0; i < n; ++i) fresh->sealed.push_back(string());
            // Entered before the member values are read, since the first of them may already refer
            // to these traits.
            traits_.push_back(fresh);
            t = std::move(fresh);
        }
        spend(t->className.size(), at);
        Record r = makeRecord({}, t->className);
        size_t slot = objects_.size();
        enter(Value(r), false);
        Members members(r->fields);
        for (const auto& name : t->sealed) {
            // Each object holds its own copy of the names its traits share.
            spend(name.size(), at);
            members.set(name, value(depth));
        }
        if (t->dynamic) {
            for (;;) {
                std::string name = string();
                if (name.empty()) break;
                Value v = value(depth);
                members.set(std::move(name), std::move(v));
            }
        }
        complete_[slot] = true;
        return Value(r);
    }
};

} // namespace

// Registering an alias again replaces its traits; a record already being written keeps the copy it
// took.
void Amf3::registerClassAlias(const std::string& alias, Traits traits) {
    std::lock_guard lock(aliasMutex());
    aliasTable()[alias] = std::move(traits);
}

std::vector<uint8_t> Amf3::encode(const Value& v) {
    Writer w;
    w.value(v);
    return std::move(w.out);
}

// Strings are copied out of the bytes, so the caller may release them once this returns.
Value Amf3::decode(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    return r.value();
}

} // namespace rt
