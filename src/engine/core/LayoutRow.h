#pragma once
// A layout row's cells by name. A layout table is an array of rows; a row is
// an array whose first cell names the factory that builds it and whose
// other cells are that factory's parameters, in an order only the factory
// and the table's writer agree on. A row type names that order once, and
// both sides use it, so that a cell's meaning shows where it is written and
// where it is read:
//
//   struct TextRow {
//     rt::Value factory;
//     double size = 0;
//     std::string colour;
//     rt::Value text;
//     double x = 0, y = 0;
//     auto cells() { return std::tie(factory, size, colour, text, x, y); }
//   };
//
//   rt::Array row = LayoutRow::Write(TextRow{GL::TextF(), 30, "yellow", "Hi", 10, 20});
//   const auto text = LayoutRow::Read<TextRow>(row);    // text.size, text.x ...
//   LayoutRow::Set(row, &TextRow::text, "Bye");         // one cell of a shared table
//   rt::Value t = LayoutRow::Get(row, &TextRow::text);
//
// A cell typed double, int, bool or std::string is converted on reading
// (toNumber, toInt, toBool, toString); a cell typed rt::Value is kept as it
// stands, for cells that hold an array, a function, or either a number or a
// text. Cells past a row's end read as the row type's defaults; cells past
// the row type's last are not touched (the field triple that ends a
// window's row, which no factory reads).
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/core/Value.h"

namespace LayoutRow {

namespace detail {

template <class T>
void ReadCell(T& cell, const rt::Value& v) {
  if constexpr (std::is_same_v<T, rt::Value>) {
    cell = v;
  } else if constexpr (std::is_same_v<T, double>) {
    cell = v.toNumber();
  } else if constexpr (std::is_same_v<T, int>) {
    cell = v.toInt();
  } else if constexpr (std::is_same_v<T, bool>) {
    cell = v.toBool();
  } else if constexpr (std::is_same_v<T, std::string>) {
    cell = v.toString();
  } else if constexpr (std::is_same_v<T, rt::Array>) {
    if (v.isArray()) cell = v.array();
  } else {
    static_assert(!sizeof(T), "a layout cell is a double, int, bool, std::string, rt::Array or rt::Value");
  }
}

template <class R>
constexpr size_t CellCount() {
  return std::tuple_size_v<decltype(std::declval<R&>().cells())>;
}

}  // namespace detail

// The row as a new array, its cells in the row type's order.
template <class R>
rt::Array Write(R r) {
  rt::Array row = rt::makeArray();
  std::apply([&](auto&... cell) { (row->push(rt::Value(cell)), ...); }, r.cells());
  return row;
}

// The row's cells by name.
template <class R>
R Read(const rt::Array& row) {
  R r{};
  size_t i = 0;
  std::apply([&](auto&... cell) { ((i < row->size() ? detail::ReadCell(cell, row->items[i]) : void(), ++i), ...); },
             r.cells());
  return r;
}

// The position of a row type's cell in its rows.
template <class R, class T>
size_t IndexOf(T R::*member) {
  R probe{};
  const void* wanted = &(probe.*member);
  size_t found = detail::CellCount<R>();
  size_t i = 0;
  std::apply([&](auto&... cell) { ((static_cast<const void*>(&cell) == wanted ? found = i : 0, ++i), ...); },
             probe.cells());
  return found;
}

// One cell as it stands in the row (null past the row's end).
template <class R, class T>
rt::Value Get(const rt::Array& row, T R::*member) {
  const size_t i = IndexOf(member);
  return i < row->size() ? row->items[i] : rt::Value();
}

// Changes one cell of a row in place, where windows write into a shared table.
template <class R, class T>
void Set(const rt::Array& row, T R::*member, rt::Value value) {
  row->set(IndexOf(member), std::move(value));
}

}  // namespace LayoutRow
