#pragma once
// The game's host for window tests: the art from the symbol library "game",
// the application's layout factories and screen fits, and the root's operations, the
// record's volumes, the save file, the flags and the advertising facade kept
// in fields a test reads and sets. No advertisement is ever loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/GL.h"
#include "app/OCGame.h"
#include "engine/utils/OSound.h"
#include "game/GameHost.h"
#include "runtime/assets/Library.h"

class FakeHost : public GameHost {
 public:
  // What the host answers.
  bool cacheOn = false;
  // Each sound member plays a file of its own name (member.ogg); otherwise
  // a member names a sound without a file.
  bool soundFiles = false;
  // The volumes: those of `record` when a test gives one, else OSound's own.
  OCGame* record = nullptr;
  std::shared_ptr<rt::DisplayObject> background;
  int32_t totalTimeGame = 0, sessionTimeGame = 0;
  bool qnx = false;
  std::string version = "1.0.0";

  // What the host was asked: the root's operations in order ("closeAll",
  // "reInit", "exit"), how often every window was closed, how often the
  // save file was written, the in-game menu flag and the facade's visible
  // flag, each setting in order.
  std::vector<std::string> calls;
  int closedAll = 0;
  int saves = 0;
  bool showInGameMenu = false;
  std::vector<bool> adVisible;

  std::shared_ptr<rt::DisplayObject> CreateAsset(const std::string& member) override {
    return rt::Library::instance().create("game", member);
  }
  OSoundClass Sound(const std::string& member) override {
    return OSoundClass{member, soundFiles ? member + ".ogg" : ""};
  }
  bool CacheEnabled() override { return cacheOn; }
  double SoundVolume() override { return record ? record->prSoundVolume() : OSound::SoundVolume(); }
  void SoundVolume(double v) override { record ? record->prSoundVolume(v) : OSound::SoundVolume(v); }
  double MusicVolume() override { return record ? record->prMusicVolume() : OSound::MusicVolume(); }
  void MusicVolume(double v) override { record ? record->prMusicVolume(v) : OSound::MusicVolume(v); }
  bool SaveCache() override {
    ++saves;
    return true;
  }
  void CloseAllWindows() override {
    ++closedAll;
    calls.push_back("closeAll");
  }
  void ReInit() override { calls.push_back("reInit"); }
  void ExitApplication() override { calls.push_back("exit"); }
  std::string VersionNumber() override { return version; }
  std::shared_ptr<rt::DisplayObject> RootBackground() override { return background; }
  int32_t* TotalTimeMark() override { return &totalTimeGame; }
  int32_t* SessionTimeMark() override { return &sessionTimeGame; }
  void ShowInGameMenu(bool on) override { showInGameMenu = on; }
  bool IsQNX() override { return qnx; }

  rt::Value RowFactory(RowKind kind) override { return AppHost::LayoutRowFactory(kind); }
  int LeftFreeSpace() override { return GL::getLeftFreeSpace(); }
  rt::Rectangle RectGame() override { return GL::getRectGame(); }
  std::shared_ptr<rt::DisplayObject> Header(const std::string& text, double width, double size,
                                            const std::string& colour, double x, double y) override {
    return AppHost::LayoutHeader(text, width, size, colour, x, y);
  }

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

 protected:
  std::shared_ptr<rt::DisplayObject> FitTo(Fit fit, std::shared_ptr<rt::DisplayObject> object) override {
    return AppHost::LayoutFit(fit, std::move(object));
  }
};
