#pragma once
// What the game's windows need from the application above them: the
// packaged art and sounds, the game record's volumes and save file, the
// root's operations, the layout factories' rows and screen fit, a few
// registry flags and the advertising facade. The application implements it
// once and hands it to every window it makes; a window hands it on to what
// it builds. Tests implement it with a fake.
//
//   auto w = OIObject::Create<OWOptions>(UI::OWOptions, host);
//   host->Push(WindowIds::miLanguage);   // on the root's window-id stack
//   bg = host->Fitted(GameHost::Fit::Panel, host->CreateAsset("OWOptionsPanel"));
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GLRows.h"
#include "engine/utils/OSoundClass.h"
#include "game/WindowIds.h"
#include "runtime/core/Value.h"
#include "runtime/display/Rectangle.h"

class OWBanner;

namespace rt {
class DisplayObject;
class Event;
class MovieClip;
}  // namespace rt

class GameHost {
 public:
  virtual ~GameHost() = default;

  // The layout factories' screen fits.
  enum class Fit { BG, BGDisplayObject, Panel, CenteringBG };
  // The layout factories for rows a window builds itself.
  enum class RowKind { Header, TextAlign, InvisibleButton };

  // A new instance of a packaged picture or clip by member name; null for an
  // unknown member.
  virtual std::shared_ptr<rt::DisplayObject> CreateAsset(const std::string& member) = 0;
  // A registered sound by member.
  virtual OSoundClass Sound(const std::string& member) = 0;
  // Whether clips are drawn with all their frames.
  virtual bool CacheEnabled() = 0;

  // The game record's stored volumes; setting stores and writes the save file.
  virtual double SoundVolume() = 0;
  virtual void SoundVolume(double v) = 0;
  virtual double MusicVolume() = 0;
  virtual void MusicVolume(double v) = 0;
  // Writes the save file; whether the write succeeded.
  virtual bool SaveCache() = 0;

  // The root: close every window; the current language applied to texts and
  // layout tables; the end of the application; the version shown in the
  // credits; its full-screen background (null when there is none).
  virtual void CloseAllWindows() = 0;
  virtual void ReInit() = 0;
  virtual void ExitApplication() = 0;
  virtual std::string VersionNumber() = 0;
  virtual std::shared_ptr<rt::DisplayObject> RootBackground() = 0;
  // The root's clock marks of total and per-visit play time (ms); null when
  // nothing keeps them.
  virtual int32_t* TotalTimeMark() = 0;
  virtual int32_t* SessionTimeMark() = 0;
  // The registry's flags: whether the device keys may open the in-game
  // menu, and whether the device is a QNX one.
  virtual void ShowInGameMenu(bool on) = 0;
  virtual bool IsQNX() = 0;

  // The layout factories: one row factory, the stage's left margin beside
  // the design frame, the shown part of the game and a header row.
  virtual rt::Value RowFactory(RowKind kind) = 0;
  virtual int LeftFreeSpace() = 0;
  virtual rt::Rectangle RectGame() = 0;
  virtual std::shared_ptr<rt::DisplayObject> Header(const std::string& text, double width, double size,
                                                    const std::string& colour, double x, double y) = 0;

  // The advertising facade: the bottom banner of the menu and the selection
  // screens, the facade's visible flag and what is loaded, the full-screen
  // ad, the centre rectangle of the game screen, and the cover offered
  // between two levels (pack and level 0-based) with the window that shows it.
  virtual void ShowBottomBanner() = 0;
  virtual void AdVisible(bool on) = 0;
  virtual bool AdLoaded() = 0;
  virtual bool AdRectLoaded() = 0;
  virtual bool FullAdReady() = 0;
  virtual void ShowFullAd() = 0;
  virtual void OnFullAdClosed(std::function<void()> done) = 0;
  virtual void ShowAdCenterBig() = 0;
  virtual void LoadFullAd() = 0;
  virtual bool MayOfferBanner(int pack, int level) = 0;
  virtual std::shared_ptr<OWBanner> MakeBanner() = 0;

  // Built on the above.
  // Pushes a window id on the root's window-id stack; nothing without a root.
  void Push(int id);
  // The object fitted to the screen; null stays null.
  std::shared_ptr<rt::DisplayObject> Fitted(Fit fit, std::shared_ptr<rt::DisplayObject> object);
  // The clip of a member: the member itself when it is a clip, else its first
  // child when that is one; null otherwise.
  std::shared_ptr<rt::MovieClip> CreateClip(const std::string& member);
  // The asset at `scale`, at (x, y) pixels; null for an unknown member.
  std::shared_ptr<rt::DisplayObject> Picture(const std::string& member, double scale, double x = 0, double y = 0);
  void PlaySound(const std::string& member);
  // One row run by the factory of its kind (the row's factory cell is set
  // here); null when the factory is unset.
  std::shared_ptr<rt::DisplayObject> Row(HeaderRow row);
  std::shared_ptr<rt::DisplayObject> Row(TextAlignRow row);
  std::shared_ptr<rt::DisplayObject> Row(InvisibleButtonRow row);
  // The small-dialog panel, centred in the design frame at the design scale.
  std::shared_ptr<rt::DisplayObject> SmallDialogPanel();

  // Whether a click's target is `field` or lies inside it.
  static bool ClickedOn(const rt::Event& event, const rt::DisplayObject* field);
  // Sends "btn_click" with the button's type.
  static void ButtonClickEvent(const std::string& type);

 protected:
  // The fit itself, on an object that is not null.
  virtual std::shared_ptr<rt::DisplayObject> FitTo(Fit fit, std::shared_ptr<rt::DisplayObject> object) = 0;
};
