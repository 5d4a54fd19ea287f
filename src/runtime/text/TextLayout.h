#pragma once
// A laid-out text in one style: lines broken at newlines (and, with word
// wrap, to fit the box), measured in units independent of the screen's scale.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/text/TextStyle.h"

typedef struct _PangoLayout PangoLayout;

namespace rt {

struct TextBoxSize {
    double width = 0;
    double height = 0;
};

struct TextPlace {
    double x = 0;
    double y = 0;
};

class TextLayout {
public:
    // Free space between a text field's box and its text, on each side.
    static constexpr double kGutter = 2;

    // The box rule: a text field's box is its text's ink-independent layout box
    // plus the gutter on each side. Everything that sizes a box asks here.
    static TextBoxSize boxAround(double textWidth, double textHeight);

    TextLayout();
    explicit TextLayout(std::string text, const TextStyle& style = {});
    ~TextLayout();
    TextLayout(const TextLayout& other);
    TextLayout& operator=(const TextLayout& other);

    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    // The width of the box the text stands in (0: as wide as the text). Word
    // wrap and alignment work within it, less the gutters.
    double boxWidth() const { return boxWidth_; }
    void setBoxWidth(double width);

    // The layout box of the text: the widest line, and the lines' heights with
    // the leading between them.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // Distance from the top of the layout box to the first line's baseline.
    double baseline() const;
    TextBoxSize box() const { return boxAround(textWidth(), textHeight()); }
    // The text with a line break wherever word wrap breaks it (the text as
    // it is without word wrap or a box).
    std::string wrappedText() const;
    // `text` in `style` with its breaks of line replaced by breaks put where
    // word wrap puts them in a box `boxWidth` wide.
    static std::string wrapped(std::string text, const TextStyle& style, double boxWidth);
    // The family of the face that draws the text's first character.
    std::string faceFamily() const;
    // Characters that the font could not show.
    int unknownGlyphs() const;
    // The top-left corner of the character that starts at byte `index`, as
    // the text engine lays the whole text out (before the gutter and the
    // alignment in the box are added).
    TextPlace characterPlace(size_t index) const;

    // Paints the text in its colour with the box's top-left at the context's
    // origin; the context's transform scales it.
    void draw(cairo_t* cr, double alpha = 1) const;

    // Grows with every change that may change the drawing.
    uint64_t version() const { return version_; }

private:
    PangoLayout* pango() const;
    void changed();
    void update() const;

    std::string text_;
    TextStyle style_;
    bool wordWrap_ = false;
    double boxWidth_ = 0;
    uint64_t version_ = 0;

    mutable PangoLayout* layout_ = nullptr;
    mutable bool stale_ = true;
    mutable double x_ = 0, y_ = 0, width_ = 0, height_ = 0; // logical extents
};

} // namespace rt
