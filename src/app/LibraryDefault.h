#pragma once
// The default layout class: one complete set of layout tables, one field per
// layout slot of UI and named like it. The language classes (UI_DE, UI_EN,
// UI_FR, UI_RU) start from these tables and change a few rows so that their
// captions fit; Spanish, Ukrainian and any language whose entry names no
// class are laid out by this one.
//
// Constructing builds every table now: texts come from the string table as
// it stands, and the wide-screen margin (GL::getLeftFreeSpace) is read now.
// Each construction makes fresh tables; UI::ReInit hands them to the slots.
//
//   LibraryDefault tables;                    // in the language just merged
//   UI::OWMenu = tables.OWMenu;               // what ReInit does for every slot
//
// Windows address cells by row number and cell name, so the order of rows
// and each row's factory are a contract with them (rows are numbered from 0):
//   OWSelectPack, OWSelectLevel  row 2 TextAlignRow::text   the star counter
//   OWResults                    row 0 TextAlignRow::text   moves label
//                                row 1 TextAlignRow::text   moves
//                                row 2 HeaderRow::text      result title
//                                row 3 HeaderRow::text      record text
//   OWInGameMenuParam            row 0 HeaderRow::text      level title
//   OWBuySolution                row 0 HeaderRow::text      solution count text
#include <string>
#include <vector>

#include "engine/core/LayoutRow.h"
#include "runtime/core/Value.h"

class LibraryDefault {
 public:
  LibraryDefault();
  virtual ~LibraryDefault() = default;

  // The tables, named like the slots of UI, in the registry's order.
  rt::Value OWSelectPack;
  rt::Value OWSelectLevel;
  rt::Value OWExitConfirm;
  rt::Value OWAchivmentConfirm;
  rt::Value OWLanguageParam;
  rt::Value OWBuySolution;
  rt::Value OWCredits;
  rt::Value OWResetProgress;
  rt::Value OWResetProgressConfirm;
  rt::Value OWComics;
  rt::Value OWEndGame;
  rt::Value OWInGameMenuParam;
  rt::Value OWResults;
  rt::Value OWMenu;
  rt::Value OWCommingSoon;
  rt::Value OWOptions;
  rt::Value OWGameParam;
  rt::Value OWCloseApp;
  rt::Value OWBanner;

  // The maker's web address; the registry copies it and nothing reads it.
  std::string strSite = "GNAWBRIGHT.EXAMPLE";

  // Shared by every instance of every layout class, made once.
  // The close countdown's two-digit counter (an OCounterMake row).
  static const rt::Value& OWCloseAppCounte();
  // One digit of it (an OTabMake row): face 0 blank, face d + 1 the digit d.
  static const rt::Value& OWCloseAppCounterElement();
  // The digits' cross-fade: old face from its alpha to 0, new face in, 4 steps.
  static const rt::Value& OWGameCounterAnimator();

  // The set as a record {slot name: table, ..., strSite: text}, the form in
  // which the registry takes a layout class.
  rt::Value Tables() const;
  // Sets the captions of each group of text buttons (a menu's column, the
  // results' column, a dialog's button) in one size: the largest, up to the
  // rows' own, at which every caption of the group fits its button clear of
  // the rounded ends and of the outline. The registry calls it on every set
  // it takes, once the language's class has changed its rows.
  void ShareCaptionSizes();

  // Each table with the slot name it fills.
  std::vector<std::pair<std::string, rt::Value>> NamedTables() const;

 protected:
  // What the language classes change.
  // The width (and, when given, the left edge) of image-button rows first..last.
  static void SetButtons(const rt::Value& table, size_t first, size_t last, double width);
  static void SetButtons(const rt::Value& table, size_t first, size_t last, double width, double x);
  // The rows of a table put in a new order: order[k] is the old number of new row k.
  static void Reorder(const rt::Value& table, const std::vector<size_t>& order);
  // One cell, named by its row type, of row `row`: SetCell(OWSelectLevel, 2, &GL::TextAlignRow::y, 34).
  template <class R, class T>
  static void SetCell(const rt::Value& table, size_t row, T R::*cell, rt::Value value) {
    LayoutRow::Set(RowAt(table, row), cell, std::move(value));
  }

 private:
  // The row `row` of a table; out_of_range when the table has none.
  static const rt::Array& RowAt(const rt::Value& table, size_t row);
};
