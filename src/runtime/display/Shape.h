#pragma once
// A display object that shows vector drawing. Not interactive: a hit on a
// shape counts for the container that holds it.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape();
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool isInteractive() const override { return false; }
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(Point local, bool shapeFlag) const override;
    void renderContent(cairo_t* cr) const override;

private:
    Graphics graphics_;
};

} // namespace rt
