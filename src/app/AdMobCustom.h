#pragma once
// The advertising facade. The game shows no ads and calls no ad service: the
// operations only keep the flags the screens ask about. No ad ever loads
// (adLoaded is false) and no full-screen ad is ever ready, so every screen
// takes its branch for an ad that has not loaded.
#include <functional>
#include <string>
#include <utility>

class AdMobCustom {
 public:
  static void init(const std::string& bannerUnitId);
  static void showAdTopBig(const std::string& unitId = "");
  static void showAdBottomRightBig(const std::string& unitId = "");
  static void showAdCenterBig(const std::string& unitId = "");
  static void loadFullAd(const std::string& unitId = "", std::function<void()> callBack = nullptr) {}
  static bool fullAdReady() { return isShowAD; }
  static void showFullAd() {}
  static void addFullAdCallBack(std::function<void()> callBack) { _callBack = std::move(callBack); }
  // Whether ads may be visible, as the last screen told it.
  static bool visible() { return _visible; }
  static void visible(bool on) { _visible = on; }
  static bool adLoaded() { return _adLoaded; }
  // The last request was for the centre rectangle.
  static bool adRectLoaded() { return _adRectLoaded; }
  static void destroyAD() { _adLoaded = false; }

  // Every flag back to its state at start (tests).
  static void Reset();

  static inline bool _visible = true;
  static inline bool _adLoaded = false;
  static inline bool _adRectLoaded = false;
  static inline std::function<void()> _callBack;
  static inline bool isShowAD = false;
};
