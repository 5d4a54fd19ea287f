#pragma once
// A picture class as the screens hand it around: an rt::Value class
// reference whose construction gives a display object (OSprite::Wrap), or a
// display object itself. Each instance() of a class is a new picture.
#include <memory>
#include <string>

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"

class PictureClass {
 public:
  // A new picture of the class; a display object value as it is; null for
  // anything else or a class without construction.
  static std::shared_ptr<rt::DisplayObject> instance(const rt::Value& pictureClass);
  // The class of the symbol `name` of the "game" library.
  static rt::Value library(const std::string& name);
};
