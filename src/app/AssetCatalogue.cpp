/*
 * Builds one table of the game's pictures, clips and sounds on first use and answers lookups from
 * it for the rest of the run. The add functions append entries group by group, with the sounds
 * last, and that order counts: sounds() hands them out in it and brokenRequiredArt() walks the
 * table by index. symbol() and create() pass through artEntry(), which refuses sounds, and then
 * ask the shared rt::Library for the drawing; soundFile() refuses art instead. A failed lookup
 * comes back as null or an empty string, so callers have to check.
 */
#include "app/AssetCatalogue.h"

#include <cstdio>

#include "runtime/assets/Library.h"
#include "runtime/assets/Symbol.h"
#include "runtime/display/Sprite.h"

namespace {

// Foods count from 0, so the last is 30. Each needs a square and a hex picture, which makes 62
// entries.
constexpr int kFoods = 31;

AssetEntry art(std::string member, AssetKind kind = AssetKind::Picture, int frames = 1,
               std::vector<AssetPart> parts = {}, std::string library = AssetCatalogue::kLibrary,
               std::string symbol = {}) {
  AssetEntry e;
  // Has to run before member is moved from on the next line: the default symbol name is a copy of
  // it, and a moved-from string has no dependable value.
  e.symbol = symbol.empty() ? member : std::move(symbol);
  e.member = std::move(member);
  e.kind = kind;
  e.library = std::move(library);
  e.frames = frames;
  e.parts = std::move(parts);
  return e;
}

AssetEntry clip(std::string member, int frames, std::vector<AssetPart> parts = {}) {
  return art(std::move(member), AssetKind::Clip, frames, std::move(parts));
}

AssetPart text(std::string name) { return {std::move(name), AssetPartKind::Text}; }
AssetPart holder(std::string name) { return {std::move(name), AssetPartKind::Holder}; }

// Both ends are included and frames count from 1: with 12 and 36, the part is absent from frames 1
// to 11.
AssetPart inFrames(std::string name, int first, int last) {
  AssetPart p(std::move(name));
  p.firstFrame = first;
  p.lastFrame = last;
  return p;
}

// The board's pictures and clips, the pack tiles' clips and the list box's art.
void addBoardArt(std::vector<AssetEntry>& all) {
  for (const char* grid : {"CellRect", "CellHex"})
    for (int i = 0; i < 5; ++i) all.push_back(art(grid + std::to_string(i)));
  // Square members have no suffix and hex ones end in Hex, so Exit and ExitHex carry the same two
  // parts.
  for (const char* suffix : {"", "Hex"}) {
    std::string s = suffix;
    all.push_back(art("Exit" + s, AssetKind::Picture, 1, {"left", "right"}));
    for (const char* piece : {"Stone", "LittleStone", "Strawberry", "Gate"}) all.push_back(art(piece + s));
  }
  for (bool hex : {false, true})
    for (int k = 0; k < kFoods; ++k) all.push_back(art(AssetCatalogue::foodMember(k, hex)));
  // The walk runs as a loop, so it needs a few frames; the turn is stepped
  // frame by frame from rest towards its last frame.
  all.push_back(art("RatRight", AssetKind::Holder, 6));
  all.push_back(art("RatUpDown", AssetKind::Holder, 5));
  all.push_back(art("HandHelp"));
  // Numbered from 0, LevelComplete0 to LevelComplete3, while the pack icons on the next line run
  // from 1 to 5.
  for (int i = 0; i < 4; ++i) all.push_back(art("LevelComplete" + std::to_string(i)));
  for (int i = 1; i <= 5; ++i) all.push_back(clip("PackIcon" + std::to_string(i), 2));
  all.push_back(art("ListBoxUp"));
  all.push_back(art("ListBoxDown"));
  all.push_back(art("BorderItem"));
}

// None of these calls names a library, so they all take the default one and required() is true for
// each: a missing file here counts as broken art.
void addScreenArt(std::vector<AssetEntry>& all) {
  // The cats. The game cat's looks loop; the yawning cat shows the level's
  // food in its mouth once it is open wide; the results cat needs 22 frames
  // to stop on the one its stars choose.
  all.push_back(clip("CatWatch", 40));
  all.push_back(clip("CatAngry", 12));
  all.push_back(clip("CatCrying", 24));
  all.push_back(clip("CatEat", 12));
  all.push_back(clip("CatJoyful", 24));
  all.push_back(clip("CatGape", 36, {inFrames("sausage", 12, 36)}));
  all.push_back(clip("HappyCat", 26));
  // Unlike the cats above, these two are holders: create() returns a sprite with the clip as its
  // first child, so code that steps frames has to reach through it.
  all.push_back(art("CatCatch", AssetKind::Holder, 20));
  all.push_back(art("CatNya", AssetKind::Holder, 20));

  // Layout-row images and the results' art.
  for (int i = 1; i <= 4; ++i) all.push_back(art("ButtonText" + std::to_string(i)));
  for (const char* name : {"ButtonMoreGames", "BackButton", "YesBtn", "NoBtn"}) all.push_back(art(name));
  for (int i = 1; i <= 3; ++i) all.push_back(art("ChoiceBtn" + std::to_string(i)));
  for (const char* name : {"SoundOn", "SoundOff", "MusicOn", "MusicOff"}) all.push_back(art(name));
  all.push_back(art("SolutionButton", AssetKind::Picture, 1, {"container"}));
  for (const char* name : {"ButtonTwitter", "ButtonFacebook", "lib_btn_leaderborad_google", "Star", "PlaceForStars",
                           "NewRecord", "BottleSolution"})
    all.push_back(art(name));

  // The game screen: the panel beside the board and the cat's door.
  all.push_back(art("BgObjects", AssetKind::Picture, 1,
                    {"cooler", text("lvl"), text("moves"), "btnMenu", "btnReload", "btnUndo",
                     AssetPart("solution", AssetPartKind::Art, 2), holder("container")}));
  all.push_back(clip("DoorAnim", 9));
  all.push_back(art("MiniHelp2_BG"));
  all.push_back(art("MiniHelp2_Side"));

  // The main menu's cast.
  all.push_back(art("DragItems"));
  all.push_back(clip("DragMouse", 8));
  all.push_back(clip("MouseBored", 24));

  // Backgrounds and panels.
  for (const char* name :
       {"BgGame", "Universal_BG", "OWMenuPanel", "OWEndGame_BG", "OWInGameMenuBg", "OWInGameMenuPanel",
        "OWSelectPackPanel", "OWSelectLevelPanel", "OWResultsPanel", "ResultsPanel", "CatSeat", "OWLanguage_BG"})
    all.push_back(art(name));
  all.push_back(art("OWOptionsPanel", AssetKind::Picture, 1, {"right"}));
  all.push_back(art("OWBuySolutionBG", AssetKind::Picture, 1, {"bg"}));

  // Pack and level selection.
  for (const char* name : {"PackIconComics", "PackIconNewLevel", "PackLock", "LevelIcon", "LevelLock"})
    all.push_back(art(name));
  for (int i = 1; i <= 5; ++i) all.push_back(art("PackSnakeOpen" + std::to_string(i)));
  all.push_back(art("PackSnakeClosed"));

  // The story, one page per frame, and the title.
  all.push_back(clip("Comics", 4));
  all.push_back(art("NameGame"));
}

// The splash logos: two groups of pieces that the splash moves on their own.
void addLogos(std::vector<AssetEntry>& all) {
  // Piece names are built from logo, group and index, both counted from 0: LWHITE gets LWHITE_0_0
  // to LWHITE_0_3 in group0 and LWHITE_1_0 to LWHITE_1_6 in group1.
  for (std::string logo : {"LWHITE", "LCOLOR"}) {
    std::vector<AssetPart> groups;
    int g = 0;
    for (int pieces : {4, 7}) {
      std::vector<std::string> names;
      for (int i = 0; i < pieces; ++i) names.push_back(logo + "_" + std::to_string(g) + "_" + std::to_string(i));
      // g steps only after this group's piece names have used it, so the group's name and its
      // pieces agree.
      groups.emplace_back("group" + std::to_string(g++), AssetPartKind::Art, 0, std::move(names));
    }
    all.push_back(art(logo, AssetKind::Picture, 1, std::move(groups), "logo"));
  }
}

// The cross-promotion pictures, in the landscape library and its portrait
// twin: the same symbols and parts, laid out for the other orientation.
void addMoreGames(std::vector<AssetEntry>& all) {
  for (const char* orientation : {"", "Portrait"}) {
    std::string library = *orientation ? "moregames_portrait" : "moregames";
    // Only the member name takes the orientation: OMoreGamesBg and OMoreGamesBgPortrait both draw
    // the symbol bg, each from its own library. The lambda refers to this turn's locals and must
    // not outlive it.
    auto add = [&](const char* member, const char* symbol, std::vector<AssetPart> parts = {}) {
      all.push_back(art(member + std::string(orientation), AssetKind::Picture, 1, std::move(parts), library, symbol));
    };
    add("OMoreGamesWindow", "window",
        {text("tfGameName"), holder("spGameIcon"), holder("spGameScreen"), holder("spGameList"), holder("spPages"),
         AssetPart("btnPlay", AssetPartKind::Art, 2, {"tfPlay"})});
    add("OMoreGamesIconItem", "iconItem", {holder("spIcon"), text("tfGameName")});
    add("OMoreGamesBg", "bg",
        {"fon", AssetPart("border", AssetPartKind::Art, 0,
                          {"top_left", "top_center", "top_right", "left_center", "right_center", "bottom_left",
                           "bottom_center", "bottom_right"})});
    add("OMoreGamesBtnClose", "btnClose");
    add("OMoreGamesPageDot", "pageDot");
    add("OMoreGamesPageDotActive", "pageDotActive");
  }
}

// The library field holds the file name here, not a folder, and the symbol stays empty. Code that
// reads library has to look at the kind first.
AssetEntry sound(std::string member, std::string file, bool loops = false) {
  AssetEntry e;
  e.member = std::move(member);
  e.kind = AssetKind::Sound;
  e.library = std::move(file);
  e.frames = 0;
  e.loops = loops;
  return e;
}

// Pointers into the vector are handed out only after this has returned, so its growth here cannot
// leave one dangling.
std::vector<AssetEntry> build() {
  std::vector<AssetEntry> all;
  addBoardArt(all);
  addScreenArt(all);
  addLogos(all);
  addMoreGames(all);

  all.push_back(sound("CatAngrySound", "CatAngry.ogg"));
  all.push_back(sound("CatAngry2Sound", "CatAngry2.ogg"));
  all.push_back(sound("CatCatchSound", "CatCatch.ogg"));
  all.push_back(sound("CatCryingSound", "CatCrying.ogg"));
  // The only entry that sets the loop flag; the others keep the default of false.
  all.push_back(sound("CatEatSound", "CatEat.ogg", true));
  all.push_back(sound("CatGapeSound", "CatGape.ogg"));
  all.push_back(sound("CatJouful", "CatJouful.ogg"));
  all.push_back(sound("bells1", "bells1.ogg"));
  all.push_back(sound("bells2", "bells2.ogg"));
  all.push_back(sound("bells3", "bells3.ogg"));
  all.push_back(sound("Click", "Click.ogg"));
  all.push_back(sound("MouseUp", "MouseUp.ogg"));
  all.push_back(sound("WinGameSound", "WinGame.ogg"));
  all.push_back(sound("MouseRight", "MouseRight.ogg"));
  all.push_back(sound("InDoor", "InDoor.ogg"));
  all.push_back(sound("OutDoor", "OutDoor.ogg"));
  return all;
}

}  // namespace

// The table is built once, on the first call, even if threads race for it. It never changes
// afterwards, so the pointers that find() and sounds() give out stay valid.
const std::vector<AssetEntry>& AssetCatalogue::entries() {
  static const std::vector<AssetEntry> all = build();
  return all;
}

// A linear scan by exact, case-sensitive name. The first match wins, so a second entry with the
// same member name could not be reached by name.
const AssetEntry* AssetCatalogue::find(const std::string& member) {
  for (const auto& e : entries())
    if (e.member == member) return &e;
  std::fprintf(stderr, "[assets] unknown asset \"%s\"\n", member.c_str());
  return nullptr;
}

// The entry of a member that has art; null, with a trace, otherwise.
static const AssetEntry* artEntry(const std::string& member) {
  // find() has already traced an unknown name, so only the wrong kind is reported below.
  const AssetEntry* e = AssetCatalogue::find(member);
  if (e && e->kind == AssetKind::Sound) {
    std::fprintf(stderr, "[assets] \"%s\" is a sound, not a picture\n", member.c_str());
    return nullptr;
  }
  return e;
}

std::shared_ptr<const rt::Symbol> AssetCatalogue::symbol(const std::string& member) {
  const AssetEntry* e = artEntry(member);
  return e ? rt::Library::instance().symbol(e->library, e->symbol) : nullptr;
}

std::shared_ptr<rt::DisplayObject> AssetCatalogue::create(const std::string& member) {
  const AssetEntry* e = artEntry(member);
  if (!e) return nullptr;
  auto object = rt::Library::instance().create(e->library, e->symbol);
  // A failed load leaves here as null, before the wrapping, so a caller never gets a holder
  // without a clip in it.
  if (!object || e->kind != AssetKind::Holder) return object;
  auto holder = std::make_shared<rt::Sprite>();
  holder->addChild(object);
  return holder;
}

std::vector<const AssetEntry*> AssetCatalogue::sounds() {
  std::vector<const AssetEntry*> out;
  for (const auto& e : entries())
    if (e.kind == AssetKind::Sound) out.push_back(&e);
  return out;
}

std::string AssetCatalogue::soundFile(const std::string& member) {
  const AssetEntry* e = find(member);
  if (!e) return {};
  if (e->kind != AssetKind::Sound) {
    std::fprintf(stderr, "[assets] \"%s\" is not a sound\n", member.c_str());
    return {};
  }
  // CatEatSound gives library/sounds/CatEat.ogg.
  return std::string(kSoundFolder) + "/" + e->library;
}

// Numbers start at 0 and names at 1: food 0 is Snake1, and food 30 on a hex board is Snake31Hex.
std::string AssetCatalogue::foodMember(int food, bool hex) {
  return "Snake" + std::to_string(food + 1) + (hex ? "Hex" : "");
}

bool AssetCatalogue::required(const AssetEntry& entry) {
  return entry.kind != AssetKind::Sound && entry.library == kLibrary;
}

// Lets the caller spread the check over several calls. Start next at 0 and keep passing the same
// variable: a budget of 10 loads the ten cell pictures and leaves next at 10. An empty result says
// only that nothing has failed yet; the check is over when next reaches the size of entries().
std::string AssetCatalogue::brokenRequiredArt(size_t& next, size_t budget) {
  const std::vector<AssetEntry>& all = entries();
  for (; next < all.size() && budget > 0; ++next) {
    const AssetEntry& e = all[next];
    // Skipped entries cost no budget, so it limits the symbols asked for, not the entries passed.
    if (!required(e)) continue;
    --budget;
    std::string why;
    // Returning from here skips the loop's step, so next stays on the broken entry and another
    // call would try it again.
    if (!rt::Library::instance().symbol(e.library, e.symbol, &why))
      return "\"library/" + e.library + "/" + e.symbol + ".svg\" could not be loaded: " + why;
  }
  return {};
}
