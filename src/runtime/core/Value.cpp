/*
 * Implements a dynamically typed value over a variant: its conversions, comparison and text forms,
 * and the shared arrays, records, functions and classes it can hold. The constructors do not store
 * a null pointer for any of those four, and toString(), the call operator and debugInto()
 * dereference on that basis. Asking for the wrong kind gives an empty result instead of an
 * exception.
 */
#include "runtime/core/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace rt {

namespace {

// Keeps the int kind while the number fits: 2147483647 stays an int, 2147483648 becomes a double.
// Past 2^53 a double can no longer hold every integer, so large values may be rounded.
Value fromWide(long long i) {
    if (i >= INT32_MIN && i <= INT32_MAX) return Value(static_cast<int>(i));
    return Value(static_cast<double>(i));
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The accessors return references, so a value of another kind needs a null object that outlives
// the call.
const Array kNoArray;
const Record kNoRecord;
const Function kNoFunction;
const Class kNoClass;

} // namespace

Value::Value(unsigned i) : Value(static_cast<unsigned long long>(i)) {}
Value::Value(long i) : Value(fromWide(i)) {}
Value::Value(long long i) : Value(fromWide(i)) {}
Value::Value(unsigned long i) : Value(static_cast<unsigned long long>(i)) {}
Value::Value(unsigned long long i) {
    // The comparison is unsigned, so 4294967295 goes to a double instead of turning into -1.
    if (i <= static_cast<unsigned long long>(INT32_MAX))
        v_ = static_cast<int32_t>(i);
    else
        v_ = static_cast<double>(i);
}
Value::Value(Array a) {
    if (a) v_ = std::move(a);
}
Value::Value(Record r) {
    if (r) v_ = std::move(r);
}
Value::Value(Function f) {
    if (f) v_ = std::move(f);
}
Value::Value(Class c) {
    if (c) v_ = std::move(c);
}

std::string numberToString(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    if (d == 0) return "0"; // also for -0
    char buf[64];
    // Whole numbers below 1e21 print in full, at most 21 digits and a sign, which fits buf. 1e21
    // itself goes on to the exponent form.
    if (d == std::trunc(d) && std::fabs(d) < 1e21) {
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
    }
    // The shortest text that reads back as the same number.
    for (int prec = 1; prec <= 17; ++prec) {
        // For 0.1 one digit is enough, while 0.1 + 0.2 needs all 17, the count at which every
        // finite double reads back exactly.
        std::snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    std::string s = buf;
    // Exponents print as "1.5e-7" and "1e+21", without padding zeros.
    if (auto e = s.find('e'); e != std::string::npos) {
        std::string mant = s.substr(0, e);
        char sign = s[e + 1];
        // printf pads the exponent to at least two digits, so 1e-05 has to be cut to 1e-5.
        std::string digits = s.substr(e + 2);
        while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
        s = mant + "e" + (sign == '-' ? "-" : "+") + digits;
    }
    return s;
}

double stringToNumber(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    std::string t(s.substr(b, e - b));
    // Empty or all-blank text counts as 0, not NaN.
    if (t.empty()) return 0;
    // body loses the sign for the checks below, while t keeps it for strtod. A lone sign leaves
    // body empty and ends as NaN, because strtod then consumes nothing.
    std::string body = t;
    bool neg = false;
    if (body[0] == '+' || body[0] == '-') {
        neg = body[0] == '-';
        body.erase(0, 1);
    }
    if (body == "Infinity") return neg ? -INFINITY : INFINITY;
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        // Hex takes no sign: 0x1F gives 31, but -0x1F gives NaN.
        if (t[0] == '+' || t[0] == '-') return NAN;
        double v = 0;
        for (size_t i = 2; i < body.size(); ++i) {
            char c = body[i];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return NAN;
            // For 0x1F this computes 1, then 1 * 16 + 15 = 31. Summing in a double lets long digit
            // strings lose precision rather than wrap.
            v = v * 16 + digit;
        }
        return v;
    }
    // strtod would also accept words such as inf and nan, so only the characters of a plain
    // decimal number get through.
    for (char c : body)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return NAN;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // Text that is read only in part is refused: for 1.2.3 strtod stops after 1.2, and the result
    // is NaN.
    if (end != t.c_str() + t.size()) return NAN;
    return v;
}

bool Value::toBool() const {
    switch (kind()) {
        case Kind::Null: return false;
        case Kind::Bool: return std::get<bool>(v_);
        case Kind::Int: return std::get<int32_t>(v_) != 0;
        case Kind::Double: {
            double d = std::get<double>(v_);
            // NaN is unequal to 0, so it needs a test of its own to count as false.
            return d != 0 && !std::isnan(d);
        }
        case Kind::String: return !std::get<std::string>(v_).empty();
        // The remaining kinds are true whatever they hold, an empty array or a date with a NaN
        // time included.
        default: return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Null: return 0;
        case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
        case Kind::Int: return std::get<int32_t>(v_);
        case Kind::Double: return std::get<double>(v_);
        case Kind::String: return stringToNumber(std::get<std::string>(v_));
        case Kind::Date: return std::get<Date>(v_).ms;
        default: return NAN;
    }
}

int32_t Value::toInt() const {
    if (isInt()) return std::get<int32_t>(v_);
    double d = toNumber();
    // NaN and the infinities have no remainder to wrap, so they become 0.
    if (!std::isfinite(d)) return 0;
    // Wrap modulo 2^32 like a 32-bit integer conversion does.
    double m = std::fmod(std::trunc(d), 4294967296.0);
    // fmod keeps the sign of its input, and casting a negative double to uint32_t is undefined. So
    // -1 becomes 4294967295 first, and the casts bring it back to -1; 4294967298 gives 2.
    if (m < 0) m += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(m));
}

std::string Value::toString() const {
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return std::get<bool>(v_) ? "true" : "false";
        case Kind::Int: return std::to_string(std::get<int32_t>(v_));
        case Kind::Double: return numberToString(std::get<double>(v_));
        case Kind::String: return std::get<std::string>(v_);
        case Kind::Array: {
            std::string out;
            const auto& items = std::get<Array>(v_)->items;
            for (size_t i = 0; i < items.size(); ++i) {
                if (i) out += ',';
                // A null item leaves its place empty, so 1, null, 2 gives 1,,2. A nested array
                // adds its items without brackets.
                if (!items[i].isNull()) out += items[i].toString();
            }
            return out;
        }
        case Kind::Record: return "[object Object]";
        case Kind::Function: return "function Function() {}";
        case Kind::Class: return "[class " + std::get<Class>(v_)->name + "]";
        case Kind::Date: return numberToString(std::get<Date>(v_).ms);
        case Kind::Object: return "[object]";
    }
    return {};
}

const Array& Value::array() const {
    if (auto* a = std::get_if<Array>(&v_)) return *a;
    return kNoArray;
}
const Record& Value::record() const {
    if (auto* r = std::get_if<Record>(&v_)) return *r;
    return kNoRecord;
}
const Function& Value::function() const {
    if (auto* f = std::get_if<Function>(&v_)) return *f;
    return kNoFunction;
}
const Class& Value::classRef() const {
    if (auto* c = std::get_if<Class>(&v_)) return *c;
    return kNoClass;
}
Date Value::date() const {
    if (auto* d = std::get_if<Date>(&v_)) return *d;
    // A NaN time tells a missing date from one whose time is 0.
    return Date{NAN};
}

Value Value::operator()(const std::vector<Value>& args) const {
    // Calling a value that is not a function ignores the arguments and gives a default value.
    if (auto* f = std::get_if<Function>(&v_)) return (**f)(args);
    return {};
}

bool Value::operator==(const Value& o) const {
    // Numbers compare across kinds before the kind check below can part them: the int 1 equals the
    // double 1.0, but not the string 1. A NaN double equals nothing, itself included.
    if (isNumber() && o.isNumber()) {
        if (isInt() && o.isInt()) return std::get<int32_t>(v_) == std::get<int32_t>(o.v_);
        return toNumber() == o.toNumber();
    }
    if (kind() != o.kind()) return false;
    switch (kind()) {
        case Kind::Null: return true;
        case Kind::Bool: return std::get<bool>(v_) == std::get<bool>(o.v_);
        case Kind::String: return std::get<std::string>(v_) == std::get<std::string>(o.v_);
        // Arrays, records, functions and classes compare by identity: two arrays with equal items
        // are different unless they share the same data.
        case Kind::Array: return std::get<Array>(v_) == std::get<Array>(o.v_);
        case Kind::Record: return std::get<Record>(v_) == std::get<Record>(o.v_);
        case Kind::Function: return std::get<Function>(v_) == std::get<Function>(o.v_);
        case Kind::Class: return std::get<Class>(v_) == std::get<Class>(o.v_);
        case Kind::Date: return std::get<Date>(v_) == std::get<Date>(o.v_);
        case Kind::Object: return std::get<Opaque>(v_).ptr == std::get<Opaque>(o.v_).ptr;
        default: return false;
    }
}

namespace {

// Appends v to out, recursing into containers. open holds the arrays and records being printed at
// this moment; meeting one of them again means a cycle, which is cut short with an ellipsis.
void debugInto(const Value& v, std::string& out, std::set<const void*>& open) {
    auto quote = [&](const std::string& s) {
        out += '"';
        for (char c : s) {
            if (c == '"' || c == '\\') out += '\\';
            if (c == '\n') {
                out += "\\n";
                continue;
            }
            out += c;
        }
        out += '"';
    };
    switch (v.kind()) {
        case Value::Kind::String: quote(v.toString()); return;
        case Value::Kind::Array: {
            const auto& a = v.array();
            if (!open.insert(a.get()).second) {
                out += "[...]";
                return;
            }
            out += '[';
            bool first = true;
            for (const auto& item : a->items) {
                if (!first) out += ", ";
                first = false;
                debugInto(item, out, open);
            }
            // Named entries follow the indexed ones inside the same brackets and share the comma
            // logic, as in [1, 2, x: 3].
            for (const auto& [name, item] : a->named) {
                if (!first) out += ", ";
                first = false;
                out += name + ": ";
                debugInto(item, out, open);
            }
            out += ']';
            // Taken out again so that an array appearing twice side by side prints in full both
            // times; only one nested in itself is shortened.
            open.erase(a.get());
            return;
        }
        case Value::Kind::Record: {
            const auto& r = v.record();
            if (!open.insert(r.get()).second) {
                out += "{...}";
                return;
            }
            if (!r->className.empty()) out += r->className + ' ';
            out += '{';
            bool first = true;
            for (const auto& [name, item] : r->fields) {
                if (!first) out += ", ";
                first = false;
                out += name + ": ";
                debugInto(item, out, open);
            }
            out += '}';
            open.erase(r.get());
            return;
        }
        case Value::Kind::Date: out += "Date(" + numberToString(v.date().ms) + ")"; return;
        default: out += v.toString(); return;
    }
}

} // namespace

std::string Value::debugString() const {
    std::string out;
    std::set<const void*> open;
    debugInto(*this, out, open);
    return out;
}

void ArrayData::set(size_t i, Value v) {
    // Writing past the end fills the gap with default values: index 4 on two items makes five. v
    // is a separate copy, so passing one of the array's own items survives the resize.
    if (i >= items.size()) items.resize(i + 1);
    items[i] = std::move(v);
}

bool RecordData::has(std::string_view name) const {
    for (const auto& f : fields)
        if (f.first == name) return true;
    return false;
}

Value RecordData::get(std::string_view name) const {
    for (const auto& f : fields)
        if (f.first == name) return f.second;
    // A missing name gives a default value; has() tells it apart from a field that stores one.
    return {};
}

void RecordData::set(std::string_view name, Value v) {
    for (auto& f : fields)
        if (f.first == name) {
            // Replacing in place keeps the field's position, so fields stay in the order they were
            // first set.
            f.second = std::move(v);
            return;
        }
    fields.emplace_back(std::string(name), std::move(v));
}

bool RecordData::remove(std::string_view name) {
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (it->first == name) {
            fields.erase(it);
            return true;
        }
    return false;
}

Array makeArray(std::vector<Value> items) {
    auto a = std::make_shared<ArrayData>();
    a->items = std::move(items);
    return a;
}

Record makeRecord(std::vector<std::pair<std::string, Value>> fields, std::string className) {
    auto r = std::make_shared<RecordData>();
    // Going through set() merges repeated names: a=1, b=2, a=3 becomes a=3, b=2.
    for (auto& [n, v] : fields) r->set(n, std::move(v));
    r->className = std::move(className);
    return r;
}

Value makeFunction(std::function<Value(const std::vector<Value>&)> f) {
    // Copies of the value share this one callable and compare equal; wrapping the same function
    // twice gives two unequal values.
    return Value(std::make_shared<const std::function<Value(const std::vector<Value>&)>>(std::move(f)));
}

Value makeClass(std::string name, std::function<Value(const std::vector<Value>&)> construct) {
    // Each call makes a distinct class, so two classes with the same name are unequal.
    return Value(std::make_shared<const ClassRef>(ClassRef{std::move(name), std::move(construct)}));
}

} // namespace rt
