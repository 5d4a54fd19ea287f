#pragma once
// The game's six shares: a Facebook post and a tweet from the main menu,
// from the results screen and from the end-of-game screen. Each one marks
// the share (UI::SharePressed), builds its texts from the string table,
// mutes the sound until the next tap anywhere on the stage and hands the
// post or the tweet to OShare.
//
// Facebook texts fill the first "[gameName]" and "[namePlatform]"; tweets
// fill every "[gameName]" and "[strGameURLAppStore]" (the store link); the
// numbers fill every "[numStars]", "[numLevel]" and "[numPack]".
//
// The root fills `settings` from the UI registry and the partner settings at
// start.
#include <functional>
#include <memory>
#include <string>

class FacebookPost;

class Share {
 public:
  struct Settings {
    std::string gameName;       // UI::strGameName
    std::string namePlatform;   // UI::sNamePlatform
    std::string storeLink;      // Partner::linkFacebook
    std::string facebookAppId;  // Partner::iFacebookAppId
    std::string menuPicture;    // the picture of the game on the maker's web site
    // The game's own icon address from the cross-promotion list; none: no picture.
    std::function<std::string()> gameIconUrl;
    // Sets UI::SharePressed.
    std::function<void()> sharePressed;
  };
  static inline Settings settings;

  static void SendByFacebook();
  static void SendByTwitter();
  // Pack and level counted from 0; the stars recorded for the level.
  static void SendByFacebookEndLevel(int pack, int level, int stars);
  static void SendByTwitterEndLevel(int pack, int level, int stars);
  // The player's total of stars.
  static void SendByFacebookEndGame(int stars);
  static void SendByTwitterEndGame(int stars);

  // The texts, as the shares build them.
  static std::shared_ptr<FacebookPost> FacebookPostFor(const std::string& bodyId, const std::string& picture,
                                                       int pack = -1, int level = -1, int stars = -1);
  static std::string TweetFor(const std::string& textId, int pack = -1, int level = -1, int stars = -1);

 private:
  static void Pressed();
  static void MuteUntilNextTap();
  static std::string IconPicture();
};
