#pragma once
// The host's navigation: the root's window-id stack and its other
// operations, the device flags the root's keys go by, and the notes the
// screens leave one another.
//
//   nav.Push(WindowIds::miSelectPack);   // then prVisible(false): replaced by it,
//                                        // or prActive(false): it opens on top
//   nav.CloseAllWindows();
#include <memory>
#include <string>

#include "game/host/ScreenNotes.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

class NavigationHost {
 public:
  virtual ~NavigationHost() = default;

  // Pushes a window id on the root's window-id stack; nothing without a root.
  virtual void Push(int id) = 0;
  // The root: close every window; the current language applied to texts and
  // layout tables; the end of the application; the version shown in the
  // credits.
  virtual void CloseAllWindows() = 0;
  virtual void ReInit() = 0;
  virtual void ExitApplication() = 0;
  virtual std::string VersionNumber() = 0;
  // The root's full-screen background, for a screen that covers it all:
  // taken out of the root's display tree (whether it was in it), and put
  // back as the root's lowest child.
  virtual bool TakeBackground() = 0;
  virtual void ReturnBackground() = 0;
  // The registry's flags: whether the device keys may open the in-game
  // menu, and whether the device is a QNX one.
  virtual void ShowInGameMenu(bool on) = 0;
  virtual bool IsQNX() = 0;
  // What the screens leave one another during the run.
  virtual ScreenNotes& Notes() = 0;

 protected:
  // The background's moves on a given root; nothing when either is null.
  static bool TakeFrom(rt::DisplayObjectContainer* root, const std::shared_ptr<rt::DisplayObject>& bg);
  static void ReturnTo(rt::DisplayObjectContainer* root, const std::shared_ptr<rt::DisplayObject>& bg);
};
