/*
 * Runs the game from start-up to exit as the root of its display. RunConstruction() puts up the
 * preloader, whose callback is Init(); Init() runs SystemSetup() once and then Build(), which
 * makes the background and the window layer and opens the story. From then on prMenuItem() holds
 * the id of the window to open next, and OnMenuItem() opens it, mostly from the frame handler once
 * the current window has hidden itself or gone inactive. Key handlers steer the same way, by
 * setting an id and hiding or deactivating the window. Progress is saved at window switches, on
 * deactivation and on closing.
 */
#include "app/Coilrun.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/AdMobCustom.h"
#include "app/AppHost.h"
#include "app/AssetCatalogue.h"
#include "app/GL.h"
#include "app/OCGame.h"
#include "app/Partner.h"
#include "app/Preloader.h"
#include "app/UI.h"
#include "app/WindowFactory.h"
#include "engine/ad/OAdController.h"
#include "engine/ad/OAdPlatform.h"
#include "engine/ad/OMoreGames.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticFlurryANDROID.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/debug/OSystem.h"
#include "engine/display/OSprite.h"
#include "engine/facebook/OShare.h"
#include "engine/facebook/OShareAndroid.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/interface/ONativeAlertAndroid.h"
#include "engine/utils/OSound.h"
#include "engine/utils/OTrace.h"
#include "game/achievements/Achievements.h"
#include "game/board/OFieldGame.h"
#include "game/objects/CatGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/SConfig.h"
#include "game/util/SConfigLoader.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWResults.h"
#include "game/windows/WindowCells.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/DesktopServices.h"

namespace {

std::string lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be
  // negative, hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

const std::string& osText() { return rt::DesktopServices::current().systemInfo().os; }

// The first preferred language of the device, or the runtime's one setting.
std::string deviceLanguage() {
  const rt::SystemInfo& info = rt::DesktopServices::current().systemInfo();
  std::string lang = info.languages.empty() ? info.language() : info.languages.front();
  // Only the first two letters count: en-US gives en. An empty setting stays empty.
  return lower(lang.substr(0, 2));
}

// Swallowed marks keys that do nothing here but must not reach the default handling either; None
// leaves the event untouched.
enum class Key { None, Back, Menu, Enter, Swallowed };

Key keyOf(unsigned code) {
  if (rt::Keyboard::isBack(code)) return Key::Back;
  switch (code) {
    case Coilrun::kKeyMenu:
    case Coilrun::kKeyF1: return Key::Menu;
    case Coilrun::kKeyEnter: return Key::Enter;
    case Coilrun::kKeySearch:
    case rt::Keyboard::LEFT:
    case rt::Keyboard::UP:
    case rt::Keyboard::RIGHT:
    case rt::Keyboard::DOWN: return Key::Swallowed;
    default: return Key::None;
  }
}

}  // namespace

std::string Coilrun::FORMAT_INT(int value, int count) { return PadInt(value, count); }

void Coilrun::createAchievementsInstance() { Achievements::instance().init(); }

void Coilrun::ExitApplication() { rt::DesktopServices::current().exit(); }

// Puts back the state that outlives a root, so that another root in the same process does not
// inherit it. The trouble handler stays empty until RunConstruction() sets it again.
void Coilrun::ResetStatics() {
  isStartGame = false;
  toldSaveFailed = toldDamagedSave = false;
  OGame::onTrouble = nullptr;
  bg.reset();
  cacheEnabled = false;
  debugTF.reset();
  totalTimeGame = sessionTimeGame = rt::getTimer();
  deactivateTime = kNotAway;
}

// The window maker calls Host() only when a window is wanted. Calling it in the constructor would
// fail, as no shared_ptr owns the object yet.
Coilrun::Coilrun() : OApplication("Coilrun"), iCreateWindow([this](int id) { return CreateWindowForId(id, Host()); }) {}

// One host serves every window. The root has to be owned by a shared_ptr, or shared_from_this()
// throws. The host holds the root weakly, so the two do not keep each other alive.
std::shared_ptr<GameHost> Coilrun::Host() {
  if (!host_) host_ = std::make_shared<AppHost>(std::static_pointer_cast<Coilrun>(shared_from_this()));
  return host_;
}

Coilrun::~Coilrun() {
  // Build() noted the stage that got the listeners. If that stage is already gone, the lock gives
  // null and there is nothing to remove.
  if (auto s = keysStage_.lock()) {
    s->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &Coilrun::onSoftKey);
    s->removeEventListener(rt::KeyboardEvent::KEY_UP, this, &Coilrun::onSoftKeyUp);
  }
}

void Coilrun::TellTrouble(OGame::Trouble trouble, const std::string& detail) {
  // Once a run each: the game goes on, and the player need not hear it at every change.
  bool& told = trouble == OGame::Trouble::SaveFailed ? toldSaveFailed : toldDamagedSave;
  // told refers to one flag per kind of trouble, so a failed save does not silence the news of a
  // damaged one.
  if (told) return;
  told = true;
  const std::string where = OFileSystem::resolvePath(OGame::saveFileName)
                                ? OFileSystem::resolvePath(OGame::saveFileName)->parent_path().string()
                                : std::string("the storage folder");
  std::string message;
  if (trouble == OGame::Trouble::SaveFailed)
    message = "Your progress could not be saved in " + where +
              " (the disk may be full or read-only). You can go on playing; the game tries again at every "
              "change, and the last saved progress stays as it was.";
  else
    message = "Your saved progress could not be read, so the game starts afresh.\n\n" + detail;
  std::string error;
  // If the box cannot be shown, the game goes on and the reason goes to the trace.
  if (!rt::DesktopServices::current().showMessageBox(UI::strGameName, message, {"OK"}, &error)) OTrace::write(error);
}

void Coilrun::RunConstruction() {
  ONativeAlert::init<ONativeAlertAndroid>();
  OFileSystem::init<OFileSystemANDROID>();
  OGame::onTrouble = &Coilrun::TellTrouble;
  isStartGame = false;
  iSystemInited = false;
  // Opening the sound device takes from a few milliseconds to a tenth of a
  // second, as the system's sound server pleases: it is opened here, before
  // the window shows its first frame, and not in a frame of the splash.
  rt::SoundMixer::backend();
  OApplication::RunConstruction();
  iPreloader = std::make_shared<Preloader>([this] { Init(); });
  if (rt::Stage* s = stage()) s->addChild(iPreloader);
  // Set here as well as in SystemSetup(), because the drawing under the splash on the next line
  // comes before that.
  cacheEnabled = CacheWanted();
  if (cacheEnabled && iPreloader->stage()) iPreloader->DrawUnderSplash(Host());
}

// A plain substring test on the lower-case system text. Where it is false, Build() opens the story
// at once and no clips are drawn ahead.
bool Coilrun::CacheWanted() { return lower(osText()).find("ipad1") == std::string::npos; }

void Coilrun::Init() {
  rt::Stage* s = stage();
  // Calls that come too early are dropped: the game must have started and the stage must have a
  // size, since the layout is computed from it.
  if (!isStartGame || !s || s->stageWidth() == 0 || s->stageHeight() == 0) return;
  if (!iSystemInited) {
    SystemSetup();  // ends in the rebuild, whose Init builds
    return;
  }
  // built_ lets later calls through harmlessly; a second build would add another background,
  // window layer and set of key listeners.
  if (!built_) Build();
}

void Coilrun::SystemSetup() {
  // Set first, because the OnResize() that ends this method leads back into Init(), which would
  // otherwise start the setup again.
  iSystemInited = true;
  cacheEnabled = CacheWanted();
  // The runtime has no garbage collector to hurry.
  OGlobal::LocalCacheEnabled(false);

  OStatisticSystem::init<OStatisticFlurryANDROID>(UI::iGAME.get(), UI::sAnalyticsKey);
  OShare::init<OShareAndroid>();
  OSupportSystem::adListStart = &OAdController::init;
  OSupportSystem::setAdConfiguration(&OMoreGames::Make, UI::sGameId, UI::strGameName, OAdPlatform::ANDROID,
                                     UI::sGamesUrl);
  OSupportSystem::setMainConfiguration(this, UI::iGAME.get(), UI::sVersion);
  AppHost::InstallShareSettings();
  OApplication::SetShowMoreGames([] { OSupportSystem::showMoreGames(); });

  OCGame& game = *UI::iGAME;
  // An empty player name is the sign of a first start, as the name is set a few steps below. Only
  // then do the volumes go to 1; later the player's own settings stand, even a volume of 0.
  if (game.prPlayerName().empty()) {
    game.prMusicVolume(1);
    game.prSoundVolume(1);
  }
  UI::isQNX = lower(osText()).find("qnx") != std::string::npos;
  ChooseLanguage();
  OSound::PlayListAdd("music.mp3");
  game.prPlayerName("snake");
  PacksManagerCustom::instance().init();
  // Comes after ChooseLanguage(), as it reports the language settled there.
  OStatisticSystem::gameLoaded(SConfig::language());
  Achievements::testMode = UI::showAchievements;
  createAchievementsInstance();
  AdMobCustom::init(Partner::AD_MOB_ID_ANDROID_BANNER);
  AdMobCustom::visible(false);

  OnResize(nullptr);
}

void Coilrun::ChooseLanguage() {
  const std::string device = deviceLanguage();
  SConfig::language(device);
  // The callback tries one language: it sets it, runs the validity check and returns what SConfig
  // holds afterwards, so the game compares a wish with what it would really get.
  const std::string chosen = UI::iGAME->ChooseLanguage(device, [](const std::string& lang) {
    SConfig::language(lang);
    SConfigLoader::ValidLanguage();
    return SConfig::language();
  });
  // The trials above leave the last language tried in SConfig, so the chosen one has to be set
  // again.
  SConfig::language(chosen);
}

void Coilrun::MakeDebugText() {
  // The field is static and is made once; later calls only set its visibility and add it to the
  // current stage.
  if (!debugTF) {
    const double s = OGlobal::Scale();
    debugTF = std::make_shared<rt::TextField>();
    debugTF->defaultTextFormat(rt::TextFormat("sans-serif", 14, 0xFFFFFF));
    debugTF->multiline(true);
    debugTF->wordWrap(true);
    debugTF->autoSize(rt::TextField::AutoSize::None);
    debugTF->width(500 * s);
    debugTF->height(400 * s);
    debugTF->x(0);
    debugTF->y(100 * s);
    debugTF->mouseEnabled(false);
    debugTF->text("Achivments test enabled");
    // Captures nothing and looks at debugTF on each call, so a line that arrives after
    // ResetStatics() has dropped the field is ignored.
    Achievements::debugText = [](const std::string& line) {
      if (debugTF) debugTF->text(debugTF->text() + "\n" + line);
    };
  }
  debugTF->visible(UI::showAchievements);
  if (rt::Stage* st = stage()) st->addChild(debugTF);
}

namespace {

// The room beyond the background picture: where the screen is taller (or
// wider) than the picture, its wall of tiles and its floor go on to the
// screen's edges, so that no bare stage shows around the design band. Drawn
// in the root's pixels; `band` is the fitted picture's place, `screen` the
// whole stage.
std::shared_ptr<rt::Shape> RoomAround(const rt::Rectangle& band, const rt::Rectangle& screen) {
  auto room = std::make_shared<rt::Shape>();
  // A band without height would make the tile step zero, and the loops below would never end.
  if (band.height <= 0 || screen.width <= 0 || screen.height <= 0) return room;
  rt::Graphics& g = room->graphics();
  // The picture counts as 600 units high. A band of 1200 pixels gives k = 2, tiles of 120 pixels
  // and a ledge 948 pixels below the band's top.
  const double k = band.height / 600;  // picture units to pixels
  const double ledge = band.y + 474 * k, floor = band.y + 500 * k;
  const double left = screen.x, right = screen.x + screen.width, top = screen.y, bottom = screen.y + screen.height;
  g.beginFill(0xF6DFB4);  // the tiles under the picture's light veil
  g.drawRect(left, top, screen.width, ledge - top);
  g.endFill();
  const double tile = 60 * k;
  // Rounds down to a line of the picture's own grid, so the tiles meet the picture without a jump.
  // With tile 60, band.x 0 and left -100, floor(-1.67) is -2 and the first line is at -120.
  const double firstX = band.x + std::floor((left - band.x) / tile) * tile;
  const double firstY = band.y + std::floor((top - band.y) / tile) * tile;
  g.lineStyle(1.5 * k, 0xE8C993);
  for (double x = firstX; x <= right; x += tile) {
    g.moveTo(x, top);
    g.lineTo(x, ledge);
  }
  for (double y = firstY; y <= ledge; y += tile) {
    g.moveTo(left, y);
    g.lineTo(right, y);
  }
  // Ends the line style, or the dots would get an outline.
  g.lineStyle();
  g.beginFill(0xFFFFFF);
  // Dots sit in the middle of the tiles. The inner loop runs up to a tile past the right edge, so
  // a dot cut by that edge is still drawn.
  for (double y = firstY + tile / 2; y < ledge; y += tile)
    for (double x = firstX + tile / 2; x < right + tile; x += tile) g.drawCircle(x, y, 4.8 * k);
  g.endFill();
  // The ledge and the floor are painted after the tiles and cover any dot that hangs below the
  // wall.
  g.beginFill(0xE0A46A);
  g.drawRect(left, ledge, screen.width, floor - ledge);
  g.endFill();
  g.beginFill(0xB86A3A);
  g.drawRect(left, floor, screen.width, bottom - floor);
  g.endFill();
  g.lineStyle(3 * k, 0xA55A2E, 0.6);
  for (double y = band.y + 530 * k; y < bottom; y += 34 * k) {
    g.moveTo(left, y);
    g.lineTo(right, y);
  }
  return room;
}

}  // namespace

void Coilrun::Build() {
  built_ = true;
  iShowMoreGames = false;
  MakeDebugText();

  bg = UI::Create("Universal_BG");
  // An empty sprite takes the place of a missing picture, so the calls on bg below need no null
  // checks.
  if (!bg) bg = std::make_shared<rt::Sprite>();
  GL::resizeBG(bg);
  addChildAt(bg, 0);
  if (rt::Stage* st = stage()) {
    // The stage in the root's own coordinates: with the root at x = 100, the stage's left edge is
    // at -100.
    const rt::Rectangle screen(-x(), -y(), st->stageWidth(), st->stageHeight());
    // Index 0 again, which pushes bg up by one and puts the room behind the picture.
    addChildAt(RoomAround(bg->getBounds(this), screen), 0);
  }

  UI::ReInit();
  OApplication::Init();

  if (SConfig::cheatsEnabled) addChildAt(std::make_shared<OSystem>(), 1);
  prMenuItem(UI::miIntro);

  iLayerWindow = std::make_shared<OSprite>();
  addChild(iLayerWindow);
  // Clips the windows to the background picture's bounds, so that their overhanging art does not
  // spill over the drawn room.
  auto mask = std::make_shared<rt::Shape>();
  const rt::Rectangle area = bg->getBounds(this);
  mask->graphics().beginFill(0xFFFFFF);
  mask->graphics().drawRect(area.x, area.y, area.width, area.height);
  mask->graphics().endFill();
  addChild(mask);
  iLayerWindow->mask(mask);

  PacksManagerCustom::instance().loadData();
  if (rt::Stage* s = stage()) {
    s->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &Coilrun::onSoftKey);
    s->addEventListener(rt::KeyboardEvent::KEY_UP, this, &Coilrun::onSoftKeyUp);
    keysStage_ = s->weak_from_this();
  }

  // The cat's clips, and those of the main menu and the results, are drawn
  // once for the whole run. That is more than a second of work, so it is
  // spread over frames under the splash, and the story opens when they are
  // ready.
  std::weak_ptr<rt::EventDispatcher> weak = weak_from_this();
  // The preloader may call this many frames later, so it holds the root weakly and does nothing
  // once the root is gone.
  auto openComics = [weak] {
    auto self = std::static_pointer_cast<Coilrun>(weak.lock());
    if (!self) return;
    self->prMenuItem(UI::miComics);
    self->OnMenuItem();
  };
  if (cacheEnabled && iPreloader && iPreloader->stage()) {
    iPreloader->PrepareClips(Host(), openComics);
  } else {
    // Nothing is spread over frames on this path: the art is checked in one call, with a count as
    // large as the whole catalogue, and a failure ends the build before any window opens.
    if (iPreloader && !iPreloader->CheckArt(AssetCatalogue::entries().size())) return;
    openComics();
    if (cacheEnabled) CatGame::createCats(Host());
  }
}

// Real resize events are dropped; only the direct call with null from SystemSetup() reaches the
// base class.
void Coilrun::OnResize(rt::Event* event) {
  // The layout made at start stays for the whole run.
  if (event) return;
  OApplication::OnResize(nullptr);
}

// --- The window switch ---

void Coilrun::OnPress(rt::Event* event, const rt::Value& object) {
  // A null event marks a call from code, as in ShowInGameMenu(), with the window id in object.
  if (!event) prMenuItem(object.toInt());
}

std::shared_ptr<OWindow> Coilrun::getTopWindow() const {
  if (!iLayerWindow || iLayerWindow->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<OWindow>(iLayerWindow->getChildAt(iLayerWindow->numChildren() - 1));
}

// Null and unknown windows give -1, so callers may pass iWindow.get() without checking it.
int Coilrun::WindowId(const OWindow* window) const {
  auto it = windowIds_.find(window);
  return it == windowIds_.end() ? -1 : it->second;
}

void Coilrun::Forget(const OWindow* window) { windowIds_.erase(window); }

// A hidden window is finished: it is removed, freed and followed by the next one. A window that is
// visible but inactive stays in the layer, and the next one opens over it. Nothing happens while
// an animation runs.
void Coilrun::OnEnterFrame(rt::Event& event) {
  OApplication::OnEnterFrame(event);
  if (!isStartGame || !iWindow || iWindow->prAnimation()) return;
  if (!iWindow->prVisible()) {
    // The move empties iWindow and leaves a local owner, so removeChild() cannot destroy the
    // window before Free() and Forget() have used it.
    std::shared_ptr<OWindow> closing = std::move(iWindow);
    if (iLayerWindow && closing->parent() == iLayerWindow.get()) iLayerWindow->removeChild(closing.get());
    if (closing->IsBuilt()) closing->Free();
    Forget(closing.get());
    OnMenuItem();
  } else if (!iWindow->prActive()) {
    OnMenuItem();
  }
}

// With always false the game record may skip the write when nothing has changed, which suits the
// frequent call from OnMenuItem(). Leaving and closing pass true.
void Coilrun::SaveProgress(bool always) {
  PacksManagerCustom::instance().saveData();
  Achievements::instance().saveData();
  if (always)
    UI::iGAME->SaveCache();
  else
    UI::iGAME->SaveCacheIfChanged();
}

void Coilrun::OnMenuItem() {
  // Every change of progress (a finish, a skip, a used solution, a reset, a
  // new language) leads to another window, so saving what changed here keeps
  // the file up to date without the screens knowing of it.
  if (built_) SaveProgress(false);
  int id = prMenuItem();
  if (id == UI::miNullWindow) return;
  if (id == UI::miLastWindow) {
    // Going back wakes the window still lying on top of the layer instead of making a new one.
    // With an empty layer the main menu opens.
    if (auto top = getTopWindow()) {
      iWindow = top;
      top->prActive(true);
      return;
    }
    id = UI::miMenu;
  }
  if (id == UI::miPlayGame) id = UI::miGameSP;
  if (!IdOpensWindow(id)) return;
  if (id == UI::miGameSP) UI::iGAME->prMode(0);
  auto window = iCreateWindow ? iCreateWindow(id) : nullptr;
  if (!window) return;
  iWindow = window;
  windowIds_[window.get()] = id;
  // Sets the default follower now, so a window that just hides itself leads somewhere; a window or
  // key handler may still put in another id before that.
  prMenuItem(SuccessorOfWindow(id));
  if (id == UI::miMenu) iShowMoreGames = true;
  // Added last, so code that runs on being added already finds this window as the current one,
  // with its id known.
  if (iLayerWindow) iLayerWindow->addChild(window);
}

void Coilrun::CloseAllWindows() {
  if (!iLayerWindow) return;
  // Collected first, because removing children while walking the layer by index would skip some of
  // them.
  std::vector<std::shared_ptr<OWindow>> windows;
  for (int i = 0; i < iLayerWindow->numChildren(); ++i)
    if (auto w = std::dynamic_pointer_cast<OWindow>(iLayerWindow->getChildAt(i))) windows.push_back(w);
  for (size_t i = 0; i < windows.size(); ++i) {
    const auto& w = windows[i];
    if (w->IsBuilt()) w->Free();
    if (i + 1 < windows.size()) {
      iLayerWindow->removeChild(w.get());
      Forget(w.get());
    } else {
      // The topmost window is only hidden: when it is the current one, OnEnterFrame() finds it
      // invisible, removes it and opens the next id.
      w->prVisible(false);
    }
  }
  OGlobal::ClearLocalCache();
}

// --- Device keys ---

bool Coilrun::InGame() const {
  const int id = WindowId(iWindow.get());
  return id == UI::miGameSP || id == UI::miTest;
}

// InGame() goes first because it copes with a null iWindow; State() is then asked only of a window
// opened as a game.
bool Coilrun::BoardInPlay() const { return InGame() && iWindow->State() == OWGame::ST_PLAY; }

// Needs a current window. Deactivating it makes the next frame open the menu, while the game stays
// underneath to be woken by miLastWindow.
void Coilrun::ShowInGameMenu() {
  OnPress(nullptr, UI::miInGameMenu);
  iWindow->prActive(false);
}

void Coilrun::onSoftKey(rt::KeyboardEvent& event) {
  const Key key = keyOf(event.keyCode);
  if (key == Key::None) return;
  // Done before the window check, so the default handling is stopped even when no window is open
  // yet.
  event.preventDefault();
  if (!iWindow) return;
  const int id = WindowId(iWindow.get());
  switch (key) {
    case Key::Back: OnBackKey(); break;
    case Key::Menu:
      if (id == UI::miMenu) {
        prMenuItem(UI::miOptions);
        // Hiding the main menu is what opens the options: the frame handler takes the id set just
        // before.
        iWindow->prVisible(false);
      } else if (BoardInPlay() && UI::ShowInGameMenu) {
        ShowInGameMenu();
      }
      break;
    case Key::Enter:
      if (id == UI::miInGameMenu) iWindow->prVisible(false);
      break;
    default: break;
  }
}

// A held key sends repeated key-down events. The first one acts at once, at the end of this
// method; the repeats only measure time. After kHoldCountdown the closing window opens, and after
// a further kHoldExit the game exits, unless onSoftKeyUp() has reset the flags.
void Coilrun::OnBackKey() {
  const int32_t now = rt::getTimer();
  if (iKeyBackDown && now - iTimer > kHoldCountdown && !iShowExitWnd) {
    iShowExitWnd = true;
    iWindow->prActive(false);
    prMenuItem(UI::miCloseApp);
    OnMenuItem();
    // Restarts the clock, so the wait for the exit counts from the moment the closing window
    // opened.
    iTimer = now;
  }
  if (iKeyBackDown && iShowExitWnd && now - iTimer > kHoldExit) {
    ExitApplication();
    return;
  }
  // Repeats stop here, so one press closes one window however long it is held.
  if (iKeyBackDown) return;
  const int id = WindowId(iWindow.get());
  auto* results = dynamic_cast<OWResults*>(iWindow.get());
  if (results && results->iBanner) {
    // The cover over the results: back closes it, which closes every
    // window and opens the next level.
    results->iBanner->Close();
  } else if (id != UI::miMenu && id != UI::miSelectLevel && !InGame()) {
    iWindow->prVisible(false);
  } else if (id == UI::miSelectLevel) {
    prMenuItem(UI::miSelectPack);
    iWindow->prVisible(false);
  } else if (InGame()) {
    if (BoardInPlay() && UI::ShowInGameMenu) ShowInGameMenu();
  } else if (iWindow->prActive()) {  // the main menu
    // The main menu is not closed but put to sleep, and the question opens over it at once. A menu
    // that is already inactive ignores the key.
    iWindow->prActive(false);
    prMenuItem(UI::miExitConfirm);
    OnMenuItem();
  }
  iKeyBackDown = true;
  iTimer = now;
}

void Coilrun::onSoftKeyUp(rt::KeyboardEvent& event) {
  if (keyOf(event.keyCode) != Key::Back) return;
  iKeyBackDown = false;
  iShowExitWnd = false;
  iTimer = 0;
  // Letting go in time calls the exit off: the closing window hides and the frame handler moves
  // on.
  if (iWindow && WindowId(iWindow.get()) == UI::miCloseApp) iWindow->prVisible(false);
}

// --- Leaving and returning ---

void Coilrun::SendExitEvent() {
  auto& packs = PacksManagerCustom::instance();
  // Levels count from 0 inside and are reported from 1; the pack number goes out as it is.
  OStatisticSystem::customEvent("exitGame", rt::makeRecord({{"level", std::to_string(packs.currentPack()) + "_" +
                                                                          FORMAT_INT(packs.currentLevel() + 1)}}));
}

void Coilrun::OnDeactivate(rt::Event*) {
  if (!isStartGame) return;
  SendExitEvent();
  SaveProgress(true);
  deactivateTime = rt::getTimer();
  AdMobCustom::visible(false);
  // Leaving by way of a share skips the promotion once and clears the flag. Before the main menu
  // has first opened, iShowMoreGames is false and nothing is shown either.
  if (!UI::SharePressed && iShowMoreGames) {
    if (OSupportSystem::autoShowMoreGames) OSupportSystem::showMoreGames();
  } else {
    UI::SharePressed = false;
  }
}

void Coilrun::OnClose() {
  // Before the start-up there is no progress in memory to lose.
  if (!isStartGame || !built_) return;
  SendExitEvent();
  SaveProgress(true);
}

void Coilrun::OnActivate(rt::Event*) {
  if (!isStartGame) return;
  const int32_t now = rt::getTimer();
  UI::moreGamesClicked = false;
  // An activation without an earlier deactivation must not shift the clocks, and resetting the
  // mark below keeps a second one from adding the same time twice.
  if (deactivateTime != kNotAway) {
    const int32_t away = now - deactivateTime;
    // Moving a start time forward by the absence leaves the elapsed time as it was: away from
    // 10000 to 25000 adds 15000 milliseconds to the level's start and the game's.
    OFieldGame::startGameTime += away;  // the level's own clock leaves the time away out
    totalTimeGame += away;
    deactivateTime = kNotAway;
  }
  // The session clock is not shifted but starts afresh at every return.
  sessionTimeGame = now;
}
