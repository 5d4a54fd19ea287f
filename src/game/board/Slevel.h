#pragma once
// Slevel: one `level` element of a pack file, read into a record.
//
// The parser is lenient by design: it rejects nothing, every missing or empty
// setting takes its documented default, and numbers that do not read as
// numbers become 0. Whether the level can be played at all is decided by
// LevelCheck, which every board must ask before it builds anything.
//
// Settings are empty child elements whose `value` attribute holds the data
// (`<type value="sq"/>`); the first child of a name counts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/BoardRules.h"
#include "runtime/io/Xml.h"

class Slevel {
 public:
  static constexpr const char* TYPE_SQUARE = "sq";
  static constexpr const char* TYPE_HEX = "hex";

  using CellList = std::vector<std::array<int, 2>>;  // (row, column) pairs
  using GateList = std::vector<std::array<int, 3>>;  // (id, row, column)
  // Mice, each a list of cells head first, each cell the list of numbers
  // written for it (a board reads the first two as row and column).
  using MouseList = std::vector<std::vector<std::vector<int>>>;

  explicit Slevel(const rt::XmlNode& level);

  const std::string& LevelType() const { return LevelType_; }
  int32_t FieldSizeX() const { return FieldSizeX_; }  // columns
  int32_t FieldSizeY() const { return FieldSizeY_; }  // rows
  int32_t SnakeNum() const { return SnakeNum_; }
  const MouseList& SnakePos() const { return SnakePos_; }
  const std::vector<uint32_t>& SnakeCol() const { return SnakeCol_; }
  const std::vector<int>& ExitPos() const { return ExitPos_; }  // row, column (may be short)
  const CellList& StonePos() const { return StonePos_; }
  const CellList& LittleStonePos() const { return LittleStonePos_; }
  const CellList& StrawBerryPos() const { return StrawBerryPos_; }
  const GateList& GatePos() const { return GatePos_; }

  // Cells of the first group of `pos` as written (mouse 0 before any cheese).
  int32_t getSnakeItemsLength() const;

  // The `moveTo` children of `recordXML` in order; empty without a record.
  std::vector<BoardRules::RecordStep> recordSteps() const;

  // Plain fields; nothing writes them after construction.
  rt::XmlNode recordXML;            // first `record` child, or an invalid node
  rt::XmlNode lvlXml;               // the level element itself
  std::vector<int32_t> indexImage;  // food list
  bool help = false;
  int32_t helpIndex = 0;

  // The number rule of level files: blanks around allowed, a fraction cut
  // towards 0, "0x" hexadecimal accepted, anything else (or empty) is 0.
  static int32_t toInt(std::string_view text);
  static uint32_t toUint(std::string_view text);

 private:
  std::string LevelType_;
  int32_t FieldSizeX_ = 0;
  int32_t FieldSizeY_ = 0;
  int32_t SnakeNum_ = 0;
  MouseList SnakePos_;
  std::vector<uint32_t> SnakeCol_;
  std::vector<int> ExitPos_;
  CellList StonePos_;
  CellList LittleStonePos_;
  CellList StrawBerryPos_;
  GateList GatePos_;
};
