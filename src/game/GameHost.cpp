/*
 * Builds the windows' shared helpers on the host's virtual calls. Art is made by CreateAsset and
 * placed by FitTo, while the three row overloads go through one template that fetches the factory
 * for their kind and runs the row. Missing art or an unset factory comes back as null, which
 * callers must expect; SmallDialogPanel is the exception and substitutes an empty sprite.
 */
#include "game/GameHost.h"

#include "engine/core/LayoutRow.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/display/OSprite.h"
#include "engine/interface/OApplication.h"
#include "engine/utils/OSound.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

void GameHost::Push(int id) {
  if (OApplication::sInstance) OApplication::sInstance->prMenuItem(id);
}

std::shared_ptr<rt::DisplayObject> GameHost::Fitted(Fit fit, std::shared_ptr<rt::DisplayObject> object) {
  if (!object) return object;
  return FitTo(fit, std::move(object));
}

std::shared_ptr<rt::MovieClip> GameHost::CreateClip(const std::string& member) {
  auto object = CreateAsset(member);
  if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object)) return clip;
  auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object);
  // The child count is tested before getChildAt(0), so an empty container gives null. Only the
  // first child is looked at; a clip deeper down or later in the list is not found.
  if (!holder || holder->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<rt::MovieClip>(holder->getChildAt(0));
}

std::shared_ptr<rt::DisplayObject> GameHost::Picture(const std::string& member, double scale, double x, double y) {
  auto picture = CreateAsset(member);
  if (!picture) return nullptr;
  picture->scaleX(scale);
  picture->scaleY(scale);
  picture->x(x);
  picture->y(y);
  return picture;
}

void GameHost::PlaySound(const std::string& member) { OSound::PlaySound(Sound(member)); }

namespace {
template <class R>
std::shared_ptr<rt::DisplayObject> RunRow(GameHost& host, GameHost::RowKind kind, R row) {
  // Overwrites whatever factory the caller left in the row. The null test has to come before
  // Write, because the row is moved away there.
  row.factory = host.RowFactory(kind);
  if (row.factory.isNull()) return nullptr;
  return OSprite::CallRow(LayoutRow::Write(std::move(row)));
}
}  // namespace

std::shared_ptr<rt::DisplayObject> GameHost::Row(HeaderRow row) {
  return RunRow(*this, RowKind::Header, std::move(row));
}
std::shared_ptr<rt::DisplayObject> GameHost::Row(TextAlignRow row) {
  return RunRow(*this, RowKind::TextAlign, std::move(row));
}
std::shared_ptr<rt::DisplayObject> GameHost::Row(InvisibleButtonRow row) {
  return RunRow(*this, RowKind::InvisibleButton, std::move(row));
}

std::shared_ptr<rt::DisplayObject> GameHost::SmallDialogPanel() {
  // Without its picture a dialog still shows its texts and buttons.
  if (auto panel = Fitted(Fit::CenteringBG, CreateAsset("OWLanguage_BG"))) return panel;
  return std::make_shared<rt::Sprite>();
}

bool GameHost::ClickedOn(const rt::Event& event, const rt::DisplayObject* field) {
  if (!field) return false;
  // Climbs from the clicked object through its parents, so a click on a label inside a button
  // counts as a click on the button. A target that is not a display object casts to null and the
  // loop never starts.
  for (auto* at = dynamic_cast<const rt::DisplayObject*>(event.target()); at; at = at->parent())
    if (at == field) return true;
  return false;
}

void GameHost::ButtonClickEvent(const std::string& type) {
  OStatisticSystem::customEvent("btn_click", rt::makeRecord({{"type", type}}));
}
