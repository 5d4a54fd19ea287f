/*
 * Turns a class value or a ready display object into a picture; the class made by library looks
 * its symbol up at each construction, not when it is made.
 */
#include "game/effects/PictureClass.h"

#include "engine/display/OSprite.h"
#include "runtime/assets/Library.h"

std::shared_ptr<rt::DisplayObject> PictureClass::instance(const rt::Value& pictureClass) {
  if (!pictureClass.isClass()) return OSprite::Unwrap(pictureClass);
  const rt::Class& c = pictureClass.classRef();
  return c && c->construct ? OSprite::Unwrap(c->construct({})) : nullptr;
}

rt::Value PictureClass::library(const std::string& name) {
  return rt::makeClass(name, [name](const std::vector<rt::Value>&) {
    return OSprite::Wrap(rt::Library::instance().create("game", name));
  });
}
