#pragma once
// The host's art and sound: the packaged pictures, clips and sounds, the
// stage, the layout factories' rows and screen fits, and the shown part of
// the stage.
//
//   auto panel = art.Fitted(ArtHost::Fit::Panel, art.CreateAsset("OWOptionsPanel"));
//   art.PlaySound("Click");
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GLRows.h"
#include "engine/utils/OSoundClass.h"
#include "runtime/core/Value.h"
#include "runtime/display/Rectangle.h"

namespace rt {
class DisplayObject;
class MovieClip;
class Stage;
}  // namespace rt

class ArtHost {
 public:
  virtual ~ArtHost() = default;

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

  // The stage the screens are shown on; null before there is one.
  virtual rt::Stage* Stage() = 0;
  // The layout factories: one row factory, the stage's left margin beside
  // the design frame, the shown part of the game and a header row.
  virtual rt::Value RowFactory(RowKind kind) = 0;
  virtual int LeftFreeSpace() = 0;
  virtual rt::Rectangle RectGame() = 0;
  virtual std::shared_ptr<rt::DisplayObject> Header(const std::string& text, double width, double size,
                                                    const std::string& colour, double x, double y) = 0;

  // Built on the above.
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

 protected:
  // The fit itself, on an object that is not null.
  virtual std::shared_ptr<rt::DisplayObject> FitTo(Fit fit, std::shared_ptr<rt::DisplayObject> object) = 0;
};
