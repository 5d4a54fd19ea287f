#pragma once
// The application's side of GameHost, every role at once: the registry's
// art and sounds with the layout factories (art), the game record (record),
// the root's operations and the registry's flags (navigation), and the
// advertising facade (ads). The root makes one and hands it to every window
// it opens.
#include <memory>

#include "game/GameHost.h"

class Coilrun;

class AppHost : public GameHost, public std::enable_shared_from_this<AppHost> {
 public:
  // The host may outlive its root (tests make several), so it holds it weakly.
  explicit AppHost(std::weak_ptr<Coilrun> root) : root_(std::move(root)) {}

  // Art and sound.
  std::shared_ptr<rt::DisplayObject> CreateAsset(const std::string& member) override;
  OSoundClass Sound(const std::string& member) override;
  bool CacheEnabled() override;
  rt::Stage* Stage() override;
  rt::Value RowFactory(RowKind kind) override;
  int LeftFreeSpace() override;
  rt::Rectangle RectGame() override;
  std::shared_ptr<rt::DisplayObject> Header(const std::string& text, double width, double size,
                                            const std::string& colour, double x, double y) override;
  // The record.
  double SoundVolume() override;
  void SoundVolume(double v) override;
  double MusicVolume() override;
  void MusicVolume(double v) override;
  bool SaveCache() override;
  int32_t* TotalTimeMark() override;
  int32_t* SessionTimeMark() override;
  PacksManagerCustom& Packs() override;
  Achievements& Achieved() override;
  void Analytics(const std::string& name, const rt::Value& parameters) override;
  void MenuButtonClicked(MenuButton button) override;
  void LanguageChanged(const std::string& language) override;
  // Navigation.
  void Push(int id) override;
  void CloseAllWindows() override;
  void ReInit() override;
  void ExitApplication() override;
  std::string VersionNumber() override;
  bool TakeBackground() override;
  void ReturnBackground() override;
  void ShowInGameMenu(bool on) override;
  bool IsQNX() override;
  ScreenNotes& Notes() override { return notes_; }
  // Ads.
  void ShowBottomBanner() override;
  void AdVisible(bool on) override;
  bool AdLoaded() override;
  bool AdRectLoaded() override;
  bool FullAdReady() override;
  void ShowFullAd() override;
  void OnFullAdClosed(std::function<void()> done) override;
  void ShowAdCenterBig() override;
  void LoadFullAd() override;
  bool MayOfferBanner(int pack, int level) override;
  std::shared_ptr<OWBanner> MakeBanner() override;

  // The layout factories' side, shared with the tests' host.
  static rt::Value LayoutRowFactory(RowKind kind);
  static std::shared_ptr<rt::DisplayObject> LayoutFit(Fit fit, std::shared_ptr<rt::DisplayObject> object);
  static std::shared_ptr<rt::DisplayObject> LayoutHeader(const std::string& text, double width, double size,
                                                         const std::string& colour, double x, double y);

  // The share texts and links, which the share calls read from their
  // settings rather than from a window.
  static void InstallShareSettings();

 protected:
  std::shared_ptr<rt::DisplayObject> FitTo(Fit fit, std::shared_ptr<rt::DisplayObject> object) override;

 private:
  std::weak_ptr<Coilrun> root_;
  ScreenNotes notes_;
};
