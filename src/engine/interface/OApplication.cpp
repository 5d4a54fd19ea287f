/*
 * Runs the application's root window: ties it to the stage, rebuilds it on resize, and mutes the
 * sound and pauses the statistics session while the window is inactive. RunConstruction sets up at
 * once when there is a stage; otherwise StagedFrame tries again each frame until there is one.
 * Free takes the stage listeners off, which is why a rebuild runs Free, InitStage and Init in that
 * order. While OGlobal is locked, resizing and the OnActivate and OnDeactivate hooks are held
 * back, but sound and session handling still run.
 */
#include "engine/interface/OApplication.h"

#include <algorithm>

#include "engine/ad/OSupportSystem.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OMobileSupportSystem.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/debug/OStats.h"
#include "engine/display/OBackground.h"
#include "engine/utils/OSound.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DesktopServices.h"

namespace {
// Gives a reference to the static, so SetShowMoreGames can assign through it.
std::function<void()>& showMoreGames() {
  static std::function<void()> show;
  return show;
}

bool android() { return OGlobal::defineOS() == OGlobal::OS_Android; }

// A phone gives the sound back at the first touch after the return; a desktop
// window has nothing to wait for, so its sound comes back with the window.
bool restoreAtFirstTap() { return android() && rt::DesktopServices::current().systemInfo().touchScreen; }
}  // namespace

OApplication::OApplication(std::string name) : name_(std::move(name)) {}

// The stage may outlive the application, so the listeners bound to it come off first. sInstance is
// cleared only when no other application has taken it over.
OApplication::~OApplication() {
  StopListening();
  if (sInstance == this) sInstance = nullptr;
}

void OApplication::AddToStage(rt::Stage& stage, const std::shared_ptr<OApplication>& app) { stage.addChild(app); }

void OApplication::SetShowMoreGames(std::function<void()> show) { showMoreGames() = std::move(show); }

void OApplication::InitBackground(const rt::Value& pictures, int index, bool tile) {
  if (iBackground && iBackground->parent()) iBackground->parent()->removeChild(iBackground.get());
  iBackground = nullptr;
  if (tile) {
    iBackground = std::make_shared<OBackground>(pictures, index);
  } else {
    const rt::Array list = pictures.isArray() ? pictures.array() : nullptr;
    // A negative index is raised to 0; without a list the picture is null and no background is
    // shown.
    const rt::Value picture = list ? list->get(static_cast<size_t>(std::max(index, 0))) : rt::Value();
    if (picture.isClass() && picture.classRef() && picture.classRef()->construct)
      iBackground = OSprite::Unwrap(picture.classRef()->construct({}));
    if (iBackground) {
      iBackground->width(800 * OGlobal::Scale());
      iBackground->height(600 * OGlobal::Scale());
    }
  }
  // Index 0 puts the background beneath the other children.
  if (iBackground) addChildAt(iBackground, 0);
}

void OApplication::ShowDebugPanel() {
  if (rt::Stage* stage = OGlobal::prStage()) stage->addChild(std::make_shared<OStats>());
}

void OApplication::RunConstruction() {
  sInstance = this;
  OGlobal::AppName(name_);
  if (stage()) InitStage();
  if (android()) OMobileSupportSystem::keepAwake();
  Init();
  // Without a stage Init returns early and staged_ stays false, so the setup is left to
  // StagedFrame.
  if (!staged_) addEventListener(rt::Event::ENTER_FRAME, this, &OApplication::StagedFrame);
  // Runs even when the stage is still to come, so an override cannot count on having one.
  Constructed();
}

void OApplication::StagedFrame(rt::Event&) {
  if (!stage()) return;
  InitStage();
  Init();
  removeEventListener(rt::Event::ENTER_FRAME, this, &OApplication::StagedFrame);
  staged_ = true;
}

// Taking an id also removes it, newest first: after pushing 3 and then 7, the reads give 7, 3 and
// then -1.
int OApplication::prMenuItem() {
  if (iMenuItem.empty()) return -1;
  const int id = iMenuItem.back();
  iMenuItem.pop_back();
  return id;
}

void OApplication::prMenuItem(int id) { iMenuItem.push_back(id); }

void OApplication::Init() {
  if (!stage()) return;
  OGlobal::ClearLocalCache();
  OWindow::Init();
  iMenuItem.clear();
  staged_ = true;
  prVisible(true);
}

void OApplication::Free() {
  OGlobal::ClearLocalCache();
  StopListening();
  iMenuItem.clear();
  OWindow::Free();
}

void OApplication::InitStage(rt::Stage* given) {
  rt::Stage* s = given ? given : stage();
  if (!s) return;
  OGlobal::prStage(s);
  s->scaleMode("noScale");
  s->align("TL");
  OGlobal::Rescale(*this);
  OGlobal::FPS(60);
  // When the stage has changed, the old one must lose its listeners before listened_ is
  // overwritten, or they could no longer be found.
  if (listened_.lock().get() != s) StopListening();
  s->addEventListener(rt::Event::RESIZE, this, &OApplication::StageResize);
  s->addEventListener(rt::Event::DEACTIVATE, this, &OApplication::StageDeactivate);
  s->addEventListener(rt::Event::ACTIVATE, this, &OApplication::StageActivate);
  // A restore still waiting for its tap survives a rebuild.
  if (restorePending_) s->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OApplication::StagePointerDown);
  // Held weakly, so the application does not keep the stage alive and StopListening can tell when
  // it is gone.
  listened_ = s->weak_from_this();
}

// Leaves restorePending_ as it is, which lets InitStage put the tap listener back.
void OApplication::StopListening() {
  auto s = listened_.lock();
  if (!s) return;
  s->removeEventListener(rt::Event::RESIZE, this, &OApplication::StageResize);
  s->removeEventListener(rt::Event::DEACTIVATE, this, &OApplication::StageDeactivate);
  s->removeEventListener(rt::Event::ACTIVATE, this, &OApplication::StageActivate);
  s->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OApplication::StagePointerDown);
  listened_.reset();
}

void OApplication::OnResize(rt::Event* event) {
  Free();
  InitStage();
  Init();
}

void OApplication::StageResize(rt::Event& e) {
  if (!OGlobal::IsLock()) OnResize(&e);
}

void OApplication::StageDeactivate(rt::Event& e) {
  if (closed_) return;
  OStatisticSystem::pauseSession();
  // Comes before the lock test, so a locked application falls silent too.
  SoundOffFocus(true);
  // A sound restore still waiting for the first tap after an earlier return is dropped.
  DropPendingRestore();
  if (OGlobal::IsLock()) return;
  if (OSupportSystem::autoShowMoreGames && showMoreGames()) showMoreGames()();
  OnDeactivate(&e);
}

void OApplication::StageActivate(rt::Event& e) {
  if (closed_) return;
  OStatisticSystem::resumeSession();
  if (restoreAtFirstTap()) {
    restorePending_ = true;
    if (auto s = listened_.lock())
      s->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OApplication::StagePointerDown);
  } else {
    SoundOffFocus(false);
  }
  if (android()) OMobileSupportSystem::setOrientation(OMobileSupportSystem::orientationStart);
  if (!OGlobal::IsLock()) OnActivate(&e);
}

void OApplication::StagePointerDown(rt::MouseEvent&) {
  // The listener goes after one tap, so later presses do not touch the mute state.
  DropPendingRestore();
  SoundOffFocus(false);
}

void OApplication::DropPendingRestore() {
  restorePending_ = false;
  if (auto s = listened_.lock())
    s->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OApplication::StagePointerDown);
}

void OApplication::Close() {
  if (closed_) return;
  // Set before OnClose, so a nested Close does nothing, and later activation events cannot resume
  // the session paused below.
  closed_ = true;
  OnClose();
  OStatisticSystem::pauseSession();
}

void OApplication::SoundOffFocus(bool mute) {
  // Repeated calls must not save the state again. On a phone that leaves, returns and leaves again
  // before any tap, the second mute would otherwise store the forced mute in lastMute_, and the
  // sound would stay off after the restore.
  if (mute == mutedForFocus_) return;
  mutedForFocus_ = mute;
  if (mute) {
    lastMute_ = OSound::Mute();
    OSound::Mute(true);
  } else {
    OSound::Mute(lastMute_);
  }
}
