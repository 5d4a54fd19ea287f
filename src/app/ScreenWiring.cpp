/*
 * Fills the static hook tables that the game's windows and screens call, mostly with small lambdas
 * that forward to the registry, the layout factories, the advertisements and the root. A lambda
 * looks up its value when it is called, so the game sees the current volume or banner state, while
 * a plain assignment keeps what held at installation. The WindowServices hooks come first because
 * ScreenServices takes several of them over.
 */
#include "app/ScreenWiring.h"

#include "app/AdMobCustom.h"
#include "app/Coilrun.h"
#include "app/GL.h"
#include "app/OCGame.h"
#include "app/Partner.h"
#include "app/UI.h"
#include "engine/ad/OAdController.h"
#include "engine/ad/OMoreGames.h"
#include "game/board/Assets.h"
#include "game/board/OFieldGame.h"
#include "game/objects/CatGame.h"
#include "game/util/SMovieBitmap.h"
#include "game/util/ScreenServices.h"
#include "game/util/Share.h"
#include "game/windows/GameWindowServices.h"
#include "game/windows/OWBanner.h"
#include "game/windows/OWComics.h"
#include "game/windows/WindowServices.h"

// Another call overwrites the hooks of the one before, so closeAllWindows then acts on the newer
// root.
void InstallScreenHooks(Coilrun& root) {
  auto& h = WindowServices::hooks;
  h.createAsset = [](const std::string& member) { return UI::Create(member); };
  h.sound = [](const std::string& member) { return UI::Sound(member); };
  h.cacheEnabled = [] { return Coilrun::cacheEnabled; };
  // The volume lambdas go through iGAME, whose arrow runs UI::Init, so the first call may create
  // the game record; installing them does not.
  h.soundVolume = [] { return UI::iGAME->prSoundVolume(); };
  h.setSoundVolume = [](double v) { UI::iGAME->prSoundVolume(v); };
  h.musicVolume = [] { return UI::iGAME->prMusicVolume(); };
  h.setMusicVolume = [](double v) { UI::iGAME->prMusicVolume(v); };
  // The hook may outlive this root (tests make several), so it holds it weakly.
  std::weak_ptr<rt::EventDispatcher> weakRoot = root.weak_from_this();
  // The root must already be owned by a std::shared_ptr, or weak_from_this gives an empty pointer
  // and this hook does nothing. The downcast holds because the pointer was taken from a Coilrun.
  h.closeAllWindows = [weakRoot] {
    if (auto r = weakRoot.lock()) static_cast<Coilrun&>(*r).CloseAllWindows();
  };
  h.reInit = [] { UI::ReInit(); };
  h.exitApplication = [] { Coilrun::ExitApplication(); };
  h.versionNumber = [] { return std::string(UI::sVersion); };
  h.resizeBG = [](std::shared_ptr<rt::DisplayObject> o) { return GL::resizeBG(std::move(o)); };
  h.resizeBGDisplayObject = [](std::shared_ptr<rt::DisplayObject> o) { return GL::resizeBGDisplayObject(std::move(o)); };
  h.resizePanel = [](std::shared_ptr<rt::DisplayObject> o) { return GL::resizePanel(std::move(o)); };
  h.centeringBG = [](std::shared_ptr<rt::DisplayObject> o) { return GL::centeringBG(std::move(o)); };
  h.leftFreeSpace = [] { return GL::getLeftFreeSpace(); };
  h.rectGame = [] { return GL::getRectGame(); };
  h.header = [](const std::string& text, double width, double size, const std::string& colour, double x,
                double y) -> std::shared_ptr<rt::DisplayObject> {
    // GL::Header takes one layout row, so the arguments are put in row order: factory, width,
    // size, colour, text, then position.
    return GL::Header(rt::makeArray({GL::HeaderF(), width, size, colour, text, x, y}));
  };
  // The menu and the selection screens ask for the bottom banner unless the
  // banner (not the centre rectangle) is already loaded.
  auto bottomBanner = [] {
    // Nothing loaded: ask. Centre rectangle loaded: ask, so the banner takes over. Banner loaded:
    // leave it.
    if (!(AdMobCustom::adLoaded() && !AdMobCustom::adRectLoaded()))
      AdMobCustom::showAdBottomRightBig(Partner::AD_MOB_ID_ANDROID_BANNER);
  };
  h.showMenuBanner = bottomBanner;
  h.adVisible = [](bool on) { AdMobCustom::visible(on); };
  h.adLoaded = [] { return AdMobCustom::adLoaded(); };
  h.fullAdReady = [] { return AdMobCustom::fullAdReady(); };
  h.showFullAd = [] { AdMobCustom::showFullAd(); };
  h.onFullAdClosed = [](std::function<void()> f) { AdMobCustom::addFullAdCallBack(std::move(f)); };

  auto& sh = ScreenServices::hooks;
  // Copies of the hooks set above; replacing one in WindowServices later does not change the copy
  // here.
  sh.createAsset = h.createAsset;
  sh.sound = h.sound;
  sh.headerF = GL::HeaderF();
  sh.textAlignF = GL::TextAlignF();
  sh.invisibleButtonF = GL::InvisibleButtonF();
  sh.resizePanel = h.resizePanel;
  sh.resizeBG = h.resizeBG;
  sh.leftFreeSpace = h.leftFreeSpace;
  sh.closeAllWindows = h.closeAllWindows;
  // Addresses rather than values, so the screens reach the state as it is at the time of use.
  sh.totalTimeGame = &Coilrun::totalTimeGame;
  sh.sessionTimeGame = &Coilrun::sessionTimeGame;
  sh.comicsMusicPlayed = &OWComics::comicsMusicPlayed;
  sh.selectionBanner = bottomBanner;
  sh.adVisible = h.adVisible;
  sh.isQNX = [] { return UI::isQNX; };
  // No advertisement ever loads here, so the results never get as far as
  // making the cover; the route is kept whole all the same.
  sh.adLoaded = h.adLoaded;
  sh.mayOfferBanner = &Partner::mayOfferBanner;
  // The slot is read at each call, so the banner gets the table of the language applied last.
  sh.makeBanner = [] { return OIObject::Create<OWBanner>(UI::OWBanner); };

  auto& g = GameWindowServices::hooks;
  g.setShowInGameMenu = [](bool on) { UI::ShowInGameMenu = on; };
  g.rootBackground = []() -> std::shared_ptr<rt::DisplayObject> { return Coilrun::bg; };
  g.saveCache = [] { return UI::iGAME->SaveCache(); };
  g.adRectLoaded = [] { return AdMobCustom::adRectLoaded(); };
  g.showAdCenterBig = [] { AdMobCustom::showAdCenterBig(Partner::AD_MOB_ID_ANDROID_IAB_MRECT); };
  g.loadFullAd = [] { AdMobCustom::loadFullAd(Partner::AD_MOB_ID_ANDROID_FULL); };

  // Taken once, so Coilrun::cacheEnabled must be settled before this call; Assets below asks anew
  // each time.
  CatGame::cacheEnabled = Coilrun::cacheEnabled;
  CatGame::soundClass = [](const std::string& member) { return UI::Sound(member); };
  Assets::cacheEnabled = [] { return Coilrun::cacheEnabled; };
  OFieldGame::onWinStep = [] { UI::ShowInGameMenu = false; };
  // Moves the level's start by the time away: a start of 10000 with 3000 away becomes 13000, and
  // time measured from it comes out 3000 shorter.
  Coilrun::shiftLevelClock = [](int32_t away) { OFieldGame::startGameTime += away; };
  SMovieBitmap::loopSoundVolume = [] { return UI::iGAME->prSoundVolume(); };

  Share::settings.gameName = UI::strGameName;
  Share::settings.namePlatform = UI::sNamePlatform;
  Share::settings.storeLink = Partner::linkFacebook;
  Share::settings.facebookAppId = Partner::iFacebookAppId;
  Share::settings.menuPicture = "https://" + UI::strSite + "/img/menu.png";
  Share::settings.gameIconUrl = [] {
    // Without a controller, or with one that has no icon address yet, the result is an empty
    // string.
    auto* ads = OAdController::instanse();
    auto url = ads ? ads->getMyGameIconURL() : std::nullopt;
    return url ? *url : std::string();
  };
  Share::settings.sharePressed = [] { UI::SharePressed = true; };
}
