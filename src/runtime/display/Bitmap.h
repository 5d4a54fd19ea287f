#pragma once
// A display object that shows bitmap data. Untransformed on the screen it
// stands on whole pixels; scaled or turned it is filtered bilinearly when
// smoothing is on. Not interactive, like a shape.

#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void bitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return smoothing_; }
    void smoothing(bool on);

    bool isInteractive() const override { return false; }
    Rectangle contentBounds() const override;
    // By bounds; with shapeFlag only where a pixel is not fully transparent.
    bool hitTestContent(Point local, bool shapeFlag) const override;
    void renderContent(cairo_t* cr) const override;

    // Paints `data` in the current user space of `cr` the way a bitmap shows it.
    static void paint(cairo_t* cr, cairo_surface_t* surface, bool smoothing, double alpha = 1);

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = false;
};

} // namespace rt
