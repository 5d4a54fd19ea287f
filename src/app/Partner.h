#pragma once
// The per-build settings of the game: its store link, its ids at outside
// services and the first level after which the results screen may offer the
// banner window. The ids are public identifiers, not secrets.
#include <string>

class Partner {
 public:
  // The game's page in the Android application store: the link of every
  // Facebook post and the "[strGameURLAppStore]" of the tweets.
  static inline std::string linkFacebook = "https://play.google.com/store/apps/details?id=com.velquist.gnawbright";
  // The game's application id at Facebook, passed with every Facebook share.
  static inline const std::string iFacebookAppId = "000000000000000";

  // The ad network's unit ids (no ad is ever shown).
  static inline const std::string AD_MOB_ID_ANDROID_BANNER = "ca-app-pub-0000000000000000/0000000001";
  static inline const std::string AD_MOB_ID_ANDROID_IAB_MRECT = "ca-app-pub-0000000000000000/0000000002";
  static inline const std::string AD_MOB_ID_ANDROID_FULL = "ca-app-pub-0000000000000000/0000000003";

  // The results screen may offer the banner window from the level with index
  // P_START_AD_LEVEL - 1 of the first pack on, and in every later pack.
  static constexpr unsigned P_START_AD_LEVEL = 3;
  static bool mayOfferBanner(int packIndex, int levelIndex) {
    return levelIndex >= static_cast<int>(P_START_AD_LEVEL) - 1 || packIndex > 0;
  }

  // Kept with the build's registrations; nothing reads them.
  static inline const std::string iGameAppId = "000000000";
  static inline const std::string AD_MOB_ID_ANDROID = "ca-app-pub-0000000000000000";
  static inline const std::string LEADERBOARD_GAME_CENTR_GOOGLE = "CgkI0000000000EAIQAA";
};
