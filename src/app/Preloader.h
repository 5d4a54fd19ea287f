#pragma once
// The splash that loads the game: once the logo wipe is complete it starts
// the content loader; when every file is in, it initialises the
// configuration, records the stage size for the layout factories, raises the
// root's start flag, runs its callback (the root's Init, which does the
// whole start-up) and hides itself. The root makes it at construction and
// puts it on the stage above itself.
//
// When a file the game cannot do without fails to load, the message goes to
// the trace and to a message box, and the application is asked to end with
// kCannotStartStatus.
#include <functional>
#include <memory>
#include <string>

#include "app/OSAppLoader.h"

class GameHost;
class SConfigLoader;

class Preloader : public OSAppLoader {
 public:
  // Put before every content path by the loader; empty in this game.
  static inline std::string sPath;
  static inline std::string baseUrl;

  static constexpr int kCannotStartStatus = 1;

  explicit Preloader(std::function<void()> callback = nullptr);
  ~Preloader() override;

  // Whether the content loader has been started.
  bool Loading() const { return iConfigLoader != nullptr; }

  // Keeps the splash up over work that the start-up leaves for later frames:
  // `step` runs once per displayed frame until it says it is done; then
  // `then` runs and the splash hides. Called from the completion callback,
  // it holds the hiding that would follow it.
  void HoldWhile(std::function<bool()> step, std::function<void()> then);
  // The start-up's decoding of the sounds, kSoundSlice files a frame, then
  // its drawing of the clips that are drawn once for the run (what the
  // splash left of the cat's shared clips and the main menu's, the results'
  // clip, and the cat's gape for the food of the level a session opens
  // first), kClipSliceSteps steps a frame (a clip frame drawn is a few
  // milliseconds), and last the story: its art read, measured, and its
  // first page and title drawn, a slice each. Held as above, `then` runs
  // once all is ready. Counts rather than times, so that the start-up takes
  // the same frames however fast the machine is. The clips come from
  // `host`; the main menu's are asked for again, in case the screen changed
  // size since the splash asked.
  void PrepareClips(const std::shared_ptr<GameHost>& host, std::function<void()> then);
  static constexpr int kClipSliceSteps = 6;
  static constexpr int kSoundSlice = 2;
  bool Holding() const { return static_cast<bool>(iHoldStep); }

  // The art the game cannot do without (AssetCatalogue::required), loaded
  // and kept, at most `budget` pictures a call, in the hold's frames:
  // true once all of it is in; false while some is still to come, or for
  // good once a picture failed, which the game cannot start without (told
  // as a broken content file is).
  bool CheckArt(size_t budget);
  static constexpr size_t kArtSlice = 8;

  // The cat's shared clips and the main menu's clips need nothing of the
  // content, so their drawing starts while the logo shows: kSplashSliceSteps
  // steps a frame, few enough that the logo keeps its frame rate, until they
  // are drawn or the hold above takes the rest over.
  void DrawUnderSplash(const std::shared_ptr<GameHost>& host);
  static constexpr int kSplashSliceSteps = 2;

 protected:
  void addApplication() override;

 private:
  void StartGame();
  static void CannotStart(const std::string& message);
  void OnHoldFrame(rt::Event& e);
  void OnSplashFrame(rt::Event& e);

  std::function<void()> iCallBack;
  std::unique_ptr<SConfigLoader> iConfigLoader;
  std::function<bool()> iHoldStep;
  std::function<void()> iHoldThen;
  std::shared_ptr<GameHost> iSplashHost;
  int iStorySlices = 0;
  size_t iArtChecked = 0;
  bool iArtBroken = false;
};
