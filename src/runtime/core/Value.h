#pragma once
// The dynamic value of the runtime: what layout rows, records, the save file
// and configuration tables are made of. Arrays and records are shared by
// reference, so that a window writing a cell of a shared table is seen by
// every later reader of that table.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Value;
struct ArrayData;
struct RecordData;

using Array = std::shared_ptr<ArrayData>;
using Record = std::shared_ptr<RecordData>;
using Function = std::shared_ptr<const std::function<Value(const std::vector<Value>&)>>;

// A named reference to a class, so that a value can name a kind of object and
// make one: a layout row carries the class of the control it builds this way.
// `construct` may be empty.
struct ClassRef {
    std::string name;
    std::function<Value(const std::vector<Value>&)> construct;
};
using Class = std::shared_ptr<const ClassRef>;

// A point in time, in milliseconds since the Unix epoch (what the save file stores).
struct Date {
    double ms = 0;
    bool operator==(const Date&) const = default;
};

// Any other object held by a value (a display object, a window): kept alive by
// the value and recovered with its exact type.
struct Opaque {
    std::shared_ptr<void> ptr;
    std::type_index type = typeid(void);
};

class Value {
public:
    enum class Kind { Null, Bool, Int, Double, String, Array, Record, Function, Class, Date, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<int32_t>(i)) {}
    Value(unsigned i);
    Value(long i);
    Value(long long i);
    Value(unsigned long i);
    Value(unsigned long long i);
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(Array a);
    Value(Record r);
    Value(Function f);
    Value(Class c);
    Value(Date d) : v_(d) {}
    template <class T>
    static Value object(std::shared_ptr<T> p) {
        Value v;
        if (p) v.v_ = Opaque{std::static_pointer_cast<void>(p), typeid(T)};
        return v;
    }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isFunction() const { return kind() == Kind::Function; }
    bool isClass() const { return kind() == Kind::Class; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isObject() const { return kind() == Kind::Object; }

    // Conversions follow the loose rules the engine relies on: a number reads
    // from text with blanks around it, an empty text reads as 0, text that is
    // no number reads as NaN; a whole number prints without a fraction.
    bool toBool() const;
    double toNumber() const;
    int32_t toInt() const; // toNumber truncated towards zero; NaN and infinities give 0
    std::string toString() const;

    // The held reference, or null when the value is of another kind.
    const Array& array() const;
    const Record& record() const;
    const Function& function() const;
    const Class& classRef() const;
    Date date() const;
    template <class T>
    std::shared_ptr<T> object() const {
        if (auto* o = std::get_if<Opaque>(&v_); o && o->type == typeid(T)) return std::static_pointer_cast<T>(o->ptr);
        return nullptr;
    }

    // Calls a function value; a value of another kind answers null.
    Value operator()(const std::vector<Value>& args = {}) const;

    // Strict equality: same kind (an int and a double of the same number are
    // equal), same contents for scalars and strings, same reference otherwise.
    bool operator==(const Value& o) const;

    // A readable rendering for traces: records and arrays expanded (cycles cut).
    std::string debugString() const;

private:
    std::variant<std::monostate, bool, int32_t, double, std::string, Array, Record, Function, Class, Date, Opaque> v_;
};

// Number to text the way the engine prints numbers.
std::string numberToString(double d);
// Text to number: surrounding blanks allowed, empty text is 0, otherwise NaN when not a number.
double stringToNumber(std::string_view s);

struct ArrayData {
    std::vector<Value> items;
    // Associative members of an array (an array indexed by names as well);
    // rare, but the save file format can carry them.
    std::vector<std::pair<std::string, Value>> named;

    size_t size() const { return items.size(); }
    // Reading past the end answers null; writing past the end grows the array.
    Value get(size_t i) const { return i < items.size() ? items[i] : Value(); }
    void set(size_t i, Value v);
    // Builds the value in place: no temporary to move from.
    template <class T>
    void push(T&& v) {
        items.emplace_back(std::forward<T>(v));
    }
};

struct RecordData {
    // Names keep the order in which they were first set.
    std::vector<std::pair<std::string, Value>> fields;
    // The class alias of a typed record (empty for a plain record).
    std::string className;

    bool has(std::string_view name) const;
    Value get(std::string_view name) const; // null when absent
    void set(std::string_view name, Value v);
    bool remove(std::string_view name);
    size_t size() const { return fields.size(); }
};

Array makeArray(std::vector<Value> items = {});
Record makeRecord(std::vector<std::pair<std::string, Value>> fields = {}, std::string className = {});
Value makeFunction(std::function<Value(const std::vector<Value>&)> f);
Value makeClass(std::string name, std::function<Value(const std::vector<Value>&)> construct = {});

} // namespace rt
