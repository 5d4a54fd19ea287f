#pragma once
// What changes how an object and its subtree look beyond their drawing: a
// colour transform, filters, a mask and a blend mode. Objects that have none
// of these carry no record at all.

#include <memory>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/ColorTransform.h"

namespace rt {

class DisplayObject;

enum class BlendMode {
    Normal,
    Layer, // the subtree is composed on its own first, so erasing children cut only into it
    Erase, // removes what lies beneath wherever the object is opaque
};

struct DisplayEffects {
    ColorTransform colorTransform;
    FilterList filters;
    std::shared_ptr<DisplayObject> mask;
    BlendMode blendMode = BlendMode::Normal;
    // Set on an object that masks another: a mask is not drawn by itself.
    const DisplayObject* maskOwner = nullptr;

    ~DisplayEffects();
};

} // namespace rt
