/*
 * Gives the screens static calls that go through an installed hook when there is one and otherwise
 * use a default or do nothing. Picture() and CreateClip() both get their object from
 * CreateAsset(), and PlaySound() gets its sound from Sound(), so replacing one of those hooks also
 * changes the calls built on it. Hooks are looked up at the moment of the call, so one installed
 * later affects only later calls.
 */
#include "game/util/ScreenServices.h"

#include "engine/core/OStatisticSystem.h"
#include "engine/display/OSprite.h"
#include "engine/interface/OApplication.h"
#include "engine/utils/OSound.h"
#include "runtime/assets/Library.h"
#include "runtime/display/MovieClip.h"

void ScreenServices::Push(int id) {
  if (OApplication::sInstance) OApplication::sInstance->prMenuItem(id);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::CreateAsset(const std::string& member) {
  if (hooks.createAsset) return hooks.createAsset(member);
  return rt::Library::instance().create("game", member);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::Picture(const std::string& member, double scale, double x,
                                                           double y) {
  auto picture = CreateAsset(member);
  if (!picture) return nullptr;
  picture->scaleX(scale);
  picture->scaleY(scale);
  picture->x(x);
  picture->y(y);
  return picture;
}

std::shared_ptr<rt::MovieClip> ScreenServices::CreateClip(const std::string& member) {
  auto object = CreateAsset(member);
  // Both casts give null for a null object, so an unknown member ends at the holder test below and
  // the caller gets null.
  if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object)) return clip;
  auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object);
  if (!holder || holder->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<rt::MovieClip>(holder->getChildAt(0));
}

OSoundClass ScreenServices::Sound(const std::string& member) {
  if (hooks.sound) return hooks.sound(member);
  return OSoundClass{member, ""};
}

void ScreenServices::PlaySound(const std::string& member) { OSound::PlaySound(Sound(member)); }

std::shared_ptr<rt::DisplayObject> ScreenServices::Row(const rt::Value& factory, std::vector<rt::Value> params) {
  if (factory.isNull()) return nullptr;
  // The factory goes in front of its arguments: params {a, b} become the row {factory, a, b}. The
  // vector is taken by value, so the caller's own list is not changed.
  params.insert(params.begin(), factory);
  return OSprite::CallRow(rt::makeArray(std::move(params)));
}

std::shared_ptr<rt::DisplayObject> ScreenServices::Fitted(const Fit& fit, std::shared_ptr<rt::DisplayObject> object) {
  // A fit function is not called with null, and without one the object comes back unchanged.
  if (!object || !fit) return object;
  return fit(std::move(object));
}

int ScreenServices::LeftFreeSpace() { return hooks.leftFreeSpace ? hooks.leftFreeSpace() : 0; }

void ScreenServices::CloseAllWindows() {
  if (hooks.closeAllWindows) hooks.closeAllWindows();
}

void ScreenServices::AdVisible(bool v) {
  if (hooks.adVisible) hooks.adVisible(v);
}

bool ScreenServices::ClickedOn(const rt::Event& event, const rt::DisplayObject* field) {
  if (!field) return false;
  // Climbs from the clicked object through its parents until it meets the field. A target that is
  // not a display object casts to null, so the loop is skipped and the answer is false.
  for (auto* at = dynamic_cast<const rt::DisplayObject*>(event.target()); at; at = at->parent())
    if (at == field) return true;
  return false;
}

void ScreenServices::ButtonClickEvent(const std::string& type) {
  OStatisticSystem::customEvent("btn_click", rt::makeRecord({{"type", type}}));
}
