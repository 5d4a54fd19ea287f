#pragma once
// AMF3: the binary object serialisation the save file is made of.
//
// Covered: undefined and null (both read as null), booleans, integers (the
// 29-bit signed range is written as an integer, anything wider as a double),
// doubles, strings with the string reference table, dates, arrays with their
// dense and associative parts, anonymous and typed objects with trait and
// object references. Other markers (XML, byte arrays, vectors, dictionaries,
// externalizable objects) are refused.
//
// Mapping to rt::Value: an object is a record (its className is the class
// alias, empty for an anonymous object; sealed members first, then dynamic
// ones, in stream order); an array is an rt::Array (items = dense part,
// named = associative part); a date is an rt::Date.
//
// A reference to an object that is still being read (a cycle) is refused:
// values shared by reference could not release a cycle, and the save tree
// never holds one. Writing refuses cycles for the same reason.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace rt {

class Amf3 {
public:
    // Thrown by encode and decode; what() says what was wrong and, for
    // decoding, at which byte offset.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // How the objects of one class alias are written: the sealed member
    // names in order, and whether further fields go as dynamic members.
    struct Traits {
        std::vector<std::string> sealed;
        bool dynamic = false;
    };

    // Registers how records of `alias` are written (process-wide, like the
    // platform's class alias table). A record whose alias is not registered
    // writes all its fields as sealed members; an anonymous record writes
    // them as dynamic members. Reading never needs the table.
    static void registerClassAlias(const std::string& alias, Traits traits);

    // One value as bytes. Throws Error for a value of a kind AMF3 cannot hold
    // (function, class, opaque object), a cycle, or an empty name of a
    // dynamic member or associative array member (the stream's terminator).
    static std::vector<uint8_t> encode(const Value& v);

    // Reads one value from the start of the bytes; bytes after it are
    // ignored. Throws Error on anything outside the subset above, a bad
    // reference, a truncated stream, a length beyond the stream's end, or
    // references that would copy more text into the tree than a fixed
    // multiple of the stream's size. Takes time linear in the stream.
    static Value decode(std::span<const uint8_t> bytes);

    // Deepest nesting of arrays and objects that decode accepts.
    static constexpr int kMaxDepth = 200;
};

} // namespace rt
