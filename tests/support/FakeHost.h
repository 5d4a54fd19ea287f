#pragma once
// The game's host for window tests, composed of one small fake per role:
//   FakeArt         the art from the symbol library "game", the sounds by
//                   member, the stage, the application's layout factories
//                   and fits;
//   FakeRecord      the volumes (of `record` when a test gives one, else
//                   OSound's own), the save file's writes counted, the clock
//                   marks in fields, the run's own progress registry and
//                   achievements, analytics sent as the application sends
//                   them (a test keeps them with AnalyticsRecorder);
//   FakeNavigation  the root's operations noted in order, an id pushed on the
//                   window-id stack of whatever root there is, the flags and
//                   the screens' notes in fields;
//   FakeAds         no advertisement is ever loaded; the visible flag noted.
// FakeHost is all four; a test that needs one role otherwise composes its
// own host from the others:
//
//   struct Loaded : FakeAds { bool AdLoaded() override { return true; } };
//   auto host = std::make_shared<FakeHostOf<FakeArt, FakeRecord, FakeNavigation, Loaded>>();
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/GL.h"
#include "app/OCGame.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/interface/OApplication.h"
#include "engine/utils/OSound.h"
#include "game/GameHost.h"
#include "game/achievements/Achievements.h"
#include "game/util/PacksManagerCustom.h"
#include "runtime/assets/Library.h"

class FakeArt : public virtual ArtHost {
 public:
  bool cacheOn = false;
  // Each sound member plays a file of its own name (member.ogg); otherwise
  // a member names a sound without a file.
  bool soundFiles = false;

  std::shared_ptr<rt::DisplayObject> CreateAsset(const std::string& member) override {
    return rt::Library::instance().create("game", member);
  }
  OSoundClass Sound(const std::string& member) override {
    return OSoundClass{member, soundFiles ? member + ".ogg" : ""};
  }
  bool CacheEnabled() override { return cacheOn; }
  rt::Stage* Stage() override { return OGlobal::prStage(); }
  rt::Value RowFactory(RowKind kind) override { return AppHost::LayoutRowFactory(kind); }
  int LeftFreeSpace() override { return GL::getLeftFreeSpace(); }
  rt::Rectangle RectGame() override { return GL::getRectGame(); }
  std::shared_ptr<rt::DisplayObject> Header(const std::string& text, double width, double size,
                                            const std::string& colour, double x, double y) override {
    return AppHost::LayoutHeader(text, width, size, colour, x, y);
  }

 protected:
  std::shared_ptr<rt::DisplayObject> FitTo(Fit fit, std::shared_ptr<rt::DisplayObject> object) override {
    return AppHost::LayoutFit(fit, std::move(object));
  }
};

class FakeRecord : public virtual RecordHost {
 public:
  OCGame* record = nullptr;
  int32_t totalTimeGame = 0, sessionTimeGame = 0;
  // How often the save file was written.
  int saves = 0;

  double SoundVolume() override { return record ? record->prSoundVolume() : OSound::SoundVolume(); }
  void SoundVolume(double v) override { record ? record->prSoundVolume(v) : OSound::SoundVolume(v); }
  double MusicVolume() override { return record ? record->prMusicVolume() : OSound::MusicVolume(); }
  void MusicVolume(double v) override { record ? record->prMusicVolume(v) : OSound::MusicVolume(v); }
  bool SaveCache() override {
    ++saves;
    return true;
  }
  int32_t* TotalTimeMark() override { return &totalTimeGame; }
  int32_t* SessionTimeMark() override { return &sessionTimeGame; }
  PacksManagerCustom& Packs() override { return PacksManagerCustom::instance(); }
  Achievements& Achieved() override { return Achievements::instance(); }
  void Analytics(const std::string& name, const rt::Value& parameters) override {
    OStatisticSystem::customEvent(name, parameters);
  }
  void MenuButtonClicked(MenuButton button) override {
    switch (button) {
      case MenuButton::Play: OStatisticSystem::clickPlayButton(); break;
      case MenuButton::Options: OStatisticSystem::clickOptionsButton(); break;
      case MenuButton::MoreGames: OStatisticSystem::clickMoregamesButton(); break;
    }
  }
  void LanguageChanged(const std::string& language) override { OStatisticSystem::languageChanged(language); }
};

class FakeNavigation : public virtual NavigationHost {
 public:
  std::shared_ptr<rt::DisplayObject> background;
  bool qnx = false;
  std::string version = "1.0.0";
  // The root's operations in order ("closeAll", "reInit", "exit"), how often
  // every window was closed, the ids pushed, and the in-game menu flag.
  std::vector<std::string> calls;
  int closedAll = 0;
  std::vector<int> pushed;
  bool showInGameMenu = false;

  void Push(int id) override {
    pushed.push_back(id);
    if (OApplication::sInstance) OApplication::sInstance->prMenuItem(id);
  }
  void CloseAllWindows() override {
    ++closedAll;
    calls.push_back("closeAll");
  }
  void ReInit() override { calls.push_back("reInit"); }
  void ExitApplication() override { calls.push_back("exit"); }
  std::string VersionNumber() override { return version; }
  // The background moves on whatever root there is.
  bool TakeBackground() override { return TakeFrom(OApplication::sInstance, background); }
  void ReturnBackground() override { ReturnTo(OApplication::sInstance, background); }
  void ShowInGameMenu(bool on) override { showInGameMenu = on; }
  bool IsQNX() override { return qnx; }
  ScreenNotes& Notes() override { return notes; }

  ScreenNotes notes;
};

class FakeAds : public virtual AdHost {
 public:
  // The facade's visible flag, each setting in order.
  std::vector<bool> adVisible;

  void ShowBottomBanner() override {}
  void AdVisible(bool on) override { adVisible.push_back(on); }
  bool AdLoaded() override { return false; }
  bool AdRectLoaded() override { return false; }
  bool FullAdReady() override { return false; }
  void ShowFullAd() override {}
  void OnFullAdClosed(std::function<void()>) override {}
  void ShowAdCenterBig() override {}
  void LoadFullAd() override {}
  bool MayOfferBanner(int, int) override { return false; }
  std::shared_ptr<OWBanner> MakeBanner() override { return nullptr; }
};

template <class Art = FakeArt, class Record = FakeRecord, class Navigation = FakeNavigation, class Ads = FakeAds>
class FakeHostOf : public GameHost, public Art, public Record, public Navigation, public Ads {};

class FakeHost : public FakeHostOf<> {};
