#include "app/LibraryDefault.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/GL.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OA_AlphaFade.h"
#include "engine/utils/SStrings.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextLayout.h"

namespace {

constexpr const char* kYellow = "yellow";
// Texts that stand straight on the light walls or the wood, not on a panel
// or a button, need a darker edge to read.
constexpr const char* kYellowOnLight = "yellowOnLight";
// Texts straight on the pale walls, where no yellow reads: dark brown.
constexpr const char* kOnWall = GL::kBrownOnLight;

// A row of a window's table: the row, then its receiving field.
template <class R>
rt::Array Row(const R& row, const char* field, bool visible = true) {
  return GL::TableRow(row, field, visible);
}

std::string Text(const char* id) { return SStrings::getString(id); }

rt::Value Pictures(const char* out, const char* over, const char* down) {
  return rt::makeArray({GL::Picture(out), GL::Picture(over), GL::Picture(down)});
}

// A text-button skin triple from the four skins ButtonText1..4.
rt::Value Skins(int out, int over, int down) {
  auto skin = [](int k) { return GL::Picture("ButtonText" + std::to_string(k)); };
  return rt::makeArray({skin(out), skin(over), skin(down)});
}

rt::Array Header(GL::HeaderRow row, const char* field, bool visible = true) {
  row.factory = GL::HeaderF();
  return Row(row, field, visible);
}

rt::Array TextAlign(GL::TextAlignRow row) {
  row.factory = GL::TextAlignF();
  return Row(row, nullptr);
}

// A text button: a yellow caption on one of the text-button skins.
rt::Array TextButton(GL::MakeImageButtonShiftRow row, const char* field) {
  row.colour = kYellow;
  return Row(row, field);
}

// A picture button without a caption: one picture in all three states.
rt::Array PictureButton(const char* picture, GL::MakeImageButtonShiftRow row, const char* field) {
  row.caption = "";
  row.captionSize = 45;
  row.images = Pictures(picture, picture, picture);
  return TextButton(std::move(row), field);
}

rt::Array CheckBox(const char* unchecked, const char* checked, GL::MakeImageCheckBoxRow row, const char* field) {
  row.images = rt::makeArray({GL::Picture(unchecked), GL::Picture(checked)});
  return Row(row, field);
}

rt::Array InvisibleButton(GL::InvisibleButtonRow row, const char* field) {
  row.factory = GL::InvisibleButtonF();
  return Row(row, field);
}

rt::Value Table(std::vector<rt::Value> rows) { return rt::makeArray(std::move(rows)); }

// The yes and no buttons of the confirmation dialogs, side by side on one
// line: their pictures stand alike in their boxes.
constexpr double kYesX = 220, kNoX = 420, kYesY = 300;

// A dialog's text in lines of a measure well inside its panel (700 wide,
// centred on the design frame, with a gold frame 54 units deep), at `size`, the
// block centred on the height `middle` (the room between the panel's frame
// and its buttons).
constexpr double kDialogMeasure = 460;
rt::Array DialogText(const char* id, double size, double middle, double measure = kDialogMeasure) {
  rt::TextStyle style;
  style.font = rt::Fonts::displayFamily;
  style.bold = true;
  style.size = size;
  style.letterSpacing = GL::LetterSpacing(size);
  const std::string lines = rt::TextLayout::wrapped(GL::UpperCase(SStrings::getString(id)), style, measure);
  return Header(
      {.w = measure, .size = size, .colour = kYellow, .text = lines, .x = 400 - measure / 2, .y = middle - size / 2},
      nullptr);
}

rt::Value Confirmation(const char* question) {
  return Table({DialogText(question, 34, 186),
                PictureButton("YesBtn", {.w = 160, .h = 166, .x = kYesX, .y = kYesY}, "iYes"),
                PictureButton("NoBtn", {.w = 160, .h = 166, .x = kNoX, .y = kYesY}, "iNo")});
}

// The top line of the selection screens: "Total", the star counter and a
// star between them; the level selection stands 6 units lower. The counter's
// box ends at the screen's right edge where there is no side margin, so that
// a long count is set smaller rather than cut off; the line stands 40 units
// left of its first place to give the count room there. The star stands
// midway between the texts, its middle on their middle line, not below it
// over the bar's foot.
rt::Value Selection(double textY) {
  constexpr double shift = 40;
  const double counterWidth = std::min(250.0, 150.0 + shift + GL::getLeftFreeSpace());
  const double starY = textY + 15 - 52.5 / 2;
  // Midway between the label's end and the counter's start.
  const double starX = (560 + 650) / 2.0 - shift - 55.5 / 2;
  return Table({PictureButton("BackButton", {.w = 100, .h = 100, .x = 10, .y = 490}, "iBack"),
                TextAlign({.w = 250,
                           .h = 30,
                           .size = 50,
                           .colour = kYellowOnLight,
                           .text = Text("strTotal"),
                           .hAlign = 2,
                           .vAlign = 1,
                           .x = 310 - shift,
                           .y = textY}),
                TextAlign({.w = counterWidth,
                           .h = 30,
                           .size = 50,
                           .colour = kYellowOnLight,
                           .text = "",
                           .hAlign = 0,
                           .vAlign = 1,
                           .x = 650 - shift,
                           .y = textY}),
                PictureButton("Star", {.w = 55.5, .h = 52.5, .x = starX, .y = starY}, nullptr)});
}

// The share and service buttons along the bottom of the results and the end of the game.
rt::Array ShareButton(const char* picture, double x, const char* field) {
  return PictureButton(picture, {.w = 96, .h = 102, .x = x, .y = 490}, field);
}

}  // namespace

const rt::Value& LibraryDefault::OWGameCounterAnimator() {
  static const rt::Value record = OA_AlphaFade::Record({0}, {1}, -1, 0, 4);
  return record;
}

const rt::Value& LibraryDefault::OWCloseAppCounterElement() {
  static const rt::Value row = [] {
    rt::Array faces = rt::makeArray();
    for (const char* face : {" ", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
      faces->push(Header({.w = 30, .size = 50, .colour = kYellow, .text = face, .x = 0, .y = 0}, nullptr, false));
    return rt::Value(LayoutRow::Write(
        OInterface::OTabMakeRow{OInterface::OTabMakeF(), faces, 30, 50, OWGameCounterAnimator(), nullptr}));
  }();
  return row;
}

const rt::Value& LibraryDefault::OWCloseAppCounte() {
  static const rt::Value row = [] {
    auto digit = [](int k) {
      return rt::Value(LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{ODisplay::IDisplayObjectMakeF(),
                                                                        OWCloseAppCounterElement(), 30 * k, 0},
                                        {"iDigits", k, true}));
    };
    return rt::Value(
        LayoutRow::Write(OInterface::OCounterMakeRow{OInterface::OCounterMakeF(), rt::makeArray({digit(0), digit(1)}),
                                                     100, 50, nullptr}));
  }();
  return row;
}

LibraryDefault::LibraryDefault() {
  OWMenu = Table(
      {Header({.w = 800, .size = 75, .colour = kOnWall, .text = Text("strGameName"), .x = 0, .y = 25}, nullptr),
       // The column is wide enough that its shared caption size, set by the
       // longest caption beside the More games icon, reads in every language.
       TextButton({.w = 320,
                   .h = 69,
                   .caption = Text("strPlay"),
                   .captionSize = 35,
                   .images = Skins(1, 2, 3),
                   .x = 240,
                   .y = 200},
                  "iPlay"),
       TextButton({.w = 320,
                   .h = 69,
                   .caption = Text("strOptions"),
                   .captionSize = 35,
                   .images = Skins(2, 3, 4),
                   .x = 240,
                   .y = 280},
                  "iOptions"),
       TextButton({.w = 320,
                   .h = 69,
                   .caption = Text("strMoreGames"),
                   .captionSize = 35,
                   .images = Pictures("ButtonMoreGames", "ButtonMoreGames", "ButtonMoreGames"),
                   .x = 240,
                   .y = 360,
                   .dx = 13,
                   .dy = 0},
                  "iMoreGames"),
       PictureButton("ButtonTwitter", {.w = 86.4, .h = 91.8, .x = 10, .y = 498}, "iSendTwitter"),
       PictureButton("ButtonFacebook", {.w = 86.4, .h = 91.8, .x = 703.6, .y = 498}, "iSendFaceBook"),
       PictureButton("lib_btn_leaderborad_google", {.w = 86.4, .h = 91.8, .x = 356.8, .y = 498}, "iGoogleGame")});

  OWOptions = Table({CheckBox("SoundOn", "SoundOff", {.w = 153, .h = 153, .x = 40, .y = 180}, "iSound"),
                     CheckBox("MusicOn", "MusicOff", {.w = 153, .h = 153, .x = 207, .y = 180}, "iMusic"),
                     PictureButton("BackButton", {.w = 100, .h = 100, .x = 10, .y = 490}, "iBack"),
                     TextButton({.w = 375,
                                 .h = 69,
                                 .caption = Text("strGameProgress"),
                                 .captionSize = 45,
                                 .images = Skins(1, 1, 2),
                                 .x = 400,
                                 .y = 180},
                                "iProfile"),
                     TextButton({.w = 375,
                                 .h = 69,
                                 .caption = Text("strLanguage"),
                                 .captionSize = 45,
                                 .images = Skins(2, 2, 3),
                                 .x = 400,
                                 .y = 260},
                                "iLanguage"),
                     TextButton({.w = 375,
                                 .h = 69,
                                 .caption = Text("strCredits"),
                                 .captionSize = 45,
                                 .images = Skins(3, 3, 4),
                                 .x = 400,
                                 .y = 340},
                                "iCredits")});

  // The list and the buttons below it stand inside the panel's frame.
  OWLanguageParam = Table({Row(GL::ListBoxTextRow{.itemW = 320,
                                                  .itemH = 75,
                                                  .frameColour = kYellow,
                                                  .textColour = kYellow,
                                                  .visibleItems = 4,
                                                  .texts = nullptr,
                                                  .x = 215,
                                                  .y = 50},
                               "iListBox"),
                           PictureButton("YesBtn", {.w = 160, .h = 166, .x = 230, .y = 390}, "iYes"),
                           PictureButton("NoBtn", {.w = 160, .h = 166, .x = 410, .y = 390}, "iNo")});

  OWCredits = Table({Row(GL::ColorHeaderLeadingRow{.w = 800,
                                                   .size = 25,
                                                   .colours = rt::makeArray({kYellow}),
                                                   .text = Text("strCreditsText"),
                                                   .animators = nullptr,
                                                   .x = 0,
                                                   .y = 235},
                         "iCreditsText"),
                     PictureButton("YesBtn", {.w = 160, .h = 166, .x = 320, .y = 390}, "iYes")});

  // The invisible button lies over the Skip text and takes its taps.
  // Inside the bottom-right corner of the design frame, clear of the edges,
  // so that it shows whole on every screen shape.
  OWComics = Table({TextAlign({.w = 250,
                               .h = 62,
                               .size = 40,
                               .colour = kOnWall,
                               .text = Text("strSkip"),
                               .hAlign = 2,
                               .vAlign = 0,
                               .x = 530,
                               .y = 530}),
                    InvisibleButton({.w = 250, .h = 62, .x = 530, .y = 530}, "iYes")});

  OWExitConfirm = Confirmation("strExitApplicationConfirm");
  OWResetProgress = Confirmation("strGameProgressWarning");

  OWAchivmentConfirm = Table({DialogText("strAchivmentConfirm", 34, 186),
                              PictureButton("YesBtn", {.w = 160, .h = 166, .x = 320, .y = kYesY}, "iYes")});

  // Row 0 names the choice buttons as the left, middle and right one.
  OWResetProgressConfirm = Table({DialogText("strResetProgressConfirm", 24, 145, 500),
                                  PictureButton("ChoiceBtn1", {.w = 91, .h = 91, .x = 210, .y = 230}, "iChoiceBtn1"),
                                  PictureButton("ChoiceBtn2", {.w = 91, .h = 91, .x = 360, .y = 230}, "iChoiceBtn2"),
                                  PictureButton("ChoiceBtn3", {.w = 91, .h = 91, .x = 510, .y = 230}, "iChoiceBtn3"),
                                  PictureButton("YesBtn", {.w = 160, .h = 166, .x = kYesX, .y = 350}, "iYes"),
                                  PictureButton("NoBtn", {.w = 160, .h = 166, .x = kNoX, .y = 350}, "iNo")});

  // The 100-wide counter at x 350 is centred on the middle line x 400.
  OWCloseApp = Table(
      {DialogText("strCloseApp", 30, 215),
       LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{ODisplay::IDisplayObjectMakeF(), OWCloseAppCounte(), 350, 320},
                        {"iCount"})});

  OWBanner = Table({InvisibleButton({.w = 90, .h = 90, .x = 710, .y = 0}, "iClose")});

  OWCommingSoon = Table(
      {Row(GL::BigFrameRow{.w = 530, .h = 290, .ring = "yellow1", .fill = kYellow, .x = 135, .y = 155}, nullptr),
       Header({.w = 530, .size = 50, .colour = "red", .text = Text("strCommingSoon"), .x = 135, .y = 185}, nullptr),
       Header({.w = 530, .size = 30, .colour = "magenta", .text = Text("strCommingSoonI"), .x = 135, .y = 265},
              nullptr),
       Row(GL::MakeTextButtonRow{.w = 150,
                                 .h = 60,
                                 .colour = "aqua1",
                                 .spare = 0,
                                 .size = 30,
                                 .text = Text("strClose"),
                                 .x = 325,
                                 .y = 365},
           nullptr)});

  OWSelectPack = Selection(34);
  OWSelectLevel = Selection(40);

  // Placed on the labels of the panel picture.
  OWGameParam = Table(
      {Header({.w = 104, .size = 24, .colour = kYellow, .text = Text("strSolution"), .x = 524, .y = 159},
              "iSolutionHeader"),
       // The labels take the width of their boxes on the panel, so that a
       // long word is set no smaller than it must.
       Header({.w = 110, .size = 25, .colour = kYellow, .text = Text("strLevel"), .x = 520, .y = 52}, "iLevelHeader"),
       Header({.w = 120, .size = 19, .colour = kYellow, .text = Text("strMoves"), .x = 535, .y = 289}, "iMovesHeader"),
       Header({.w = 500, .size = 50, .colour = kYellow, .text = Text("strLoading"), .x = 0, .y = 265}, "iLoading")});

  OWInGameMenuParam = Table({Header({.w = 420, .size = 40, .colour = "blue", .text = "", .x = 40, .y = 96}, nullptr),
                             TextButton({.w = 355,
                                         .h = 69,
                                         .caption = Text("strResume"),
                                         .captionSize = 45,
                                         .images = Skins(1, 1, 2),
                                         .x = 10,
                                         .y = 160},
                                        "iResume"),
                             TextButton({.w = 355,
                                         .h = 69,
                                         .caption = Text("strLevels"),
                                         .captionSize = 45,
                                         .images = Skins(2, 2, 3),
                                         .x = 10,
                                         .y = 240},
                                        "iLevels"),
                             TextButton({.w = 355,
                                         .h = 69,
                                         .caption = Text("strSkipLevel"),
                                         .captionSize = 45,
                                         .images = Skins(3, 3, 4),
                                         .x = 10,
                                         .y = 320},
                                        "iSkipLevel"),
                             TextButton({.w = 355,
                                         .h = 69,
                                         .caption = Text("strMainMenu"),
                                         .captionSize = 45,
                                         .images = Skins(4, 4, 2),
                                         .x = 10,
                                         .y = 400},
                                        "iMenu"),
                             TextButton({.w = 302,
                                         .h = 154,
                                         .caption = Text("strSolution"),
                                         .captionSize = 60,
                                         .images = Pictures("SolutionButton", "SolutionButton", "SolutionButton"),
                                         .x = 488,
                                         .y = 436,
                                         .dx = -36,
                                         .dy = 12},
                                        "iSolution")});

  // The count is set as wide as the button under it, so that a long one is
  // set smaller and stays on the dialog's panel, clear of its close button.
  OWBuySolution = Table(
      {Header({.w = 500, .size = 40, .colour = kYellow, .text = "", .x = 150, .y = 185}, "iSolutionText"),
       TextButton({.w = 500,
                   .h = 69,
                   .caption = Text("strUseSolution"),
                   .captionSize = 30,
                   .images = Skins(3, 3, 4),
                   .x = 150,
                   .y = 270},
                  "iUseSolution"),
       PictureButton("NoBtn", {.w = 160, .h = 166, .x = 620, .y = 20}, "iNo")});

  OWResults = Table(
      {TextAlign({.w = 250,
                  .h = 30,
                  .size = 38,
                  .colour = kYellow,
                  .text = "",
                  .hAlign = 2,
                  .vAlign = 1,
                  .x = 310,
                  .y = 211}),
       TextAlign({.w = 250,
                  .h = 30,
                  .size = 38,
                  .colour = kYellow,
                  .text = "",
                  .hAlign = 0,
                  .vAlign = 1,
                  .x = 580,
                  .y = 211}),
       Header({.w = 400, .size = 60, .colour = kOnWall, .text = "", .x = 320, .y = 118}, nullptr),
       Header({.w = 240, .size = 25, .colour = kYellow, .text = "", .x = 420, .y = 440}, "iRecord", false),
       TextButton({.w = 313,
                   .h = 69,
                   .caption = Text("strNext"),
                   .captionSize = 45,
                   .images = Skins(1, 1, 2),
                   .x = 10,
                   .y = 200},
                  "iNextLevel"),
       TextButton({.w = 313,
                   .h = 69,
                   .caption = Text("strReplay"),
                   .captionSize = 45,
                   .images = Skins(2, 2, 3),
                   .x = 10,
                   .y = 280},
                  "iReplay"),
       TextButton({.w = 313,
                   .h = 69,
                   .caption = Text("strLevels"),
                   .captionSize = 45,
                   .images = Skins(3, 3, 4),
                   .x = 10,
                   .y = 360},
                  "iLevels"),
       ShareButton("lib_btn_leaderborad_google", 10, "iGoogleGame"), ShareButton("ButtonTwitter", 110, "iSendTwitter"),
       ShareButton("ButtonFacebook", 210, "iSendFaceBook")});

  OWEndGame = Table({Header({.w = 470, .size = 30, .colour = kYellow, .text = Text("strNewLevels"), .x = 320, .y = 512},
                            "iNewLevels"),
                     ShareButton("lib_btn_leaderborad_google", 10, "iGoogleGame"),
                     ShareButton("ButtonTwitter", 110, "iSendTwitter"),
                     ShareButton("ButtonFacebook", 210, "iSendFaceBook")});
}

std::vector<std::pair<std::string, rt::Value>> LibraryDefault::NamedTables() const {
  return {{"OWSelectPack", OWSelectPack},
          {"OWSelectLevel", OWSelectLevel},
          {"OWExitConfirm", OWExitConfirm},
          {"OWAchivmentConfirm", OWAchivmentConfirm},
          {"OWLanguageParam", OWLanguageParam},
          {"OWBuySolution", OWBuySolution},
          {"OWCredits", OWCredits},
          {"OWResetProgress", OWResetProgress},
          {"OWResetProgressConfirm", OWResetProgressConfirm},
          {"OWComics", OWComics},
          {"OWEndGame", OWEndGame},
          {"OWInGameMenuParam", OWInGameMenuParam},
          {"OWResults", OWResults},
          {"OWMenu", OWMenu},
          {"OWCommingSoon", OWCommingSoon},
          {"OWOptions", OWOptions},
          {"OWGameParam", OWGameParam},
          {"OWCloseApp", OWCloseApp},
          {"OWBanner", OWBanner}};
}

rt::Value LibraryDefault::Tables() const {
  rt::Record set = rt::makeRecord();
  for (auto& [name, table] : NamedTables()) set->set(name, table);
  set->set("strSite", strSite);
  return set;
}

namespace {

// The largest size, up to `size`, at which `caption` (in capitals, as the
// button paints it) fits `room` units.
double FittingSize(const std::string& caption, double size, double room) {
  rt::TextStyle style;
  style.font = rt::Fonts::displayFamily;
  style.bold = true;
  for (int tries = 0; tries < 6; ++tries) {
    style.size = size;
    style.letterSpacing = GL::LetterSpacing(size);
    const double width = rt::TextLayout(GL::UpperCase(caption), style).box().width;
    if (width <= room) break;
    size *= room / width * 0.995;
  }
  return size;
}

}  // namespace

void LibraryDefault::ShareCaptionSizes() {
  // A caption keeps 0.36 of the button's height from either end (the ends
  // are half-circles) and is set no larger than 0.52 of the button's height,
  // so that accents above and descenders below keep off the outline.
  constexpr double kEnd = 0.36, kHeight = 0.52;
  using Button = GL::MakeImageButtonShiftRow;
  auto share = [](const rt::Value& table, size_t first, size_t last) {
    double size = 1e9;
    for (size_t row = first; row <= last; ++row) {
      const rt::Array r = table.array()->get(row).array();
      const auto button = LayoutRow::Read<Button>(r);
      const double w = button.w, h = button.h;
      const double room = w - 2 * std::abs(button.dx) - 2 * kEnd * h;
      // As it stands: a shared size may be a half.
      const double own = std::min(LayoutRow::Get(r, &Button::captionSize).toNumber(), kHeight * h);
      size = std::min(size, FittingSize(button.caption, own, room));
    }
    size = std::floor(size * 2) / 2;
    for (size_t row = first; row <= last; ++row) SetCell(table, row, &Button::captionSize, size);
  };
  share(OWMenu, 1, 3);
  share(OWOptions, 3, 5);
  share(OWInGameMenuParam, 1, 4);
  share(OWResults, 4, 6);
  share(OWBuySolution, 1, 1);
}

const rt::Array& LibraryDefault::RowAt(const rt::Value& table, size_t row) {
  const rt::Array& rows = table.array();
  if (!rows || row >= rows->size() || !rows->items[row].isArray())
    throw std::out_of_range("layout table has no row " + std::to_string(row));
  return rows->items[row].array();
}

void LibraryDefault::SetButtons(const rt::Value& table, size_t first, size_t last, double width) {
  for (size_t row = first; row <= last; ++row) SetCell(table, row, &GL::MakeImageButtonShiftRow::w, width);
}

void LibraryDefault::SetButtons(const rt::Value& table, size_t first, size_t last, double width, double x) {
  for (size_t row = first; row <= last; ++row) {
    SetCell(table, row, &GL::MakeImageButtonShiftRow::w, width);
    SetCell(table, row, &GL::MakeImageButtonShiftRow::x, x);
  }
}

void LibraryDefault::Reorder(const rt::Value& table, const std::vector<size_t>& order) {
  const rt::Array& rows = table.array();
  if (!rows || order.size() != rows->size()) throw std::invalid_argument("a new row order names every row once");
  std::vector<rt::Value> reordered;
  std::vector<bool> taken(order.size(), false);
  for (size_t old : order) {
    if (old >= order.size() || taken[old]) throw std::invalid_argument("a new row order names every row once");
    taken[old] = true;
    reordered.push_back(rows->items[old]);
  }
  rows->items = std::move(reordered);
}
