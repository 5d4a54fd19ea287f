#pragma once
// What the display-maker tests share: a game-like font class and a way to
// render OBitmaps onto a plain background for looking at.
#include <memory>
#include <string>

#include "engine/display/OSprite.h"
#include "runtime/core/Value.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/text/Fonts.h"

// A font as the game passes it: a class whose every instance is a sprite
// holding one text field set in the game's face.
inline rt::Value TestFont() {
  static const rt::Value font = rt::makeClass("TestFont", [](const std::vector<rt::Value>&) {
    auto holder = std::make_shared<rt::Sprite>();
    auto field = std::make_shared<rt::TextField>();
    field->defaultTextFormat(rt::TextFormat(rt::Fonts::gameFamily, 12, 0x000000, true));
    holder->addChild(field);
    return OSprite::Wrap(holder);
  });
  return font;
}

// The tree drawn on an opaque background of `width` x `height` pixels.
inline std::shared_ptr<rt::BitmapData> RenderOn(const rt::DisplayObject& tree, int width, int height,
                                                uint32_t background) {
  auto picture = rt::BitmapData::create(width, height, true, 0xFF000000u | background);
  picture->draw(tree);
  return picture;
}
