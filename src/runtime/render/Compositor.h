#pragma once
// Composes a display tree into a cairo surface. Vector content (shapes,
// texts, symbol art) is rasterised once per scale into a cache and blitted on
// whole pixels until the object changes; bitmaps are drawn straight from
// their data. Colour transforms, filters, masks, groups and the erase blend
// mode compose a subtree on its own surface first (a mask that is a plain
// rectangle only cuts that surface to its size); that result is cached too,
// keyed by a signature of the subtree, so a frame in which nothing changed
// rasterises nothing.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/BitmapData.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Matrix.h"

namespace rt {

class Stage;

class Compositor {
public:
    struct Stats {
        uint64_t rasterised = 0; // vector content drawn into a cache
        uint64_t composed = 0;   // subtrees composed on their own surface
        uint64_t reused = 0;     // cached rasters and layers used again
    };

    Compositor();
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // The compositor of the screen.
    static Compositor& shared();

    // Fills `frame` with the stage colour and composes the stage on it.
    void renderStage(const Stage& stage, cairo_surface_t* frame);
    // Draws `obj` with its own transform and look, taking the context's
    // current transform as its parent's space.
    void draw(cairo_t* cr, const DisplayObject& obj);
    // Draws `obj`'s subtree without its own transform, alpha, visibility,
    // colour transform, filters, mask or blend mode; `ct` tints the whole.
    void drawContents(cairo_t* cr, const DisplayObject& obj, const ColorTransform& ct = {});

    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }
    // Forgets what was not used in the last `frames` frames or belongs to
    // objects that are gone.
    void sweep(uint64_t frames = 120);
    void clear();
    size_t cachedEntries() const { return entries_.size(); }

private:
    struct Entry;
    struct Pass;

    void drawNode(Pass& pass, const DisplayObject& obj, const Matrix& parent, const ColorTransform& parentCt,
                  bool ownState);
    void drawContent(Pass& pass, const DisplayObject& obj, const Matrix& m, const ColorTransform& ct);
    void drawLayer(Pass& pass, const DisplayObject& obj, const Matrix& m, const ColorTransform& ct);
    void renderLayer(Pass& pass, const DisplayObject& obj, const Matrix& m, const ColorTransform& ct, Entry& e, int x0,
                     int y0, int w, int h, bool applyMask);
    Entry& entryFor(const DisplayObject& obj);
    std::shared_ptr<BitmapData> tinted(Entry& e, const std::shared_ptr<BitmapData>& source, uint64_t sourceKey,
                                       const ColorTransform& ct);

    std::unordered_map<const DisplayObject*, std::unique_ptr<Entry>> entries_;
    Stats stats_;
    uint64_t frame_ = 0;
};

} // namespace rt
