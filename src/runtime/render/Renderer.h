#pragma once
// Draws a display tree with cairo: each visible object with its transform and
// alpha, its own content first, then its children in order. An object with
// alpha below 1 is drawn as a group, so its children blend once as a whole.

#include "runtime/display/DisplayObject.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Stage;

class Renderer {
public:
    // Draws `obj` in the current user space of `cr`, taken as its parent's space.
    static void draw(cairo_t* cr, const DisplayObject& obj);
    // Draws what `obj` shows without its own transform (alpha and visibility
    // of its own still apply only when `ownState` is true).
    static void drawContents(cairo_t* cr, const DisplayObject& obj, bool ownState = false);
    // Fills `frame` (ARGB32) with the stage colour and draws the stage on it.
    static void renderStage(const Stage& stage, cairo_surface_t* frame);
};

} // namespace rt
