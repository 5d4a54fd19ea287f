#pragma once
// What the selection, results and end-of-game screens and their tiles need
// from the application above them: the packaged pictures and sounds, the
// layout factories they build single rows with, the screen fit, the root's
// window switch, its play-time marks, the advertising facade and a few
// registry flags. The application installs the hooks at start; tests install
// their own. An unset hook does nothing and answers false, 0 or null; an
// unset asset maker takes the member from the symbol library "game".
//
//   ScreenServices::hooks.headerF = GL::HeaderF();
//   ScreenServices::hooks.totalTimeGame = &Coilrun::totalTimeGame;
//   ScreenServices::Push(ScreenServices::miGameSP);   // on the root's stack
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/utils/OSoundClass.h"
#include "runtime/core/Value.h"

class OWBanner;

namespace rt {
class DisplayObject;
class Event;
class MovieClip;
}  // namespace rt

class ScreenServices {
 public:
  ScreenServices() = delete;

  // The window ids these screens push (the registry's numbers).
  static constexpr int miMenu = 5;
  static constexpr int miGameSP = 12;
  static constexpr int miSelectPack = 29;
  static constexpr int miSelectLevel = 30;
  static constexpr int miComics = 35;
  static constexpr int miAcivmentConfirm = 42;

  using Fit = std::function<std::shared_ptr<rt::DisplayObject>(std::shared_ptr<rt::DisplayObject>)>;

  struct Hooks {
    std::function<std::shared_ptr<rt::DisplayObject>(const std::string& member)> createAsset;
    std::function<OSoundClass(const std::string& member)> sound;
    // Layout factories for rows the screens build themselves: Header,
    // TextAlign and InvisibleButton rows (see GL). Unset, no such child.
    rt::Value headerF, textAlignF, invisibleButtonF;
    Fit resizePanel, resizeBG;
    // Logical width of each side margin beside the design frame.
    std::function<int()> leftFreeSpace;
    std::function<void()> closeAllWindows;
    // The root's clock marks of total and per-visit play time (ms).
    int32_t* totalTimeGame = nullptr;
    int32_t* sessionTimeGame = nullptr;
    // The story comic's flag that its own music was started.
    bool* comicsMusicPlayed = nullptr;
    // The selection screens' banner request and the facade's visible flag.
    std::function<void()> selectionBanner;
    std::function<void(bool)> adVisible;
    // The advertising cover between two levels: whether the facade has an ad
    // loaded, whether the build offers the cover after that level (pack and
    // level 0-based), and the cover built from its layout slot.
    std::function<bool()> adLoaded;
    std::function<bool(int pack, int level)> mayOfferBanner;
    std::function<std::shared_ptr<OWBanner>()> makeBanner;
    // The registry's isQNX.
    std::function<bool()> isQNX;
  };
  static Hooks hooks;

  // Pushes a window id on the root's window-id stack; nothing without a root.
  static void Push(int id);
  static std::shared_ptr<rt::DisplayObject> CreateAsset(const std::string& member);
  // The asset at `scale`, at (x, y) pixels; null for an unknown member.
  static std::shared_ptr<rt::DisplayObject> Picture(const std::string& member, double scale, double x = 0,
                                                    double y = 0);
  // The clip of a member: the member itself when it is a clip, else its
  // first child when that is one.
  static std::shared_ptr<rt::MovieClip> CreateClip(const std::string& member);
  static OSoundClass Sound(const std::string& member);
  static void PlaySound(const std::string& member);
  // One row run by its factory; null when the factory is unset.
  static std::shared_ptr<rt::DisplayObject> Row(const rt::Value& factory, std::vector<rt::Value> params);
  static std::shared_ptr<rt::DisplayObject> Fitted(const Fit& fit, std::shared_ptr<rt::DisplayObject> object);
  static int LeftFreeSpace();
  static void CloseAllWindows();
  static void AdVisible(bool v);
  // Whether a click's target is `field` or lies inside it.
  static bool ClickedOn(const rt::Event& event, const rt::DisplayObject* field);
  // Sends "btn_click" with the button's type.
  static void ButtonClickEvent(const std::string& type);
};

inline ScreenServices::Hooks ScreenServices::hooks{};
