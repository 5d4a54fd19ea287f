#pragma once
// Replays a Graphics command list with cairo: to draw it, or to test whether a
// point lies on what it would draw.

#include "runtime/display/Graphics.h"

typedef struct _cairo cairo_t;

namespace rt {

class GraphicsPainter {
public:
    // Draws in the current user space of `cr`.
    static void paint(cairo_t* cr, const Graphics& g);
    // Whether (x, y), in the graphics' own coordinates, is inside a fill or on a line.
    static bool hits(const Graphics& g, double x, double y);
};

} // namespace rt
