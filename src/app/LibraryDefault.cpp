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

// The receiving-field triple that ends every row of a window's table.
void Bind(const rt::Array& row, const char* field, bool visible = true) {
  row->push(field ? rt::Value(field) : rt::Value());
  row->push(0);
  row->push(visible);
}

rt::Array Row(std::vector<rt::Value> items, const char* field, bool visible = true) {
  rt::Array row = rt::makeArray(std::move(items));
  Bind(row, field, visible);
  return row;
}

rt::Value Text(const char* id) { return SStrings::getString(id); }

rt::Value Pictures(const char* out, const char* over, const char* down) {
  return rt::makeArray({GL::Picture(out), GL::Picture(over), GL::Picture(down)});
}

// A text-button skin triple from the four skins ButtonText1..4.
rt::Value Skins(int out, int over, int down) {
  auto skin = [](int k) { return GL::Picture("ButtonText" + std::to_string(k)); };
  return rt::makeArray({skin(out), skin(over), skin(down)});
}

rt::Array Header(double w, double size, const char* colour, rt::Value text, double x, double y, const char* field,
                 bool visible = true) {
  return Row({GL::HeaderF(), w, size, colour, std::move(text), x, y}, field, visible);
}

rt::Array TextAlign(double w, double h, double size, rt::Value text, int hAlign, int vAlign, double x, double y,
                    const char* colour = kYellow) {
  return Row({GL::TextAlignF(), w, h, size, colour, std::move(text), hAlign, vAlign, x, y}, nullptr);
}

// A text button: caption on one of the text-button skins.
rt::Array TextButton(double w, double h, rt::Value caption, int captionSize, rt::Value skins, double x, double y,
                     const char* field, int dx = 0, int dy = 0) {
  return Row({GL::MakeImageButtonShiftF(), w, h, std::move(caption), captionSize, kYellow, std::move(skins), x, y, dx,
              dy},
             field);
}

// A picture button without a caption: one picture in all three states.
rt::Array PictureButton(double w, double h, const char* picture, double x, double y, const char* field) {
  return TextButton(w, h, "", 45, Pictures(picture, picture, picture), x, y, field);
}

rt::Array CheckBox(double w, double h, const char* unchecked, const char* checked, double x, double y,
                   const char* field) {
  return Row({GL::MakeImageCheckBoxF(), w, h, rt::makeArray({GL::Picture(unchecked), GL::Picture(checked)}), x, y},
             field);
}

rt::Array InvisibleButton(double w, double h, double x, double y, const char* field) {
  return Row({GL::InvisibleButtonF(), w, h, x, y}, field);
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
  return Header(measure, size, kYellow, lines, 400 - measure / 2, middle - size / 2, nullptr);
}

rt::Value Confirmation(const char* question) {
  return Table({DialogText(question, 34, 186), PictureButton(160, 166, "YesBtn", kYesX, kYesY, "iYes"),
                PictureButton(160, 166, "NoBtn", kNoX, kYesY, "iNo")});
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
  return Table({PictureButton(100, 100, "BackButton", 10, 490, "iBack"),
                TextAlign(250, 30, 50, Text("strTotal"), 2, 1, 310 - shift, textY, kYellowOnLight),
                TextAlign(counterWidth, 30, 50, "", 0, 1, 650 - shift, textY, kYellowOnLight),
                PictureButton(55.5, 52.5, "Star", starX, starY, nullptr)});
}

// The share and service buttons along the bottom of the results and the end of the game.
rt::Array ShareButton(const char* picture, double x, const char* field) {
  return PictureButton(96, 102, picture, x, 490, field);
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
      faces->push(Header(30, 50, kYellow, face, 0, 0, nullptr, false));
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
      {Header(800, 75, kOnWall, Text("strGameName"), 0, 25, nullptr),
       // The column is wide enough that its shared caption size, set by the
       // longest caption beside the More games icon, reads in every language.
       TextButton(320, 69, Text("strPlay"), 35, Skins(1, 2, 3), 240, 200, "iPlay"),
       TextButton(320, 69, Text("strOptions"), 35, Skins(2, 3, 4), 240, 280, "iOptions"),
       TextButton(320, 69, Text("strMoreGames"), 35, Pictures("ButtonMoreGames", "ButtonMoreGames", "ButtonMoreGames"),
                  240, 360, "iMoreGames", 20, 0),
       PictureButton(86.4, 91.8, "ButtonTwitter", 10, 498, "iSendTwitter"),
       PictureButton(86.4, 91.8, "ButtonFacebook", 703.6, 498, "iSendFaceBook"),
       PictureButton(86.4, 91.8, "lib_btn_leaderborad_google", 356.8, 498, "iGoogleGame")});

  OWOptions = Table({CheckBox(153, 153, "SoundOn", "SoundOff", 40, 180, "iSound"),
                     CheckBox(153, 153, "MusicOn", "MusicOff", 207, 180, "iMusic"),
                     PictureButton(100, 100, "BackButton", 10, 490, "iBack"),
                     TextButton(375, 69, Text("strGameProgress"), 45, Skins(1, 1, 2), 400, 180, "iProfile"),
                     TextButton(375, 69, Text("strLanguage"), 45, Skins(2, 2, 3), 400, 260, "iLanguage"),
                     TextButton(375, 69, Text("strCredits"), 45, Skins(3, 3, 4), 400, 340, "iCredits")});

  // The list and the buttons below it stand inside the panel's frame.
  OWLanguageParam = Table({Row({GL::ListBoxTextF(), 320, 75, kYellow, kYellow, 4, nullptr, 215, 50}, "iListBox"),
                           PictureButton(160, 166, "YesBtn", 230, 390, "iYes"),
                           PictureButton(160, 166, "NoBtn", 410, 390, "iNo")});

  OWCredits = Table(
      {Row({GL::ColorHeaderLeadingF(), 800, 25, rt::makeArray({kYellow}), Text("strCreditsText"), nullptr, 0, 235},
           "iCreditsText"),
       PictureButton(160, 166, "YesBtn", 320, 390, "iYes")});

  // The invisible button lies over the Skip text and takes its taps.
  // Inside the bottom-right corner of the design frame, clear of the edges,
  // so that it shows whole on every screen shape.
  OWComics = Table(
      {TextAlign(250, 62, 40, Text("strSkip"), 2, 0, 530, 530, kOnWall), InvisibleButton(250, 62, 530, 530, "iYes")});

  OWExitConfirm = Confirmation("strExitApplicationConfirm");
  OWResetProgress = Confirmation("strGameProgressWarning");

  OWAchivmentConfirm = Table(
      {DialogText("strAchivmentConfirm", 34, 186), PictureButton(160, 166, "YesBtn", 320, kYesY, "iYes")});

  // Row 0 names the choice buttons as the left, middle and right one.
  OWResetProgressConfirm = Table({DialogText("strResetProgressConfirm", 24, 145, 500),
                                  PictureButton(91, 91, "ChoiceBtn1", 210, 230, "iChoiceBtn1"),
                                  PictureButton(91, 91, "ChoiceBtn2", 360, 230, "iChoiceBtn2"),
                                  PictureButton(91, 91, "ChoiceBtn3", 510, 230, "iChoiceBtn3"),
                                  PictureButton(160, 166, "YesBtn", kYesX, 350, "iYes"),
                                  PictureButton(160, 166, "NoBtn", kNoX, 350, "iNo")});

  // The 100-wide counter at x 350 is centred on the middle line x 400.
  OWCloseApp = Table(
      {DialogText("strCloseApp", 30, 215),
       LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{ODisplay::IDisplayObjectMakeF(), OWCloseAppCounte(), 350, 320},
                        {"iCount"})});

  OWBanner = Table({InvisibleButton(90, 90, 710, 0, "iClose")});

  OWCommingSoon = Table({Row({GL::BigFrameF(), 530, 290, "yellow1", kYellow, 135, 155}, nullptr),
                         Header(530, 50, "red", Text("strCommingSoon"), 135, 185, nullptr),
                         Header(530, 30, "magenta", Text("strCommingSoonI"), 135, 265, nullptr),
                         Row({GL::MakeTextButtonF(), 150, 60, "aqua1", 0, 30, Text("strClose"), 325, 365}, nullptr)});

  OWSelectPack = Selection(34);
  OWSelectLevel = Selection(40);

  // Placed on the labels of the panel picture.
  OWGameParam = Table({Header(116, 30, kYellow, Text("strSolution"), 518, 155, "iSolutionHeader"),
                       // The labels take the width of their boxes on the panel, so that a
                       // long word is set no smaller than it must.
                       Header(110, 25, kYellow, Text("strLevel"), 520, 47, "iLevelHeader"),
                       Header(120, 25, kYellow, Text("strMoves"), 535, 287, "iMovesHeader"),
                       Header(500, 50, kYellow, Text("strLoading"), 0, 265, "iLoading")});

  OWInGameMenuParam = Table(
      {Header(420, 40, "blue", "", 40, 96, nullptr),
       TextButton(355, 69, Text("strResume"), 45, Skins(1, 1, 2), 10, 160, "iResume"),
       TextButton(355, 69, Text("strLevels"), 45, Skins(2, 2, 3), 10, 240, "iLevels"),
       TextButton(355, 69, Text("strSkipLevel"), 45, Skins(3, 3, 4), 10, 320, "iSkipLevel"),
       TextButton(355, 69, Text("strMainMenu"), 45, Skins(4, 4, 2), 10, 400, "iMenu"),
       TextButton(302, 154, Text("strSolution"), 60, Pictures("SolutionButton", "SolutionButton", "SolutionButton"),
                  488, 436, "iSolution", -36, 12)});

  // The count is set as wide as the button under it, so that a long one is
  // set smaller and stays on the dialog's panel, clear of its close button.
  OWBuySolution = Table({Header(500, 40, kYellow, "", 150, 150, "iSolutionText"),
                         TextButton(500, 69, Text("strUseSolution"), 30, Skins(3, 3, 4), 150, 250, "iUseSolution"),
                         PictureButton(160, 166, "NoBtn", 620, 20, "iNo")});

  OWResults = Table(
      {TextAlign(250, 30, 45, "", 2, 1, 310, 250), TextAlign(250, 30, 45, "", 0, 1, 580, 250),
       Header(400, 60, kOnWall, "", 320, 118, nullptr), Header(260, 25, kYellow, "", 420, 440, "iRecord", false),
       TextButton(313, 69, Text("strNext"), 45, Skins(1, 1, 2), 10, 200, "iNextLevel"),
       TextButton(313, 69, Text("strReplay"), 45, Skins(2, 2, 3), 10, 280, "iReplay"),
       TextButton(313, 69, Text("strLevels"), 45, Skins(3, 3, 4), 10, 360, "iLevels"),
       ShareButton("lib_btn_leaderborad_google", 10, "iGoogleGame"), ShareButton("ButtonTwitter", 110, "iSendTwitter"),
       ShareButton("ButtonFacebook", 210, "iSendFaceBook")});

  OWEndGame = Table({Header(470, 30, kYellow, Text("strNewLevels"), 320, 512, "iNewLevels"),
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
  auto share = [](const rt::Value& table, size_t first, size_t last) {
    double size = 1e9;
    for (size_t row = first; row <= last; ++row) {
      const rt::Array r = table.array()->get(row).array();
      const double w = r->get(kButtonWidth).toNumber(), h = r->get(kButtonHeight).toNumber();
      const double room = w - 2 * std::abs(r->get(kCaptionDx).toNumber()) - 2 * kEnd * h;
      const double own = std::min(r->get(kCaptionSize).toNumber(), kHeight * h);
      size = std::min(size, FittingSize(r->get(kCaption).toString(), own, room));
    }
    size = std::floor(size * 2) / 2;
    for (size_t row = first; row <= last; ++row) SetCell(table, row, kCaptionSize, size);
  };
  share(OWMenu, 1, 3);
  share(OWOptions, 3, 5);
  share(OWInGameMenuParam, 1, 4);
  share(OWResults, 4, 6);
  share(OWBuySolution, 1, 1);
}

void LibraryDefault::SetCell(const rt::Value& table, size_t row, size_t element, rt::Value value) {
  const rt::Array& rows = table.array();
  if (!rows || row >= rows->size() || !rows->items[row].isArray())
    throw std::out_of_range("layout table has no row " + std::to_string(row));
  rows->items[row].array()->set(element, std::move(value));
}

void LibraryDefault::SetButtons(const rt::Value& table, size_t first, size_t last, double width) {
  for (size_t row = first; row <= last; ++row) SetCell(table, row, kButtonWidth, width);
}

void LibraryDefault::SetButtons(const rt::Value& table, size_t first, size_t last, double width, double x) {
  for (size_t row = first; row <= last; ++row) {
    SetCell(table, row, kButtonWidth, width);
    SetCell(table, row, kButtonX, x);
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
