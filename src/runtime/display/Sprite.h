#pragma once
// The plain container, with vector drawing of its own beneath its children.

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    // Created on first use.
    Graphics& graphics();
    bool hasGraphics() const { return graphics_ != nullptr; }

    Rectangle contentBounds() const override;
    bool hitTestContent(Point local, bool shapeFlag) const override;
    void renderContent(cairo_t* cr) const override;

private:
    std::unique_ptr<Graphics> graphics_;
};

} // namespace rt
