#pragma once
// What the menu and dialog windows need from the application above them:
// the window ids they push, the root's operations, the game record's
// volumes, the advertising facade and the screen-fit functions of the
// layout factories. The windows live below the application layer, so the
// application installs these hooks at start (and tests install their own).
// An unset hook does nothing and answers false, 0 or null; an unset asset
// maker takes the member from the symbol library "game".
//
//   WindowServices::hooks.closeAllWindows = [root] { root->CloseAllWindows(); };
//   WindowServices::Push(WindowServices::miOptions);   // on the root's stack
#include <functional>
#include <memory>
#include <string>

#include "engine/utils/OSoundClass.h"
#include "runtime/display/Rectangle.h"

namespace rt {
class Event;
class DisplayObject;
class MovieClip;
}  // namespace rt

class WindowServices {
 public:
  WindowServices() = delete;

  // The window ids these windows push (the registry's numbers).
  static constexpr int miLastWindow = 1;
  static constexpr int miMenu = 5;
  static constexpr int miOptions = 10;
  static constexpr int miGameSP = 12;
  static constexpr int miLanguage = 28;
  static constexpr int miSelectPack = 29;
  static constexpr int miResetProgress = 33;
  static constexpr int miCredits = 34;
  static constexpr int miResetProgressConfirm = 37;

  using Fit = std::function<std::shared_ptr<rt::DisplayObject>(std::shared_ptr<rt::DisplayObject>)>;

  struct Hooks {
    // A new instance of a packaged picture or clip by member name.
    std::function<std::shared_ptr<rt::DisplayObject>(const std::string& member)> createAsset;
    // A registered sound by member.
    std::function<OSoundClass(const std::string& member)> sound;
    // Whether clips are drawn with all their frames (the root's cacheEnabled).
    std::function<bool()> cacheEnabled;
    // The game record's stored volumes; setting stores and writes the save file.
    std::function<double()> soundVolume;
    std::function<void(double)> setSoundVolume;
    std::function<double()> musicVolume;
    std::function<void(double)> setMusicVolume;
    // The root's CloseAllWindows; the registry's ReInit (the current language
    // applied to texts and layout tables); the end of the application.
    std::function<void()> closeAllWindows;
    std::function<void()> reInit;
    std::function<void()> exitApplication;
    // The application's version number, shown in the credits.
    std::function<std::string()> versionNumber;
    // The layout factories' screen fit (GL).
    Fit resizeBG, resizeBGDisplayObject, resizePanel, centeringBG;
    std::function<int()> leftFreeSpace;
    std::function<rt::Rectangle()> rectGame;
    // Builds one layout row with its own factory (the credits' version label).
    std::function<std::shared_ptr<rt::DisplayObject>(const std::string& text, double width, double size,
                                                     const std::string& colour, double x, double y)>
        header;
    // The advertising facade: the menu's banner request, the facade's
    // visible flag, and the full-screen advertisement of the banner window.
    std::function<void()> showMenuBanner;
    std::function<void(bool)> adVisible;
    std::function<bool()> adLoaded;
    std::function<bool()> fullAdReady;
    std::function<void()> showFullAd;
    std::function<void(std::function<void()>)> onFullAdClosed;
  };
  static inline Hooks hooks;

  // Pushes a window id on the root's window-id stack; nothing without a root.
  static void Push(int id);

  // The hooks, each with its quiet default.
  static std::shared_ptr<rt::DisplayObject> CreateAsset(const std::string& member);
  // The clip of a member: the member itself when it is a clip, else its first
  // child when that is one; null otherwise.
  static std::shared_ptr<rt::MovieClip> CreateClip(const std::string& member);
  static OSoundClass Sound(const std::string& member);
  static bool CacheEnabled();
  static double SoundVolume();
  static void SoundVolume(double v);
  static double MusicVolume();
  static void MusicVolume(double v);
  static std::shared_ptr<rt::DisplayObject> Fitted(const Fit& fit, std::shared_ptr<rt::DisplayObject> object);
  static int LeftFreeSpace();
  // Whether a click's target is `field` or lies inside it.
  static bool ClickedOn(const rt::Event& event, const rt::DisplayObject* field);
  // Sends "btn_click" with the button's type.
  static void ButtonClickEvent(const std::string& type);
  // The small-dialog panel, centred in the design frame at the design scale.
  static std::shared_ptr<rt::DisplayObject> SmallDialogPanel();
};
