/*
 * Holds the registry's working state and joins the engine, the settings and the game record at
 * first use. Init runs once, installs the callbacks and then creates the record; iGAME, Create,
 * Sound and ReInit call it themselves, so no caller needs to. ReInit takes the current language to
 * its entry in the language list, and from there to its texts and layout tables, which go into the
 * slots by name. Reset undoes the set-up so that the next use starts again.
 */
#include "app/UI.h"

#include <memory>

#include "app/AssetCatalogue.h"
#include "app/GL.h"
#include "app/LayoutClasses.h"
#include "app/OCGame.h"
#include "engine/core/OGlobal.h"
#include "engine/display/OSprite.h"
#include "engine/utils/OSound.h"
#include "engine/utils/OTrace.h"
#include "engine/utils/SStrings.h"
#include "game/util/PlayerRecord.h"
#include "game/util/SConfig.h"
#include "game/util/SConfigLoader.h"
#include "runtime/assets/Library.h"
#include "runtime/display/Stage.h"

namespace {

struct State {
  bool inited = false;
  bool soundsRegistered = false;
  std::unique_ptr<OCGame> game;
};

// A function-local static is built at the first call, so it is ready even if another file's static
// initialiser gets here first.
State& state() {
  static State s;
  return s;
}

const AssetEntry* catalogued(const std::string& member) {
  for (const auto& e : AssetCatalogue::entries())
    if (e.member == member) return &e;
  return nullptr;
}

}  // namespace

// The order must match the pointer array in Slot, which pairs the two by index.
const std::vector<std::string>& UI::SlotNames() {
  static const std::vector<std::string> names = {"OWSelectPack",
                                                 "OWSelectLevel",
                                                 "OWExitConfirm",
                                                 "OWAchivmentConfirm",
                                                 "OWLanguageParam",
                                                 "OWBuySolution",
                                                 "OWCredits",
                                                 "OWResetProgress",
                                                 "OWResetProgressConfirm",
                                                 "OWComics",
                                                 "OWEndGame",
                                                 "OWInGameMenuParam",
                                                 "OWResults",
                                                 "OWMenu",
                                                 "OWCommingSoon",
                                                 "OWOptions",
                                                 "OWGameParam",
                                                 "OWCloseApp",
                                                 "OWBanner"};
  return names;
}

// The position of the name in SlotNames picks the pointer: "OWExitConfirm" is at index 2 in both
// lists. A new slot needs an entry at the same place in each.
rt::Value* UI::Slot(const std::string& name) {
  rt::Value* slots[] = {&OWSelectPack,
                        &OWSelectLevel,
                        &OWExitConfirm,
                        &OWAchivmentConfirm,
                        &OWLanguageParam,
                        &OWBuySolution,
                        &OWCredits,
                        &OWResetProgress,
                        &OWResetProgressConfirm,
                        &OWComics,
                        &OWEndGame,
                        &OWInGameMenuParam,
                        &OWResults,
                        &OWMenu,
                        &OWCommingSoon,
                        &OWOptions,
                        &OWGameParam,
                        &OWCloseApp,
                        &OWBanner};
  const auto& names = SlotNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return slots[i];
  return nullptr;
}

// Init returns at once when it has already run, so this costs one check per access. After a Reset,
// the next access builds a new record.
OCGame* UI::GameRecord::get() const {
  UI::Init();
  return state().game.get();
}

bool UI::IsInit() { return state().inited; }

void UI::Init() {
  State& s = state();
  if (s.inited) return;
  // Set before the work, so that a nested Init from one of the steps below returns instead of
  // recursing. During such a nested call the game pointer is still null.
  s.inited = true;
  sGameBannerId = sGameId;
  showAchievements = SConfig::cheatsEnabled;
  s.soundsRegistered = OSound::RegisterEmbedSounds(Sounds());

  // Where the game record meets the engine and the progress model.
  if (!OGlobal::AppName().empty()) OGame::saveFileName = OGlobal::AppName();
  // The sinks must be in place before the record is created at the end, since it hands its stored
  // volumes to the sound system then.
  OGame::soundVolumeSink = [](double v) { OSound::SoundVolume(v); };
  OGame::musicVolumeSink = [](double v) { OSound::MusicVolume(v); };
  OGame::stageSize = [] {
    rt::Stage* stage = OGlobal::prStage();
    // Without a stage the size is reported as 0 by 0.
    return stage ? std::pair<int, int>{stage->stageWidth(), stage->stageHeight()} : std::pair<int, int>{0, 0};
  };
  OCGame::configLanguage = [] { return SConfig::language(); };
  PlayerRecord::load = [] { return UI::iGAME->loadData(); };
  PlayerRecord::save = [](rt::Value record) { UI::iGAME->saveData(std::move(record)); };

  s.game = std::make_unique<OCGame>();
}

void UI::Reset() {
  State& s = state();
  // The record goes first, while the callbacks set up by Init are still installed.
  s.game.reset();
  s.inited = false;
  s.soundsRegistered = false;
  PlayerRecord::load = nullptr;
  PlayerRecord::save = nullptr;
  OCGame::configLanguage = nullptr;
  // The names come from SlotNames itself, so Slot finds a pointer for each one.
  for (const auto& name : SlotNames()) *Slot(name) = nullptr;
  iMP = nullptr;
  ShowInGameMenu = SharePressed = isQNX = showAchievements = false;
  moreGamesClicked = false;
  strSite = "gnawbright.example";
  sGameBannerId = 0;
}

std::shared_ptr<rt::DisplayObject> UI::Create(const std::string& member) {
  Init();
  if (member == "OFontCoilrun") {
    const rt::Value font = OFontCoilrun();
    // The font holder is made from a class value, not from the catalogue; a value that is no
    // class, or has no constructor, gives null.
    return font.isClass() && font.classRef()->construct ? OSprite::Unwrap(font.classRef()->construct({})) : nullptr;
  }
  const AssetEntry* entry = catalogued(member);
  // Checked before anything is created, because a sound has no display object to return.
  if (entry && entry->kind == AssetKind::Sound) {
    OTrace::write("ERROR -> ASSET -> " + member + " -> IS A SOUND");
    return nullptr;
  }
  // The catalogue knows each member's library, symbol name and holder; a
  // picture it does not list is still found by its name in the game library.
  if (entry) return AssetCatalogue::create(member);
  auto& library = rt::Library::instance();
  if (!library.has(AssetCatalogue::kLibrary, member)) {
    OTrace::write("ERROR -> ASSET -> " + member + " -> NOT FOUND");
    return nullptr;
  }
  return library.create(AssetCatalogue::kLibrary, member);
}

const rt::Value& UI::OFontCoilrun() { return GL::prFont(); }

const rt::Value& UI::ButtonText() {
  // Built at the first call and kept for the rest of the run; Reset does not rebuild it.
  static const rt::Value list = rt::makeArray(
      {GL::Picture("ButtonText1"), GL::Picture("ButtonText2"), GL::Picture("ButtonText3"), GL::Picture("ButtonText4")});
  return list;
}

const std::vector<OSoundClass>& UI::Sounds() {
  // The list is made once by a lambda called on the spot, pairing each member with its sound file.
  static const std::vector<OSoundClass> sounds = [] {
    std::vector<OSoundClass> out;
    for (const AssetEntry* e : AssetCatalogue::sounds())
      out.push_back({e->member, AssetCatalogue::soundFile(e->member)});
    return out;
  }();
  return sounds;
}

const OSoundClass& UI::Sound(const std::string& member) {
  Init();
  for (const auto& s : Sounds())
    if (s.name == member) return s;
  // Static because the function returns a reference, which must stay valid after the return.
  static const OSoundClass none{};
  OTrace::write("ERROR -> SOUND -> " + member + " -> NOT FOUND");
  return none;
}

void UI::ReInit() {
  Init();
  const std::string code = SConfig::language();
  const auto& list = SConfig::list_language;
  // The last resort, used when the language list is empty. A code that is missing from a filled
  // list takes the first entry instead, so with entries for en and de the code "xx" gets the en
  // one.
  SConfig::LanguageEntry entry = {"en", "text_en", "English", SConfigLoader::DEFAULT_UI};
  bool found = false;
  for (const auto& e : list)
    if (e[SConfig::LANG_ID] == code) {
      entry = e;
      found = true;
      break;
    }
  if (!found && !list.empty()) entry = list.front();

  if (!iGAME->prPlayerName().empty())
    iGAME->prLang(code);
  else
    OTrace::write("User Not Found");
  OTrace::write("Apply Language -> " + code);

  // When the file gives no node, the texts loaded earlier stay in use.
  if (rt::XmlNode texts = SConfigLoader::getXMLFile(entry[SConfig::LANG_XML])) SStrings::AddStrings(texts);

  // A class that cannot be made leaves every slot as it was.
  rt::Value tables = LayoutClasses::Create(entry[SConfig::LANG_UI]);
  if (!tables.isRecord()) return;
  const auto& record = tables.record();
  if (record->has("strSite")) strSite = record->get("strSite").toString();
  for (const auto& name : SlotNames()) {
    rt::Value table = record->get(name);
    rt::Value& slot = *Slot(name);
    // A null table never wipes a filled slot: the old table stays. An empty slot takes whatever
    // comes, null included.
    if (slot.isNull() || !table.isNull()) slot = table;
  }
}
