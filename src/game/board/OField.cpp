/*
 * Checks one level, builds the board that suits its type and centres it on the painted panel. The
 * remaining methods forward to that board. A refused level leaves the board pointer null, and each
 * forwarding method tests for that and does nothing.
 */
#include "game/board/OField.h"

#include "engine/core/OGlobal.h"
#include "engine/utils/OTrace.h"
#include "game/rules/LevelCheck.h"
#include "game/board/OFieldGameHex.h"

std::shared_ptr<OField> OField::create(const rt::XmlNode& level) {
  auto field = std::make_shared<OField>(level);
  field->build();
  return field;
}

OField::OField(const rt::XmlNode& level) : levelData(level) {}

void OField::build() {
  std::vector<std::string> errors;
  const auto setup = LevelCheck::makeSetup(levelData, &errors);
  if (!setup) {
    OTrace::write(LevelCheck::refusal("on the board", errors));
    return;
  }
  if (levelData.LevelType() == Slevel::TYPE_HEX) {
    _field = OFieldGameHex::create(levelData, *setup);
  } else {
    _field = OFieldGame::create(levelData, *setup);
  }
  addChild(_field);
  // The wrapper stands at the design frame's origin, where the panel is
  // painted at a fixed place whatever the screen's shape.
  const double scale = OGlobal::Scale();
  // The board is centred on the panel's middle. At scale 1 that is x = 8 + 235 = 243, so a board
  // 474 wide stands at x = 6.
  _field->x((OFieldGame::kPanelLeft + OFieldGame::kPanelWidth / 2) * scale - _field->getLogicalWidth() / 2.0);
  _field->y((OFieldGame::kPanelTop + OFieldGame::kPanelHeight / 2) * scale - _field->getLogicalHeight() / 2.0);
  if (levelData.help) playHelp();
}

void OField::showLureExit() {
  if (_field) _field->showLureExit();
}

void OField::hideLureExit() {
  if (_field) _field->hideLureExit();
}

void OField::playLevelRecord() {
  if (_field) _field->playLevelRecordNormal();
}

void OField::playHelp() {
  if (_field) _field->playLevelRecordHelp();
}

void OField::endHelp() {
  if (_field) _field->endHelp();
}

void OField::free() {
  if (!_field) return;
  // The board drops its listeners before it leaves the display. Resetting the pointer makes a
  // second call harmless.
  _field->free();
  if (_field->parent() == this) removeChild(_field.get());
  _field.reset();
}
