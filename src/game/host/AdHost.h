#pragma once
// The host's advertising facade: the bottom banner of the menu and the
// selection screens, the facade's visible flag and what is loaded, the
// full-screen ad, the centre rectangle of the game screen, and the cover
// offered between two levels with the window that shows it.
#include <functional>
#include <memory>

class OWBanner;

class AdHost {
 public:
  virtual ~AdHost() = default;

  virtual void ShowBottomBanner() = 0;
  virtual void AdVisible(bool on) = 0;
  virtual bool AdLoaded() = 0;
  virtual bool AdRectLoaded() = 0;
  virtual bool FullAdReady() = 0;
  virtual void ShowFullAd() = 0;
  virtual void OnFullAdClosed(std::function<void()> done) = 0;
  virtual void ShowAdCenterBig() = 0;
  virtual void LoadFullAd() = 0;
  // Whether the cover may be offered after this level (pack and level 0-based).
  virtual bool MayOfferBanner(int pack, int level) = 0;
  virtual std::shared_ptr<OWBanner> MakeBanner() = 0;
};
