#pragma once
// OField: what the game screen holds for the level being played. It parses
// the level element, builds the square or hexagonal board, centres it on
// the panel painted for it on the game background, starts the solution demo
// at once on a tutorial level, and passes the board's state, events and
// calls on.
//
//   auto field = OField::create(levelElement);
//   field->addEventListener("win", ...);  // also "play", "deadEnd", "gape"
//   field->state();                       // 0 play, 2 exit reached, 1 all stopped
//   field->moves(); field->field()->prevStep(); field->field()->loadToBegin();
//   field->playLevelRecord(); field->endHelp();
//   field->free();
//
// Keep the wrapper at the design frame's origin in stage pixels, unscaled:
// the board is sized and placed in stage pixels. A level that cannot be
// played (see LevelCheck) gets no board: a trace line, state 0, no events.
#include <memory>

#include "game/board/OFieldGame.h"
#include "game/board/Slevel.h"
#include "runtime/display/Sprite.h"

class OField : public rt::Sprite {
 public:
  static constexpr int ST_PLAY = OFieldGame::ST_PLAY;
  static constexpr int ST_ANIMATION_WIN = OFieldGame::ST_ANIMATION_WIN;
  static constexpr int ST_WIN = OFieldGame::ST_WIN;
  static constexpr const char* PLAY_EVENT = "play";
  static constexpr const char* DEADEND_EVENT = "deadEnd";
  static constexpr const char* WIN_EVENT = "win";
  static constexpr const char* WIN_STEP_EVENT = OFieldGame::WIN_STEP_EVENT;
  static constexpr const char* ANGRY_EVENT = "angry";  // listened for; nothing sends it
  static inline const char* GAPE_EVENT = "gape";

  static std::shared_ptr<OField> create(const rt::XmlNode& level);
  explicit OField(const rt::XmlNode& level);

  int state() const { return _field ? _field->state() : ST_PLAY; }
  void state(int v) {
    if (_field) _field->state(v);
  }
  int moves() const { return _field ? _field->getMoves() : 0; }
  int getSnakeItemsLength() const { return levelData.getSnakeItemsLength(); }
  void showLureExit();
  void hideLureExit();
  void playLevelRecord();
  void playHelp();
  void endHelp();
  void free();
  const std::shared_ptr<OFieldGame>& field() const { return _field; }

  Slevel levelData;

 private:
  void build();

  std::shared_ptr<OFieldGame> _field;
};
