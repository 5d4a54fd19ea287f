/*
 * Carries the start-up from the splash's hand-over to the running game, spreading slow work over
 * displayed frames. addApplication starts the loader, StartGame runs the callback, and that
 * callback may start a hold, in which case OnHoldFrame hides the splash instead of StartGame.
 * Drawing under the logo has its own frame handler, which gives way as soon as Holding() is true.
 */
#include "app/Preloader.h"

#include "app/AssetCatalogue.h"
#include "app/Coilrun.h"
#include "app/GL.h"
#include "app/UI.h"
#include "engine/core/OConfiguration.h"
#include "engine/utils/OSound.h"
#include "engine/utils/OTrace.h"
#include "game/objects/CatGame.h"
#include "game/util/ClipCache.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWResults.h"
#include "game/util/SConfigLoader.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DesktopServices.h"

Preloader::Preloader(std::function<void()> callback) : iCallBack(std::move(callback)) {}

// Defined here because the unique_ptr member needs the complete SConfigLoader, which the header
// only declares.
Preloader::~Preloader() = default;

void Preloader::addApplication() {
  OSAppLoader::addApplication();
  // StartGame uses iConfigLoader, so the loader must not report completion from inside its
  // constructor, before the pointer is assigned.
  iConfigLoader = std::make_unique<SConfigLoader>([this] { StartGame(); },
                                                  rt::DesktopServices::current().systemInfo().parameters,
                                                  &Preloader::CannotStart);
}

void Preloader::CannotStart(const std::string& message) {
  // The game cannot run without the file: the loader has traced it; say so
  // where the player looks too, and end.
  rt::DesktopServices& desktop = rt::DesktopServices::current();
  std::string error;
  if (!desktop.showMessageBox(UI::strGameName + " cannot start", message, {"OK"}, &error)) OTrace::write(error);
  desktop.exit(kCannotStartStatus);
}

void Preloader::StartGame() {
  iConfigLoader->Free();
  // No engine configuration ships with the game.
  OConfiguration::init(SConfigLoader::getXMLFile(SConfigLoader::CONFIG_ID), rt::XmlNode());
  if (rt::Stage* s = stage()) {
    GL::stageWidth = s->stageWidth();
    GL::stageHeight = s->stageHeight();
  }
  Coilrun::isStartGame = true;
  if (iCallBack) iCallBack();
  // Tested after the callback, since it is the callback that may have begun a hold.
  if (!Holding()) visible(false);
}

bool Preloader::CheckArt(size_t budget) {
  if (iArtBroken) return false;
  const std::string broken = AssetCatalogue::brokenRequiredArt(iArtChecked, budget);
  if (!broken.empty()) {
    // Remembered so that later frames neither check again nor open a second message box while the
    // application is ending.
    iArtBroken = true;
    CannotStart("The game cannot start: its picture " + broken);
    return false;
  }
  return iArtChecked >= AssetCatalogue::entries().size();
}

void Preloader::HoldWhile(std::function<bool()> step, std::function<void()> then) {
  // Must come before iHoldStep is set, as that is what Holding() reads. A call during a hold keeps
  // the one listener and replaces both functions.
  if (!Holding()) addEventListener(rt::Event::ENTER_FRAME, this, &Preloader::OnHoldFrame);
  iHoldStep = std::move(step);
  iHoldThen = std::move(then);
}

void Preloader::PrepareClips(const std::shared_ptr<GameHost>& host, std::function<void()> then) {
  OWMenu::WantClips(host);
  OWResults::WantClips(host);
  OWGame::WantClips(*host);
  iStorySlices = 0;
  HoldWhile(
      [this, host] {
        // The art is checked alongside the sounds and clips, in the frames
        // they take anyway.
        const bool artIn = CheckArt(kArtSlice);
        if (iArtBroken || !OSound::DecodeSounds(kSoundSlice) || !CatGame::prepareCats(host, kClipSliceSteps) ||
            !ClipCache::Prepare(kClipSliceSteps) || !artIn)
          return false;
        // The story, which opens next, is read in a slice of its own, and
        // measured (which the art keeps) in another; its first page and its
        // title are drawn in one each.
        switch (iStorySlices++) {
          // Each slice returns false even though its work is done, so four frames do the slices
          // and a fifth ends the hold.
          case 0: UI::Create("Comics"); return false;
          case 1:
            if (auto story = UI::Create("Comics")) story->height();
            return false;
          case 2: OWComics::PrepareFirstPage(*host); return false;
          case 3: OWComics::PrepareTitle(*host); return false;
          default: return true;
        }
      },
      std::move(then));
}

void Preloader::DrawUnderSplash(const std::shared_ptr<GameHost>& host) {
  if (!iSplashHost) addEventListener(rt::Event::ENTER_FRAME, this, &Preloader::OnSplashFrame);
  iSplashHost = host;
  OWMenu::WantClips(host);
}

void Preloader::OnSplashFrame(rt::Event&) {
  // Once a hold has begun this stops drawing and lets go of the host; the step from PrepareClips
  // draws what is left.
  if (!Holding() && iSplashHost &&
      !(CatGame::prepareCats(iSplashHost, kSplashSliceSteps) && ClipCache::Prepare(kSplashSliceSteps)))
    return;
  removeEventListener(rt::Event::ENTER_FRAME, this, &Preloader::OnSplashFrame);
  iSplashHost = nullptr;
}

void Preloader::OnHoldFrame(rt::Event&) {
  if (iHoldStep && !iHoldStep()) return;
  removeEventListener(rt::Event::ENTER_FRAME, this, &Preloader::OnHoldFrame);
  iHoldStep = nullptr;
  // Moved to a local and both members cleared first, so Holding() is already false while `then`
  // runs. Hiding comes last, which keeps the splash up over that work.
  auto then = std::move(iHoldThen);
  iHoldThen = nullptr;
  if (then) then();
  visible(false);
}
