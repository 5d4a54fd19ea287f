/*
 * Forwards the windows' requests to the callbacks in hooks, testing each one before the call
 * because calling an empty std::function throws. CreateClip and SmallDialogPanel both go through
 * CreateAsset, so an installed asset maker serves them too. Window ids and statistics events
 * bypass the hooks and go straight to the engine's classes.
 */
#include "game/windows/WindowServices.h"

#include "engine/core/OStatisticSystem.h"
#include "engine/interface/OApplication.h"
#include "runtime/assets/Library.h"
#include "runtime/display/MovieClip.h"

void WindowServices::Push(int id) {
  if (OApplication::sInstance) OApplication::sInstance->prMenuItem(id);
}

std::shared_ptr<rt::DisplayObject> WindowServices::CreateAsset(const std::string& member) {
  if (hooks.createAsset) return hooks.createAsset(member);
  return rt::Library::instance().create("game", member);
}

std::shared_ptr<rt::MovieClip> WindowServices::CreateClip(const std::string& member) {
  auto object = CreateAsset(member);
  if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object)) return clip;
  // The library makes a symbol that is not a clip into a Sprite around its parts, so a clip drawn
  // in one is looked for as child 0. A clip further back is not found and gives null.
  auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object);
  if (!holder || holder->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<rt::MovieClip>(holder->getChildAt(0));
}

OSoundClass WindowServices::Sound(const std::string& member) {
  if (hooks.sound) return hooks.sound(member);
  return OSoundClass{member, ""};
}

bool WindowServices::CacheEnabled() { return hooks.cacheEnabled && hooks.cacheEnabled(); }

double WindowServices::SoundVolume() { return hooks.soundVolume ? hooks.soundVolume() : 0; }
void WindowServices::SoundVolume(double v) {
  if (hooks.setSoundVolume) hooks.setSoundVolume(v);
}
double WindowServices::MusicVolume() { return hooks.musicVolume ? hooks.musicVolume() : 0; }
void WindowServices::MusicVolume(double v) {
  if (hooks.setMusicVolume) hooks.setMusicVolume(v);
}

std::shared_ptr<rt::DisplayObject> WindowServices::Fitted(const Fit& fit, std::shared_ptr<rt::DisplayObject> object) {
  // A fit function is never called with a null object.
  if (!object || !fit) return object;
  return fit(std::move(object));
}

int WindowServices::LeftFreeSpace() { return hooks.leftFreeSpace ? hooks.leftFreeSpace() : 0; }

std::shared_ptr<rt::DisplayObject> WindowServices::SmallDialogPanel() {
  return Fitted(hooks.centeringBG, CreateAsset("OWLanguage_BG"));
}

bool WindowServices::ClickedOn(const rt::Event& event, const rt::DisplayObject* field) {
  if (!field) return false;
  // A click on a label inside a button has the label as target, hence the climb through the
  // parents. A target that is no display object casts to null and ends the loop at once.
  for (auto* at = dynamic_cast<const rt::DisplayObject*>(event.target()); at; at = at->parent())
    if (at == field) return true;
  return false;
}

void WindowServices::ButtonClickEvent(const std::string& type) {
  OStatisticSystem::customEvent("btn_click", rt::makeRecord({{"type", type}}));
}
