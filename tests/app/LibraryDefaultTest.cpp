/*
 * Checks the layout tables of the five layout classes twice: first as plain data, then by building
 * real windows from them. The data tests look at the shape of rows, the text cells, the shared
 * caption sizes and which arrays two sets have in common. The build tests pass each table to a
 * DeclaredWindow, which binds the fields that WindowFields lists for that slot, and then ask
 * whether the build filled them. Texts come from the SStrings table, which all tests share and
 * which a layout class reads while it is made, so AddTexts has to run before a class whose texts
 * matter is constructed.
 */
#include "app/LibraryDefault.h"
#include "gnaw/SourcePaths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../engine/EngineFixture.h"
#include "LayoutTablesFixture.h"
#include "app/LayoutClasses.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextLayout.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/OAlert.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/interface/elements/SButtonBitmap.h"
#include "engine/interface/elements/SCheckBoxBitmap.h"
#include "engine/utils/SStrings.h"
#include "runtime/io/Xml.h"

using namespace layouts;

namespace {

// Loads one language's text file from the source tree into the shared string table. Keys that are
// already there take the new text, so the language added last is the one in force, while tables
// made earlier keep the strings they took.
void AddTexts(const std::string& lang) {
  std::ifstream in(std::filesystem::path(GNAW_SOURCE_DIR) / "content/localized" / lang / "text.xml");
  std::stringstream text;
  text << in.rdbuf();
  SStrings::AddStrings(rt::XmlDocument::parse(text.str()).root());
}

// The returned row is a handle on the table's own row, not a copy: LayoutRow::Set through it
// changes the table. A row number past the end throws from at().
const rt::Array& RowOf(const rt::Value& table, size_t row) { return table.array()->items.at(row).array(); }

// Where a layout row is well formed: a factory first and the receiving-field
// triple last; nested window rows (the counter's wheels, a wheel's faces) likewise.
void ExpectWellFormedRows(const rt::Value& table, const std::string& where) {
  // The ASSERT checks leave only this helper, so a malformed table ends its own check and the
  // caller's loop goes on with the next one. Cells are not searched for nested tables; those have
  // to be passed in separately.
  ASSERT_TRUE(table.isArray()) << where;
  ASSERT_GT(table.array()->size(), 0u) << where;
  for (size_t r = 0; r < table.array()->size(); ++r) {
    SCOPED_TRACE(where + " row " + std::to_string(r));
    const rt::Value& row = table.array()->items[r];
    ASSERT_TRUE(row.isArray());
    const auto& cells = row.array()->items;
    // The factory and the closing triple take four cells, and the indexes below count back from
    // the end. In a row of exactly four, the field name is cell 1, the integer cell 2 and the flag
    // cell 3; a shorter row would run into the factory or wrap below zero.
    ASSERT_GE(cells.size(), 4u);
    EXPECT_TRUE(cells[0].isFunction());
    // Null marks a row whose object no window field receives; a name, where there is one, must not
    // be empty.
    const rt::Value& field = cells[cells.size() - 3];
    EXPECT_TRUE(field.isNull() || (field.isString() && !field.toString().empty()));
    EXPECT_TRUE(cells[cells.size() - 2].isInt());
    EXPECT_TRUE(cells[cells.size() - 1].isBool());
  }
}

TEST(LibraryDefault, EveryTableOfEveryClassIsMadeOfWellFormedRows) {
  for (const LayoutClass& c : AllClasses()) {
    auto set = c.make();
    const auto tables = set->NamedTables();
    // The loops here visit only what NamedTables returns, so without this count a slot dropped
    // from that list would go unnoticed.
    ASSERT_EQ(tables.size(), 19u);
    for (const auto& [slot, table] : tables) ExpectWellFormedRows(table, c.name + " " + slot);
  }
  // The countdown's nested rows: the counter's two wheels and a wheel's eleven faces.
  const rt::Array& counter = LibraryDefault::OWCloseAppCounte().array();
  // These tables sit inside cells, where the loop above does not reach: cell 0 is the factory and
  // cell 1 holds the nested rows.
  EXPECT_TRUE(counter->get(0) == OInterface::OCounterMakeF());
  ExpectWellFormedRows(counter->get(1), "counter");
  const rt::Array& digit = LibraryDefault::OWCloseAppCounterElement().array();
  EXPECT_TRUE(digit->get(0) == OInterface::OTabMakeF());
  ExpectWellFormedRows(digit->get(1), "digit");
}

TEST(LibraryDefault, TheSetTheRegistryTakesNamesEverySlotAndTheSite) {
  LibraryDefault set;
  const rt::Value tables = set.Tables();
  ASSERT_TRUE(tables.isRecord());
  // The check runs one way: each named table must be in the record under its slot, but an extra
  // entry in the record would not fail it.
  for (const auto& [slot, table] : set.NamedTables()) EXPECT_TRUE(tables.record()->get(slot) == table) << slot;
  EXPECT_EQ(tables.record()->get("strSite").toString(), set.strSite);
}

TEST(LibraryDefault, EveryClassIsKnownToTheRegistryByNameAndMakesFreshTables) {
  for (const LayoutClass& c : AllClasses()) {
    SCOPED_TRACE(c.name);
    const rt::Value made = LayoutClasses::Create(c.name);
    ASSERT_TRUE(made.isRecord());
    // The registry takes the class's tables with its caption groups set in one size.
    auto direct = c.make();
    // Without this step the caption sizes could differ from the registry's and the comparison
    // below would fail for that reason alone.
    direct->ShareCaptionSizes();
    for (const auto& [slot, table] : direct->NamedTables()) {
      const rt::Value fromRegistry = made.record()->get(slot);
      EXPECT_TRUE(SameCell(fromRegistry, table)) << slot;
      // The contents match but the array handles must differ, so that a window writing into its
      // table does not change another set's.
      EXPECT_NE(fromRegistry.array(), table.array()) << slot;
    }
  }
}

// The cells that windows write before they build: the factory of the row
// decides which element is its text.
struct WrittenCell {
  const char* slot;
  size_t row, element;
  // Kept as a function, not as its value, and called only when a row is compared with it.
  const rt::Value& (*factory)();
};

TEST(LibraryDefault, CellsTheWindowsWriteAreTextCellsOfTheirRowsInEveryClass) {
  const std::vector<WrittenCell> cells = {
      {"OWSelectPack", 2, LayoutRow::IndexOf(&GL::TextAlignRow::text), GL::TextAlignF},
      {"OWSelectLevel", 2, LayoutRow::IndexOf(&GL::TextAlignRow::text), GL::TextAlignF},
      {"OWResults", 0, LayoutRow::IndexOf(&GL::TextAlignRow::text), GL::TextAlignF},
      {"OWResults", 1, LayoutRow::IndexOf(&GL::TextAlignRow::text), GL::TextAlignF},
      {"OWResults", 2, LayoutRow::IndexOf(&GL::HeaderRow::text), GL::HeaderF},
      {"OWResults", 3, LayoutRow::IndexOf(&GL::HeaderRow::text), GL::HeaderF},
      {"OWInGameMenuParam", 0, LayoutRow::IndexOf(&GL::HeaderRow::text), GL::HeaderF},
      {"OWBuySolution", 0, LayoutRow::IndexOf(&GL::HeaderRow::text), GL::HeaderF},
  };
  // The text sits at a different index in each kind of row, 5 for TextAlign and 4 for Header, so
  // an index taken from the wrong row type would write over another cell.
  EXPECT_EQ(LayoutRow::IndexOf(&GL::TextAlignRow::text), 5u);
  EXPECT_EQ(LayoutRow::IndexOf(&GL::HeaderRow::text), 4u);
  for (const LayoutClass& c : AllClasses()) {
    auto set = c.make();
    const rt::Value tables = set->Tables();
    for (const WrittenCell& w : cells) {
      SCOPED_TRACE(c.name + " " + w.slot + " " + std::to_string(w.row));
      const rt::Array& row = RowOf(tables.record()->get(w.slot), w.row);
      // The factory is checked first because the element index has a meaning only for rows of that
      // factory.
      EXPECT_TRUE(row->get(0) == w.factory());
      EXPECT_TRUE(row->get(w.element).isString());
    }
    // Every image button's caption cell holds its text, the empty text for a picture button.
    for (const auto& [slot, table] : set->NamedTables()) {
      for (const rt::Value& row : table.array()->items) {
        if (row.array()->get(0) == GL::MakeImageButtonShiftF()) {
          EXPECT_TRUE(LayoutRow::Get(row.array(), &GL::MakeImageButtonShiftRow::caption).isString())
              << c.name << " " << slot;
        }
      }
    }
  }
}

TEST(LibraryDefault, TextsAreTakenFromTheStringTableWhenTheClassIsMade) {
  AddTexts("de");
  LibraryDefault german;
  AddTexts("en");
  LibraryDefault english;
  EXPECT_EQ(LayoutRow::Get(RowOf(german.OWMenu, 1), &GL::MakeImageButtonShiftRow::caption).toString(), "Spielen");
  EXPECT_EQ(LayoutRow::Get(RowOf(english.OWMenu, 1), &GL::MakeImageButtonShiftRow::caption).toString(),
            SStrings::getString("strPlay"));
  // Shows that the second AddTexts really replaced the German word; otherwise the comparison above
  // could pass with German on both sides.
  EXPECT_NE(SStrings::getString("strPlay"), "Spielen");
}

// A column of text buttons takes one caption size: the one at which its
// longest caption fits; a caption that fits at its row's size keeps it.
TEST(LibraryDefault, TheCaptionsOfAGroupShareTheSizeTheLongestFitsAt) {
  AddTexts("de");
  UI_DE german;
  german.ShareCaptionSizes();
  // Row 1 gives the size that rows 2 to 4 must repeat. The bounds show that it was reduced from
  // 35, yet not below 20.
  const double size =
      LayoutRow::Get(RowOf(german.OWInGameMenuParam, 1), &GL::MakeImageButtonShiftRow::captionSize).toNumber();
  EXPECT_LT(size, 35.0);  // "Überspringen" in a 313-unit button
  EXPECT_GT(size, 20.0);
  for (size_t row = 2; row <= 4; ++row)
    EXPECT_EQ(
        LayoutRow::Get(RowOf(german.OWInGameMenuParam, row), &GL::MakeImageButtonShiftRow::captionSize).toNumber(),
        size)
        << row;
  // The width is measured with the font, weight, capitals and size-dependent letter spacing set
  // here. If the buttons came to paint their captions in another style, this has to follow, or the
  // measured width says nothing about the fit.
  rt::TextStyle style;
  style.font = rt::Fonts::displayFamily;
  style.bold = true;
  style.size = size;
  style.letterSpacing = GL::LetterSpacing(size);
  const double width = rt::TextLayout(GL::UpperCase(SStrings::getString("strSkipLevel")), style).box().width;
  // The room for the caption is 313 - 2 * 0.36 * 69 = 263.32 units. The lower bound, 0.9 * 263.32
  // = about 237, makes sure that the size was not cut further than the longest caption needs.
  EXPECT_LE(width, 313 - 2 * 0.36 * 69);
  EXPECT_GT(width, 0.9 * (313 - 2 * 0.36 * 69));
  // The solution dialog's one button: its caption fits at its own size.
  EXPECT_EQ(LayoutRow::Get(RowOf(german.OWBuySolution, 1), &GL::MakeImageButtonShiftRow::captionSize).toNumber(), 30);
}

TEST(LibraryDefault, EachInstanceHasItsOwnTablesAndSharesTheCountdownDescription) {
  LibraryDefault first, second;
  LayoutRow::Set(RowOf(first.OWResults, 1), &GL::TextAlignRow::text, "12");
  EXPECT_EQ(LayoutRow::Get(RowOf(second.OWResults, 1), &GL::TextAlignRow::text).toString(), "");
  // Cell 1 of this row holds the countdown's nested description, which comes from a static
  // function and not from the instance, so unlike the results row above it is common to the sets.
  EXPECT_TRUE(RowOf(first.OWCloseApp, 1)->get(1) == RowOf(second.OWCloseApp, 1)->get(1));
  EXPECT_TRUE(RowOf(UI_RU().OWCloseApp, 1)->get(1) == LibraryDefault::OWCloseAppCounte());
}

// What each window declares: the receiving fields of its table by kind.
enum class Kind { Button, ImageButton, CheckBox, Bitmap, ListBox, Interface, Counter };

// The name must equal the receiving field named in the layout row; the kind selects the map, and
// so the pointer type, that the object is bound to.
struct Field {
  const char* name;
  Kind kind;
};

// Keyed by slot name. The build test looks slots up with at(), so a new table without an entry
// here makes it throw. The 18 entries and OWCommingSoon, which that test builds as an alert, make
// up the 19 slots.
const std::map<std::string, std::vector<Field>>& WindowFields() {
  const Kind I = Kind::ImageButton;
  static const std::map<std::string, std::vector<Field>> fields = {
      {"OWMenu",
       {{"iPlay", I},
        {"iOptions", I},
        {"iMoreGames", I},
        {"iSendTwitter", I},
        {"iSendFaceBook", I},
        {"iGoogleGame", I}}},
      {"OWOptions",
       {{"iSound", Kind::CheckBox},
        {"iMusic", Kind::CheckBox},
        {"iBack", I},
        {"iProfile", I},
        {"iLanguage", I},
        {"iCredits", I}}},
      {"OWLanguageParam", {{"iListBox", Kind::ListBox}, {"iYes", I}, {"iNo", I}}},
      {"OWCredits", {{"iCreditsText", Kind::Interface}, {"iYes", I}}},
      {"OWComics", {{"iYes", Kind::Button}}},
      {"OWExitConfirm", {{"iYes", I}, {"iNo", I}}},
      {"OWResetProgress", {{"iYes", I}, {"iNo", I}}},
      {"OWAchivmentConfirm", {{"iYes", I}}},
      {"OWResetProgressConfirm", {{"iChoiceBtn1", I}, {"iChoiceBtn2", I}, {"iChoiceBtn3", I}, {"iYes", I}, {"iNo", I}}},
      {"OWCloseApp", {{"iCount", Kind::Counter}}},
      {"OWBanner", {{"iClose", Kind::Button}}},
      {"OWSelectPack", {{"iBack", I}}},
      {"OWSelectLevel", {{"iBack", I}}},
      {"OWGameParam",
       {{"iSolutionHeader", Kind::Bitmap},
        {"iLevelHeader", Kind::Bitmap},
        {"iMovesHeader", Kind::Bitmap},
        {"iLoading", Kind::Bitmap}}},
      {"OWInGameMenuParam", {{"iResume", I}, {"iLevels", I}, {"iSkipLevel", I}, {"iMenu", I}, {"iSolution", I}}},
      {"OWBuySolution", {{"iSolutionText", Kind::Bitmap}, {"iUseSolution", I}, {"iNo", I}}},
      {"OWResults",
       {{"iRecord", Kind::Bitmap},
        {"iNextLevel", I},
        {"iReplay", I},
        {"iLevels", I},
        {"iGoogleGame", I},
        {"iSendTwitter", I},
        {"iSendFaceBook", I}}},
      {"OWEndGame", {{"iNewLevels", Kind::Bitmap}, {"iGoogleGame", I}, {"iSendTwitter", I}, {"iSendFaceBook", I}}},
  };
  return fields;
}

// A window that declares the given fields with their kinds, as the screens will.
class DeclaredWindow : public OWindow {
 public:
  // fields_ is filled only after OWindow's constructor has returned, and BindFields reads it, so
  // the binding has to happen after construction, not from the base constructor.
  DeclaredWindow(rt::Value rows, std::vector<Field> fields) : OWindow(std::move(rows)), fields_(std::move(fields)) {}

  // Each map holds one pointer type and is keyed by field name. A std::map leaves its elements in
  // place when more are inserted, so a pointer bound earlier stays valid while the remaining
  // fields are added.
  std::map<std::string, std::shared_ptr<OButton>> buttons;
  std::map<std::string, std::shared_ptr<SButtonBitmap>> imageButtons;
  std::map<std::string, std::shared_ptr<SCheckBoxBitmap>> checkBoxes;
  std::map<std::string, std::shared_ptr<OBitmap>> bitmaps;
  std::map<std::string, std::shared_ptr<OListBox>> listBoxes;
  std::map<std::string, std::shared_ptr<OIObject>> objects;
  std::map<std::string, std::shared_ptr<OCounter>> counters;

  // Looks in the map of the field's kind. A field that no row filled comes back null, and so does
  // an unknown name, for which operator[] inserts an empty entry.
  std::shared_ptr<rt::DisplayObject> Get(const Field& f) {
    switch (f.kind) {
      case Kind::Button: return buttons[f.name];
      case Kind::ImageButton: return imageButtons[f.name];
      case Kind::CheckBox: return checkBoxes[f.name];
      case Kind::Bitmap: return bitmaps[f.name];
      case Kind::ListBox: return listBoxes[f.name];
      case Kind::Interface: return objects[f.name];
      case Kind::Counter: return counters[f.name];
    }
    return nullptr;
  }

 protected:
  void BindFields(OFieldTable& t) override {
    // The base class binds first, so that the window's own fields are kept beside the declared
    // ones.
    OWindow::BindFields(t);
    for (const Field& f : fields_) {
      switch (f.kind) {
        case Kind::Button: t.bind(f.name, buttons[f.name]); break;
        case Kind::ImageButton: t.bind(f.name, imageButtons[f.name]); break;
        case Kind::CheckBox: t.bind(f.name, checkBoxes[f.name]); break;
        case Kind::Bitmap: t.bind(f.name, bitmaps[f.name]); break;
        case Kind::ListBox: t.bind(f.name, listBoxes[f.name]); break;
        case Kind::Interface: t.bind(f.name, objects[f.name]); break;
        case Kind::Counter: t.bind(f.name, counters[f.name]); break;
      }
    }
  }

 private:
  std::vector<Field> fields_;
};

class LayoutBuild : public EngineFixture {
 protected:
  LayoutBuild() : EngineFixture(1280, 720) {
    GL::Register();
    AddTexts("en");
  }
  // As a member it is set after the EngineFixture base and before the constructor body, so GL
  // already has the 1280 x 720 stage when GL::Register runs. Its destructor puts the old size back
  // before the base is torn down.
  StageSize margin{1280, 720};
};

TEST_F(LayoutBuild, EveryTableOfEveryClassBuildsIntoTheFieldsItsWindowDeclares) {
  for (const LayoutClass& c : AllClasses()) {
    auto set = c.make();
    for (const auto& [slot, table] : set->NamedTables()) {
      SCOPED_TRACE(c.name + " " + slot);
      if (slot == "OWCommingSoon") {
        // The one table whose window exists already: the engine's alert.
        auto alert = OIObject::Create<OAlert>(table, nullptr);
        // One child for each row: a row that built nothing, or added more than one object, would
        // change the count.
        EXPECT_EQ(alert->numChildren(), static_cast<int>(table.array()->size()));
        alert->Free();
        continue;
      }
      const auto& fields = WindowFields().at(slot);
      // Declared outside the macro, because ASSERT_NO_THROW runs its statement in a scope of its
      // own and the window is needed afterwards.
      std::shared_ptr<DeclaredWindow> window;
      ASSERT_NO_THROW(window = OIObject::Create<DeclaredWindow>(table, fields));
      EXPECT_EQ(window->numChildren(), static_cast<int>(table.array()->size()));
      // Catches a name or kind that the layout rows do not supply, since its pointer is then still
      // null.
      for (const Field& f : fields) EXPECT_TRUE(window->Get(f)) << f.name;
      window->Free();
    }
  }
}

TEST_F(LayoutBuild, WrittenCellsShowAndHeadersKeepTheirTextInCapitals) {
  LibraryDefault set;
  // The text has to be written before Create, which reads the row while it builds the window.
  LayoutRow::Set(RowOf(set.OWInGameMenuParam, 0), &GL::HeaderRow::text, "Level 1-1");
  auto menu = OIObject::Create<DeclaredWindow>(set.OWInGameMenuParam, WindowFields().at("OWInGameMenuParam"));
  // Building the header stores the capitals back in the table's own row, so "Level 1-1" reads
  // "LEVEL 1-1" from then on, also for a later window made from this set.
  EXPECT_EQ(LayoutRow::Get(RowOf(set.OWInGameMenuParam, 0), &GL::HeaderRow::text).toString(), "LEVEL 1-1");
  // A caption is painted from a row of its own: the table keeps the text file's case.
  EXPECT_EQ(LayoutRow::Get(RowOf(set.OWInGameMenuParam, 1), &GL::MakeImageButtonShiftRow::caption).toString(),
            SStrings::getString("strResume"));

  // The record text starts hidden; the results window shows it after a record.
  auto results = OIObject::Create<DeclaredWindow>(set.OWResults, WindowFields().at("OWResults"));
  EXPECT_FALSE(results->bitmaps["iRecord"]->visible());
  EXPECT_TRUE(results->imageButtons["iNextLevel"]->visible());
}

TEST_F(LayoutBuild, TheSkipButtonLiesOverTheSkipTextAndTheCountdownIsCentred) {
  LibraryDefault set;
  auto comics = OIObject::Create<DeclaredWindow>(set.OWComics, WindowFields().at("OWComics"));
  // Children stand in row order and a later child is drawn over an earlier one, so index 1 puts
  // the button above the object of row 0.
  EXPECT_EQ(comics->getChildIndex(comics->buttons["iYes"].get()), 1);
  EXPECT_EQ(comics->buttons["iYes"]->prX(), 530);
  EXPECT_EQ(comics->buttons["iYes"]->prY(), 530);

  auto close = OIObject::Create<DeclaredWindow>(set.OWCloseApp, WindowFields().at("OWCloseApp"));
  OCounter& counter = *close->counters["iCount"];
  // prX is the left edge, so half the built width is added to reach the centre at 400. A change in
  // the width of the wheels therefore needs a matching change of the row's position.
  EXPECT_DOUBLE_EQ(counter.prX() + counter.iWidth / 2, 400);
  ASSERT_EQ(counter.iDigits.size(), 2u);
  EXPECT_EQ(counter.iDigits[0]->prElements(), 11);
  EXPECT_EQ(counter.iDigits[1]->prX(), 30);
}

}  // namespace
