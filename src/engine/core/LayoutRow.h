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
// text. A cell typed LayoutRow::Number reads as a double but keeps the value
// as written (an int stays an int, a missing cell stays null), for numbers a
// factory passes on into the rows it builds. Cells past a row's end read as
// the row type's defaults; cells past the row type's last are not touched
// (the field triple that ends a window's row, which no factory reads).
//
// A member that has cells() of its own is a group: its cells stand in the
// row in its place, one after the other, so that a run of cells several
// rows share (an effect and its colours, a font and its text) is named once:
//
//   struct Look { rt::Value effect, colour; auto cells() { return std::tie(effect, colour); } };
//   struct BoxRow { rt::Value factory; Look look; double w = 0;
//                   auto cells() { return std::tie(factory, look, w); } };   // [f, effect, colour, w]
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/core/Value.h"

namespace LayoutRow {

// A number cell that keeps the value it was written with. It reads as a
// double; passed on as an rt::Value it is that value unchanged.
struct Number {
  rt::Value value;

  Number() = default;
  Number(std::nullptr_t) {}
  Number(rt::Value v) : value(std::move(v)) {}
  template <class T>
  requires std::is_arithmetic_v<T> Number(T n) : value(n) {}

  operator double() const { return value.toNumber(); }
  operator const rt::Value&() const { return value; }
  int toInt() const { return value.toInt(); }
};

namespace detail {

template <class T>
concept Group = requires(T& t) {
  t.cells();
};

template <class T>
void ReadCell(T& cell, const rt::Value& v) {
  if constexpr (std::is_same_v<T, rt::Value>) {
    cell = v;
  } else if constexpr (std::is_same_v<T, Number>) {
    cell.value = v;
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
    static_assert(!sizeof(T), "a layout cell is a double, int, bool, std::string, rt::Array, Number or rt::Value");
  }
}

// The number of row cells a row type or group stands for.
template <class R>
constexpr size_t CellCount() {
  using Cells = decltype(std::declval<R&>().cells());
  return []<size_t... I>(std::index_sequence<I...>) {
    return (size_t{0} + ... + [] {
      using Cell = std::remove_reference_t<std::tuple_element_t<I, Cells>>;
      if constexpr (Group<Cell>)
        return CellCount<Cell>();
      else
        return size_t{1};
    }());
  }
  (std::make_index_sequence<std::tuple_size_v<Cells>>{});
}

template <class R>
void WriteCells(const rt::Array& row, R& r) {
  std::apply(
      [&](auto&... cell) {
        auto write = [&](auto& c) {
          using Cell = std::remove_reference_t<decltype(c)>;
          if constexpr (Group<Cell>)
            WriteCells(row, c);
          else if constexpr (std::is_same_v<Cell, Number>)
            row->push(c.value);
          else
            row->push(c);
        };
        (write(cell), ...);
      },
      r.cells());
}

template <class R>
void ReadCells(const rt::Array& row, R& r, size_t& i) {
  std::apply(
      [&](auto&... cell) {
        auto read = [&](auto& c) {
          if constexpr (Group<std::remove_reference_t<decltype(c)>>) {
            ReadCells(row, c, i);
          } else {
            if (i < row->size()) ReadCell(c, row->items[i]);
            ++i;
          }
        };
        (read(cell), ...);
      },
      r.cells());
}

// Finds the cell or group at `wanted` among r's cells, counting positions in
// `i`; a group stands at the position of its first cell.
template <class R>
bool FindCell(R& r, const void* wanted, size_t& i) {
  bool found = false;
  std::apply(
      [&](auto&... cell) {
        auto find = [&](auto& c) {
          if (found) return;
          if (static_cast<const void*>(&c) == wanted) {
            found = true;
          } else if constexpr (Group<std::remove_reference_t<decltype(c)>>) {
            found = FindCell(c, wanted, i);
          } else {
            ++i;
          }
        };
        (find(cell), ...);
      },
      r.cells());
  return found;
}

}  // namespace detail

// The row as a new array, its cells in the row type's order.
template <class R>
rt::Array Write(R r) {
  rt::Array row = rt::makeArray();
  detail::WriteCells(row, r);
  return row;
}

// The triple that ends a window's row: the window's field that receives the
// object the row builds, its index there, and whether it shows.
struct Field {
  rt::Value name;
  int index = 0;
  bool visible = true;
};

// The row followed by the field triple.
template <class R>
rt::Array Write(R r, const Field& field) {
  rt::Array row = Write(std::move(r));
  row->push(field.name);
  row->push(field.index);
  row->push(field.visible);
  return row;
}

// The row's head: the function that builds its object (null for no row).
inline rt::Value Head(const rt::Value& row) {
  return row.isArray() && row.array()->size() > 0 ? row.array()->items.front() : rt::Value();
}

// The row's cells by name.
template <class R>
R Read(const rt::Array& row) {
  R r{};
  size_t i = 0;
  detail::ReadCells(row, r, i);
  return r;
}

// The position of a row type's cell (or of a group's first cell) in its rows.
template <class R, class T>
size_t IndexOf(T R::*member) {
  R probe{};
  size_t i = 0;
  return detail::FindCell(probe, &(probe.*member), i) ? i : detail::CellCount<R>();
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
