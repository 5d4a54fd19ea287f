#pragma once
// The host's navigation: the root's window-id stack and its other
// operations, and the device flags the root's keys go by.
//
//   nav.Push(WindowIds::miSelectPack);   // then prVisible(false): replaced by it,
//                                        // or prActive(false): it opens on top
//   nav.CloseAllWindows();
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}  // namespace rt

class NavigationHost {
 public:
  virtual ~NavigationHost() = default;

  // Pushes a window id on the root's window-id stack; nothing without a root.
  virtual void Push(int id) = 0;
  // The root: close every window; the current language applied to texts and
  // layout tables; the end of the application; the version shown in the
  // credits; its full-screen background (null when there is none).
  virtual void CloseAllWindows() = 0;
  virtual void ReInit() = 0;
  virtual void ExitApplication() = 0;
  virtual std::string VersionNumber() = 0;
  virtual std::shared_ptr<rt::DisplayObject> RootBackground() = 0;
  // The registry's flags: whether the device keys may open the in-game
  // menu, and whether the device is a QNX one.
  virtual void ShowInGameMenu(bool on) = 0;
  virtual bool IsQNX() = 0;
};
