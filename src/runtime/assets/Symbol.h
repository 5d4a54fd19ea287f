#pragma once
// One symbol of the art library: an SVG file drawn in design units whose
// origin is the SVG's (0, 0). Top-level groups with an id are its named parts,
// `<text id="...">` elements its text parts, and groups `frame1`, `frame2`, ...
// the frames of a clip. Each part can be rendered alone at any scale.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/text/TextStyle.h"

typedef struct _RsvgHandle RsvgHandle;

namespace rt {

// A rectangle in design units.
struct SymbolBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

enum class SymbolPartKind {
    Art,  // drawn content: a named group, or unnamed content (with an empty name)
    Text, // a text element, shown as a text field
};

struct SymbolFrame;

struct SymbolPart {
    std::string name;      // the id in the file; empty for unnamed content
    std::string elementId; // the id to render it by (generated for unnamed content)
    SymbolPartKind kind = SymbolPartKind::Art;
    // Art parts only: the translation at the start of the group's transform,
    // which is where the part's own origin lies (a door leaf's hinge, say).
    double originX = 0;
    double originY = 0;
    // Art parts only: the frames of a part that is itself a clip (groups
    // `frame1`, `frame2`, ... directly inside it); empty for a still part.
    std::vector<SymbolFrame> frames;
    // With frames: the part's other content, shown over every frame.
    std::vector<SymbolPart> children;
    // Art parts only: whether the element is a group (<g>) rather than a shape.
    bool group = false;
    // A still group's named elements directly inside it, in document order,
    // each described as a part (and so on down). Their art is drawn with the
    // group's; they are for whoever builds the group piece by piece. Only
    // top-level parts can be clips: a `frameN` group deeper down is a piece.
    std::vector<SymbolPart> pieces;
    // Text parts only: what it says and how, and the anchor point of its
    // first line's baseline (the SVG's x and y; the alignment says which end).
    std::string text;
    TextStyle style;
    double anchorX = 0;
    double anchorY = 0;
};

struct SymbolFrame {
    int number = 0; // 1-based
    std::string elementId;
    // The translation at the start of the frame group's transform.
    double originX = 0;
    double originY = 0;
    std::vector<SymbolPart> parts; // the frame's direct children
};

// A rendering: the picture and where its top-left pixel lies relative to the
// symbol's origin, in pixels at the rendering's scale.
struct SymbolRaster {
    std::shared_ptr<BitmapData> bitmap;
    int x = 0;
    int y = 0;
};

class Symbol {
public:
    // What a symbol may ask for: beyond these a file is refused, since
    // drawing it would stall the game or exhaust its memory.
    static constexpr int kMaxFrames = 500;
    static constexpr double kMaxSide = 8192;            // design units, either side
    static constexpr double kMaxArea = 4096.0 * 4096.0; // design units squared

    // Work asked of the SVG library, counted over every symbol.
    struct Stats {
        uint64_t geometryQueries = 0; // ink bounds measured by the SVG library
    };
    static Stats stats();
    static void resetStats();

    // Reads an SVG file; null with a trace naming the file and the fault when
    // it cannot be read or parsed, or asks for more than the bounds above;
    // the fault also goes to *fault when given.
    static std::shared_ptr<Symbol> load(const std::string& path, const std::string& name, std::string* fault = nullptr);
    ~Symbol();
    Symbol(const Symbol&) = delete;
    Symbol& operator=(const Symbol&) = delete;

    const std::string& name() const { return name_; }
    SymbolBox bounds() const { return boundsOf({}); }
    // Top-level content other than frames, in document order (later parts on top).
    const std::vector<SymbolPart>& parts() const { return parts_; }
    const std::vector<SymbolFrame>& frames() const { return frames_; }
    bool isClip() const { return !frames_.empty(); }
    // A named part, top-level or inside a frame; null when there is none.
    const SymbolPart* part(const std::string& name) const;

    // Renders the whole symbol, or the element with that id, at a scale.
    // The picture covers the ink bounds rounded out to whole pixels; null
    // bitmap for an unknown id or a scale of 0 or less.
    SymbolRaster render(double scale, const std::string& elementId = {}) const;
    SymbolRaster renderFrame(int number, double scale) const;
    // Draws the whole symbol, or one element, in the current user space of
    // `cr` taken as design units.
    void draw(cairo_t* cr, const std::string& elementId = {}) const;
    // Ink bounds of an element (a part's or a frame's elementId, or the
    // whole symbol) in design units, in the symbol's coordinates. Measuring
    // walks the element's part of the document, so it happens only when
    // first asked, once per element.
    SymbolBox boundsOf(const std::string& elementId) const;
    // Where an element actually puts ink, from a recording of its drawing:
    // tighter than boundsOf, which for a straight line or any other stroke
    // of a flat path also takes in the origin. Conservative (it may be a
    // little larger than the painted pixels, never smaller), measured once
    // per element.
    SymbolBox inkOf(const std::string& elementId) const;

private:
    Symbol() = default;

    std::string name_;
    RsvgHandle* handle_ = nullptr;
    double viewBox_[4] = {0, 0, 0, 0};
    // Measuring an element walks its part of the document, so each is
    // measured once. One thread draws symbols, so no lock.
    mutable std::unordered_map<std::string, SymbolBox> measured_;
    mutable std::unordered_map<std::string, SymbolBox> inked_;
    std::vector<SymbolPart> parts_;
    std::vector<SymbolFrame> frames_;
};

} // namespace rt
