/*
 * Gives the engine and the screens one object through which to reach the application's statics, so
 * that they need not name UI, GL, Coilrun or Partner themselves. Most calls forward straight to
 * one of those and keep nothing here; the root window is the exception, held weakly in root_.
 * Layout calls pass through a Layout counterpart that picks the GL function, and ad calls end in
 * the flags of AdMobCustom. MakeBanner hands out shared_from_this(), so the host itself must be
 * owned by a shared_ptr.
 */
#include "app/AppHost.h"

#include "app/AdMobCustom.h"
#include "app/Coilrun.h"
#include "app/GL.h"
#include "app/OCGame.h"
#include "app/Partner.h"
#include "app/UI.h"
#include "engine/ad/OAdController.h"
#include "game/util/Share.h"
#include "game/windows/OWBanner.h"

std::shared_ptr<rt::DisplayObject> AppHost::CreateAsset(const std::string& member) { return UI::Create(member); }
OSoundClass AppHost::Sound(const std::string& member) { return UI::Sound(member); }
bool AppHost::CacheEnabled() { return Coilrun::cacheEnabled; }

// The volume calls and SaveCache all go through UI::iGAME, which must be set before any of them is
// used.
double AppHost::SoundVolume() { return UI::iGAME->prSoundVolume(); }
void AppHost::SoundVolume(double v) { UI::iGAME->prSoundVolume(v); }
double AppHost::MusicVolume() { return UI::iGAME->prMusicVolume(); }
void AppHost::MusicVolume(double v) { UI::iGAME->prMusicVolume(v); }
bool AppHost::SaveCache() { return UI::iGAME->SaveCache(); }

void AppHost::CloseAllWindows() {
  // The weak reference does not keep the root alive; once the root is gone, closing the windows
  // quietly does nothing.
  if (auto root = root_.lock()) root->CloseAllWindows();
}
void AppHost::ReInit() { UI::ReInit(); }
void AppHost::ExitApplication() { Coilrun::ExitApplication(); }
std::string AppHost::VersionNumber() { return UI::sVersion; }
std::shared_ptr<rt::DisplayObject> AppHost::RootBackground() { return Coilrun::bg; }
// Both marks are handed out as pointers to Coilrun's statics, so a write through them changes the
// application's own counters.
int32_t* AppHost::TotalTimeMark() { return &Coilrun::totalTimeGame; }
int32_t* AppHost::SessionTimeMark() { return &Coilrun::sessionTimeGame; }
void AppHost::ShowInGameMenu(bool on) { UI::ShowInGameMenu = on; }
bool AppHost::IsQNX() { return UI::isQNX; }

rt::Value AppHost::RowFactory(RowKind kind) { return LayoutRowFactory(kind); }

rt::Value AppHost::LayoutRowFactory(RowKind kind) {
  switch (kind) {
    case RowKind::Header: return GL::HeaderF();
    case RowKind::TextAlign: return GL::TextAlignF();
    case RowKind::InvisibleButton: return GL::InvisibleButtonF();
  }
  // Reached only by a value outside the listed kinds; the result is then a null value, not a
  // factory.
  return nullptr;
}
int AppHost::LeftFreeSpace() { return GL::getLeftFreeSpace(); }
rt::Rectangle AppHost::RectGame() { return GL::getRectGame(); }
std::shared_ptr<rt::DisplayObject> AppHost::Header(const std::string& text, double width, double size,
                                                   const std::string& colour, double x, double y) {
  return LayoutHeader(text, width, size, colour, x, y);
}
std::shared_ptr<rt::DisplayObject> AppHost::LayoutHeader(const std::string& text, double width, double size,
                                                         const std::string& colour, double x, double y) {
  // Packs the arguments into a typed row and writes it out in the form GL::Header reads, with the
  // factory included as for any layout row.
  return GL::Header(LayoutRow::Write(GL::HeaderRow{
      .factory = GL::HeaderF(), .w = width, .size = size, .colour = colour, .text = text, .x = x, .y = y}));
}

std::shared_ptr<rt::DisplayObject> AppHost::FitTo(Fit fit, std::shared_ptr<rt::DisplayObject> object) {
  return LayoutFit(fit, std::move(object));
}

std::shared_ptr<rt::DisplayObject> AppHost::LayoutFit(Fit fit, std::shared_ptr<rt::DisplayObject> object) {
  switch (fit) {
    case Fit::BG: return GL::resizeBG(std::move(object));
    case Fit::BGDisplayObject: return GL::resizeBGDisplayObject(std::move(object));
    case Fit::Panel: return GL::resizePanel(std::move(object));
    case Fit::CenteringBG: return GL::centeringBG(std::move(object));
  }
  // A value outside the enum hands the object back unfitted. It is still intact here, since each
  // case that moves it also returns.
  return object;
}

// The menu and the selection screens ask for the bottom banner unless the
// banner (not the centre rectangle) is already loaded.
void AppHost::ShowBottomBanner() {
  // With adLoaded false the request goes out whatever the rectangle flag says; it is skipped only
  // for loaded true and rectangle false.
  if (!(AdMobCustom::adLoaded() && !AdMobCustom::adRectLoaded()))
    AdMobCustom::showAdBottomRightBig(Partner::AD_MOB_ID_ANDROID_BANNER);
}
void AppHost::AdVisible(bool on) { AdMobCustom::visible(on); }
bool AppHost::AdLoaded() { return AdMobCustom::adLoaded(); }
bool AppHost::AdRectLoaded() { return AdMobCustom::adRectLoaded(); }
bool AppHost::FullAdReady() { return AdMobCustom::fullAdReady(); }
void AppHost::ShowFullAd() { AdMobCustom::showFullAd(); }
// There is a single callback slot, so a second registration replaces the first.
void AppHost::OnFullAdClosed(std::function<void()> done) { AdMobCustom::addFullAdCallBack(std::move(done)); }
// Afterwards AdRectLoaded() answers true while AdLoaded() stays false, so the rectangle flag alone
// does not mean that an ad is there.
void AppHost::ShowAdCenterBig() { AdMobCustom::showAdCenterBig(Partner::AD_MOB_ID_ANDROID_IAB_MRECT); }
void AppHost::LoadFullAd() { AdMobCustom::loadFullAd(Partner::AD_MOB_ID_ANDROID_FULL); }
bool AppHost::MayOfferBanner(int pack, int level) { return Partner::mayOfferBanner(pack, level); }
// No advertisement ever loads here, so the results never get as far as
// making the cover; the route is kept whole all the same.
std::shared_ptr<OWBanner> AppHost::MakeBanner() { return OIObject::Create<OWBanner>(UI::OWBanner, shared_from_this()); }

// The names, links and picture address are read once, when this runs, so UI and Partner must hold
// their final values by then. The two callbacks look at their sources only when called.
void AppHost::InstallShareSettings() {
  Share::settings.gameName = UI::strGameName;
  Share::settings.namePlatform = UI::sNamePlatform;
  Share::settings.storeLink = Partner::linkFacebook;
  Share::settings.facebookAppId = Partner::iFacebookAppId;
  Share::settings.menuPicture = "https://" + UI::strSite + "/img/menu.png";
  Share::settings.gameIconUrl = [] {
    auto* ads = OAdController::instanse();
    // No controller and a controller without an address both end as an empty string, so the caller
    // never handles a missing value.
    auto url = ads ? ads->getMyGameIconURL() : std::nullopt;
    return url ? *url : std::string();
  };
  Share::settings.sharePressed = [] { UI::SharePressed = true; };
}
