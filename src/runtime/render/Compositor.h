#pragma once
// Composes a display tree into a cairo surface. Vector content (shapes,
// texts, symbol art) is rasterised once per scale into a cache and blitted on
// whole pixels until the object changes; bitmaps are drawn straight from
// their data. Colour transforms, filters, masks, groups and the erase blend
// mode compose a subtree on its own surface first (a mask that is a plain
// rectangle only cuts that surface to its size); that result is cached too,
// keyed by a signature of the subtree, so a frame in which nothing changed
// rasterises nothing.
//
// A frame is composed in two steps: the tree is walked into a flat list of
// blits (each a cached picture, or a coverage in one colour, placed on the
// frame), then the list is painted. Each blit names its pixels by the
// picture's version, which is unique, and carries where and how it lands, so
// comparing two frames' lists finds every pixel that can differ: the blits
// that are new, gone, or changed their order over one another. A frame
// composed by damage paints the list only inside those rectangles, over the
// last frame's pixels, and comes out bit for bit as a whole compose would.
// A layer whose pixels are its blits alone, tinted pixel by pixel at most (no
// filter or mask picture over the whole), is kept the same way: when its subtree changes it
// is composed again in place only where its own blits differ, and the frame
// takes only those rectangles of it as changed. Finding the damage costs a
// walk of the tree and a comparison of two short lists, far less than the
// blending it saves.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/PixelRect.h"

namespace rt {

class Stage;

class Compositor {
public:
    struct Stats {
        uint64_t rasterised = 0;    // vector content drawn into a cache
        uint64_t composed = 0;      // subtrees composed on their own surface
        uint64_t reused = 0;        // cached rasters and layers used again
        uint64_t painted = 0;       // blits painted into a frame (once per damaged rectangle they meet)
        uint64_t damagedPixels = 0; // pixels of frames composed anew
    };

    // What one frame showed, kept with the frame's pixels by whoever keeps
    // them, so that the next frame is composed only where it differs.
    class LastFrame {
    public:
        // The next frame is composed whole (its pixels were lost or changed).
        void forget() { valid_ = false; }

        // Everything that decides a blit's pixels on the frame.
        struct Key {
            uint64_t source = 0;                  // the version of the picture painted
            double place[6] = {0, 0, 0, 0, 0, 0}; // the matrix from the picture to the target
            double alpha = 1;
            uint32_t color = 0;
            uint8_t kind = 0;
            bool option = false;
            PixelRect bounds; // the frame's pixels it can touch
            bool operator==(const Key&) const = default;
        };

    private:
        friend class Compositor;
        std::vector<Key> blits_;
        int width_ = 0, height_ = 0;
        uint32_t color_ = 0;
        bool valid_ = false;
    };

    Compositor();
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // The compositor of the screen.
    static Compositor& shared();

    // Fills `frame` with the stage colour and composes the stage on it.
    void renderStage(const Stage& stage, cairo_surface_t* frame);
    // The same, composed only where the picture differs from `last`'s, which
    // `frame` must still hold (unless `last` is new or forgotten); `last` then
    // holds this frame. Returns the rectangles composed anew (none when
    // nothing changed), which may overlap.
    const std::vector<PixelRect>& renderChanges(const Stage& stage, cairo_surface_t* frame, LastFrame& last);
    // With `on`, the blits of each renderChanges are kept until the next
    // frame, and paintLastWhole paints them whole into `target` over `color`:
    // the picture that call composed only in part, for checking the damage.
    // Only before the tree changes again, as a blit may draw an object in place.
    void keepBlits(bool on);
    void paintLastWhole(cairo_surface_t* target, uint32_t color);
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
    struct Blit;

    // Walks the stage into blits_.
    void record(const Stage& stage, cairo_surface_t* frame);
    // Paints `list` inside each of `where`, over the target's colour (`color`,
    // or clear when null) unless `clear` is false.
    void paint(cairo_surface_t* target, const std::vector<Blit>& list, const uint32_t* color,
               const std::vector<PixelRect>& where, bool clear = true);
    void emit(Pass& pass, Blit blit);
    // Where a target that shows `last` must be composed again to show `now`.
    std::vector<PixelRect> findDamage(const LastFrame& last, const std::vector<Blit>& now, int w, int h,
                                      uint32_t color) const;
    static void keep(LastFrame& last, const std::vector<Blit>& list, int w, int h, uint32_t color);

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
    std::vector<Blit> blits_; // the frame being composed
    bool keepBlits_ = false;
    std::vector<PixelRect> damage_;
};

} // namespace rt
