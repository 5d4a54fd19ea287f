#pragma once
// What the control tests share: a box shape row, a hidden box child row,
// and picture classes that tell the pictures apart by their colour.
#include <memory>
#include <string>

#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "runtime/core/Value.h"

namespace controlkit {

// A layout row of an OSprite holding a w x h box, at (x, y).
inline rt::Value BoxRow(double w, double h, rt::Value field = nullptr, int index = 0, bool visible = true, double x = 0,
                        double y = 0) {
  const rt::Value rect = LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), w, h});
  return LayoutRow::Write(OSprite::MakeRow{OSprite::MakeF(), rt::makeArray({rect}), x, y},
                          {std::move(field), index, visible});
}

// A picture class: every instance a sprite named `name` with a 10 x 10 box.
inline rt::Value PictureClass(const std::string& name) {
  return rt::makeClass(name, [name](const std::vector<rt::Value>&) {
    auto s = std::make_shared<OSprite>();
    s->name(name);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, 10, 10);
    return OSprite::Wrap(s);
  });
}

}  // namespace controlkit
