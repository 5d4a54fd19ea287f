/*
 * Turns the text of one level element into typed lists and numbers. The constructor fetches each
 * setting as a string, cuts it with split and passes the pieces through toInt or toUint, so nearly
 * all numbers follow the same lenient rule; helpIndex has its own. Missing settings become empty
 * strings and take the same path as empty ones. The record's steps are converted later, on each
 * call of recordSteps, from the node kept at construction.
 */
#include "game/board/Slevel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Returns at least one piece: an empty text gives one empty piece, and "a,,b" gives three. Callers
// depend on this when they read pieces[0] unchecked.
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t at = s.find(sep, start);
    if (at == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The whole text as a number, or NaN when it is not one.
double toNumber(std::string_view text) {
  std::string_view s = trim(text);
  if (s.empty()) return NAN;
  bool negative = false;
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  double v = 0;
  // More than two characters are required, so a bare "0x" falls through to the decimal loop and
  // fails there on the x. The sign is already removed, so "-0x10" reads as -16.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    for (char c : s) {
      int d = (c >= '0' && c <= '9')   ? c - '0'
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                       : -1;
      if (d < 0) return NAN;
      v = v * 16 + d;
    }
    return negative ? -v : v;
  }
  bool digits = false, dot = false;
  double scale = 1;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digits = true;
      if (dot) {
        // Each digit after the dot weighs a tenth of the one before: "2.35" builds 2 + 0.3 + 0.05.
        scale /= 10;
        v += (c - '0') * scale;
      } else {
        v = v * 10 + (c - '0');
      }
    } else if (c == '.' && !dot) {
      dot = true;
    } else {
      return NAN;
    }
  }
  // Rejects a lone sign or dot, while "5." and ".5" pass because they hold a digit.
  if (!digits) return NAN;
  return negative ? -v : v;
}

std::string settingOf(const rt::XmlNode& level, std::string_view name) {
  rt::XmlNode c = level.child(name);
  return c ? c.attributeOr("value", "") : std::string();
}

Slevel::CellList cellsOf(const std::string& value) {
  Slevel::CellList out;
  // Without this check split would return one empty piece, and a missing setting would place an
  // object on cell (0, 0).
  if (value.empty()) return out;
  for (const std::string& entry : split(value, ';')) {
    auto pieces = split(entry, ',');
    // A missing column reads as 0, so "1,2;3" gives (1, 2) and (3, 0).
    out.push_back({Slevel::toInt(pieces[0]), pieces.size() > 1 ? Slevel::toInt(pieces[1]) : 0});
  }
  return out;
}

}  // namespace

int32_t Slevel::toInt(std::string_view text) {
  double v = toNumber(text);
  // NaN has to be caught first: it passes both range checks below, and converting it to an integer
  // is undefined.
  if (std::isnan(v)) return 0;
  v = std::trunc(v);
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

uint32_t Slevel::toUint(std::string_view text) {
  double v = toNumber(text);
  // Negative input gives 0 instead of wrapping round to a large unsigned value.
  if (std::isnan(v) || v < 0) return 0;
  v = std::trunc(v);
  if (v > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(v);
}

Slevel::Slevel(const rt::XmlNode& level) {
  // Food list: blanks are dropped before the split, so "1 2" reads as 12.
  if (auto text = level.attribute("indexImage")) {
    std::string compact;
    for (char c : *text)
      if (!isBlank(c)) compact += c;
    for (const std::string& piece : split(compact, ',')) indexImage.push_back(toInt(piece));
  } else {
    indexImage = {0};
  }

  // Hint number: the leading integer plus one, 0 when there is none.
  if (auto text = level.attribute("helpIndex")) {
    const char* p = text->c_str();
    char* end = nullptr;
    long long v = std::strtoll(p, &end, 10);
    // Clamped so that the number plus one still fits: a hint beyond any text
    // simply names no text.
    if (end != p)
      helpIndex = static_cast<int32_t>(std::clamp<long long>(v, std::numeric_limits<int32_t>::min(),
                                                             std::numeric_limits<int32_t>::max() - 1)) +
                  1;
  }

  lvlXml = level;
  LevelType_ = settingOf(level, "type");
  help = level.attributeOr("help", "") == "1";

  // A missing list still yields one entry of 0 here and in the exit position, because split
  // returns one empty piece.
  for (const std::string& piece : split(settingOf(level, "col"), ',')) SnakeCol_.push_back(toUint(piece));
  for (const std::string& piece : split(settingOf(level, "expos"), ',')) ExitPos_.push_back(toInt(piece));

  StonePos_ = cellsOf(settingOf(level, "stpos"));
  LittleStonePos_ = cellsOf(settingOf(level, "lstpos"));
  StrawBerryPos_ = cellsOf(settingOf(level, "sbpos"));

  std::string gates = settingOf(level, "gtpos");
  if (!gates.empty()) {
    for (const std::string& entry : split(gates, ';')) {
      auto pieces = split(entry, ',');
      // Pads short entries with zeros: "3,1" becomes id 3, row 1, column 0.
      auto at = [&](std::size_t i) { return i < pieces.size() ? toInt(pieces[i]) : 0; };
      GatePos_.push_back({at(0), at(1), at(2)});
    }
  }

  std::string pos = settingOf(level, "pos");
  // Three nested separators: & between mice, ; between cells, commas between numbers.
  // "0,1;0,2&3,3" gives one mouse on (0, 1) and (0, 2) and another on (3, 3). An empty text still
  // gives one mouse with one cell holding a single 0.
  for (const std::string& mouse : split(pos, '&')) {
    std::vector<std::vector<int>> cells;
    for (const std::string& cell : split(mouse, ';')) {
      std::vector<int> numbers;
      for (const std::string& piece : split(cell, ',')) numbers.push_back(toInt(piece));
      cells.push_back(std::move(numbers));
    }
    SnakePos_.push_back(std::move(cells));
  }

  SnakeNum_ = toInt(settingOf(level, "number"));

  int32_t square = toInt(settingOf(level, "fsize"));
  // A nonzero fsize sets both dimensions and the separate ones are not read. Zero counts as
  // absent.
  if (square != 0) {
    FieldSizeX_ = FieldSizeY_ = square;
  } else {
    FieldSizeX_ = toInt(settingOf(level, "fsizeX"));
    FieldSizeY_ = toInt(settingOf(level, "fsizeY"));
  }

  recordXML = level.child("record");
}

int32_t Slevel::getSnakeItemsLength() const {
  // For a missing pos the result is 1, not 0, because the constructor stores one cell even then.
  return SnakePos_.empty() ? 0 : static_cast<int32_t>(SnakePos_[0].size());
}

std::vector<BoardRules::RecordStep> Slevel::recordSteps() const {
  std::vector<BoardRules::RecordStep> out;
  for (const rt::XmlNode& step : recordXML.children("moveTo"))
    out.push_back({toInt(step.attributeOr("snakeId", "")), toInt(step.attributeOr("toX", "")),
                   toInt(step.attributeOr("toY", ""))});
  return out;
}
