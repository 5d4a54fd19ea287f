#pragma once
// A display object that shows the art of one symbol element (or a whole
// symbol) as vectors; the renderer rasterises it once per scale.

#include <memory>
#include <string>

#include "runtime/assets/Symbol.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class SymbolArt : public DisplayObject {
public:
    SymbolArt(std::shared_ptr<const Symbol> symbol, std::string elementId = {});

    const std::shared_ptr<const Symbol>& symbol() const { return symbol_; }
    const std::string& elementId() const { return elementId_; }

    bool isInteractive() const override { return false; }
    // Measured when first asked (the symbol remembers it for every instance).
    Rectangle contentBounds() const override;
    // By bounds; with shapeFlag only where the art covers the point.
    bool hitTestContent(Point local, bool shapeFlag) const override;
    void renderContent(cairo_t* cr) const override;
    // Where the art puts ink, in its own units (see Symbol::inkOf).
    Rectangle inkBounds() const;

private:
    std::shared_ptr<const Symbol> symbol_;
    std::string elementId_;
    mutable Rectangle bounds_;
    mutable bool measured_ = false;
};

} // namespace rt
