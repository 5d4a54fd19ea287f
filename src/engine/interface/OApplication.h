#pragma once
// The application shell: the outermost interface object. It sets up the
// stage (design-frame scale and viewport, 60 frames a second), keeps the
// window-id stack through which windows ask for the next window, and turns
// the stage's resize, activation and deactivation into hooks for the root.
//
// The root is built on the stage: CreateOnStage adds the object to the stage
// first and then runs the construction, so the set-up sees its stage:
//
//   auto root = OApplication::CreateOnStage<Coilrun>(platform.stage());
//
// Construction: sInstance = this, the application name, the stage set-up
// (when on a stage), the most derived Init, and, while that Init has not yet
// built the shell, a listener that sets the stage up and calls Init again at
// the first frame on a stage; then Constructed().
//
// Leaving (the stage's deactivate): the analytics session pauses and the
// sound is muted; unless the global input lock is held, the cross-promotion
// window is asked for (while OSupportSystem::autoShowMoreGames) and
// OnDeactivate runs. Returning (activate): the session resumes, the sound
// comes back (on a touch-screen phone at the first tap, which a rebuild does
// not forget; elsewhere at once); unless the lock is held, OnActivate runs.
//
// Ending (Close, once): OnClose runs whether or not the lock is held, then
// the analytics session ends; nothing is shown, and later stage events are
// ignored.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/interface/OWindow.h"
#include "runtime/core/Value.h"

namespace rt {
class Stage;
}

class OApplication : public OWindow {
 public:
  // The one application object (not owning).
  static inline OApplication* sInstance = nullptr;

  template <class T, class... Args>
  static std::shared_ptr<T> CreateOnStage(rt::Stage& stage, Args&&... args) {
    auto app = std::make_shared<T>(std::forward<Args>(args)...);
    AddToStage(stage, app);
    static_cast<OApplication*>(app.get())->RunConstruction();
    return app;
  }

  explicit OApplication(std::string name);
  ~OApplication() override;

  // The window-id stack: reading pops (-1 when empty), writing pushes.
  int prMenuItem();
  void prMenuItem(int id);

  // Without a stage nothing; else builds the object, empties the window-id
  // stack and shows the application.
  void Init() override;
  // Also stops listening to the stage and drops the window-id stack.
  void Free() override;
  // Records the stage (the given one, else the object's), fits the design
  // frame to it, places the application at the viewport and listens to it.
  void InitStage(rt::Stage* stage = nullptr);
  // The full rebuild: Free, InitStage, Init. `event` is null when called directly.
  virtual void OnResize(rt::Event* event);
  // Mutes the sound (OSound::Mute) for leaving (true) and restores the
  // state it had before (false); a repeated call with the same value changes
  // nothing.
  void SoundOffFocus(bool mute);
  // The application ends: see above. A second call does nothing.
  void Close();
  bool Closed() const { return closed_; }

  // How the shell asks the support system for the cross-promotion window
  // when the application is left (OSupportSystem::showMoreGames, which opens
  // it only once the service set-up has configured it, and only while
  // OSupportSystem::autoShowMoreGames). Installed by the service set-up;
  // until then nothing is asked.
  static void SetShowMoreGames(std::function<void()> show);

  // Replaces the background (the application's bottom child): with `tile`, the
  // pictures tiled over the stage from `index` (OBackground); else an
  // instance of the picture class at `index` stretched over the design frame.
  void InitBackground(const rt::Value& pictures, int index = 0, bool tile = true);
  // A frame-rate and memory panel (OStats) on top of the stage.
  void ShowDebugPanel();

  bool iBlackberry = false;

 protected:
  virtual void OnDeactivate(rt::Event* event) {}
  virtual void OnActivate(rt::Event* event) {}
  virtual void OnMenuItem() {}
  // The work of the end of the run (the root saves here); empty in the shell.
  virtual void OnClose() {}
  void RunConstruction() override;

  std::shared_ptr<rt::DisplayObject> iBackground;
  std::vector<int> iMenuItem;

 private:
  static void AddToStage(rt::Stage& stage, const std::shared_ptr<OApplication>& app);
  void StagedFrame(rt::Event& e);
  void StageResize(rt::Event& e);
  void StageDeactivate(rt::Event& e);
  void StageActivate(rt::Event& e);
  void StagePointerDown(rt::MouseEvent& e);
  void StopListening();
  void DropPendingRestore();

  std::string name_;
  std::weak_ptr<rt::EventDispatcher> listened_;  // the stage we listen to
  bool staged_ = false;
  bool lastMute_ = false;
  bool mutedForFocus_ = false;
  bool restorePending_ = false;  // the sound comes back at the next tap
  bool closed_ = false;
};
