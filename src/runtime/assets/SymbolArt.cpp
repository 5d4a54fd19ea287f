#include "runtime/assets/SymbolArt.h"

namespace rt {

SymbolArt::SymbolArt(std::shared_ptr<const Symbol> symbol, std::string elementId)
    : symbol_(std::move(symbol)), elementId_(std::move(elementId)) {
    if (symbol_) {
        SymbolBox b = symbol_->boundsOf(elementId_);
        bounds_ = {b.x, b.y, b.width, b.height};
    }
}

void SymbolArt::renderContent(cairo_t* cr) const {
    if (symbol_) symbol_->draw(cr, elementId_);
}

}  // namespace rt
