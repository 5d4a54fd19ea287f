/*
 * Lays text out with pango on demand and paints it through cairo. Setters store the inputs and
 * mark the result stale; measuring, querying and drawing go through update(), which rebuilds the
 * pango layout and caches its logical extents when something has changed. The gutter stays outside
 * pango: it is taken off the box width before wrapping and added back when drawing.
 */
#include "runtime/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Pango counts in integers of 1/PANGO_SCALE unit. PANGO_SCALE is 1024, so 1.5 becomes 1536, and
// fromUnits() turns 1536 back into 1.5.
int units(double v) { return static_cast<int>(std::lround(v * PANGO_SCALE)); }
double fromUnits(int v) { return static_cast<double>(v) / PANGO_SCALE; }
} // namespace

// A text of 40 by 15 gets a box of 44 by 19.
TextBoxSize TextLayout::boxAround(double textWidth, double textHeight) {
    return {textWidth + 2 * kGutter, textHeight + 2 * kGutter};
}

TextLayout::TextLayout() = default;

TextLayout::TextLayout(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

TextLayout::~TextLayout() {
    // Null if nothing was ever measured or drawn, since update() creates the layout at first use.
    if (layout_) g_object_unref(layout_);
}

// The pango layout is left out: two objects sharing it would both release it. The copy starts
// stale at version 0 and builds its own.
TextLayout::TextLayout(const TextLayout& o)
    : text_(o.text_), style_(o.style_), wordWrap_(o.wordWrap_), boxWidth_(o.boxWidth_) {}

TextLayout& TextLayout::operator=(const TextLayout& o) {
    if (this != &o) {
        text_ = o.text_;
        style_ = o.style_;
        wordWrap_ = o.wordWrap_;
        boxWidth_ = o.boxWidth_;
        // The object keeps its own pango layout and moves its own version on, so a caller
        // comparing versions sees the assignment as a change.
        changed();
    }
    return *this;
}

void TextLayout::changed() {
    stale_ = true;
    ++version_;
}

void TextLayout::setText(std::string utf8) {
    // Equal input leaves the version alone and costs no new layout; the other setters do the same.
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    changed();
}

void TextLayout::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    changed();
}

void TextLayout::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    changed();
}

void TextLayout::setBoxWidth(double width) {
    if (width == boxWidth_) return;
    boxWidth_ = width;
    changed();
}

TextPlace TextLayout::characterPlace(size_t index) const {
    update();
    PangoRectangle box;
    // Pango takes byte offsets, not character counts: in "яb" the b is at index 2.
    pango_layout_index_to_pos(layout_, static_cast<int>(index), &box);
    return {static_cast<double>(box.x) / PANGO_SCALE, static_cast<double>(box.y) / PANGO_SCALE};
}

PangoLayout* TextLayout::pango() const {
    update();
    return layout_;
}

void TextLayout::update() const {
    if (!stale_ && layout_) return;
    // The same layout is reused by later updates, so each setting below is written every time,
    // defaults included; a skipped one would keep its old value.
    if (!layout_) layout_ = pango_layout_new(Fonts::context());
    const std::string family = Fonts::familyFor(style_.font, text_);
    // A different family means the Cyrillic face was chosen: size 20 is then set at 21.66.
    const double scale = family == style_.font ? 1 : Fonts::cyrillicDisplayScale;
    PangoFontDescription* fd = pango_font_description_from_string(family.c_str());
    // An absolute size is in layout units rather than points, so no screen resolution enters. A
    // negative size counts as 0.
    pango_font_description_set_absolute_size(fd, std::max(0.0, style_.size * scale) * PANGO_SCALE);
    pango_font_description_set_weight(fd, style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(fd, style_.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, fd);
    pango_font_description_free(fd);

    PangoAttrList* attrs = pango_attr_list_new();
    if (style_.letterSpacing != 0)
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(units(style_.letterSpacing)));
    // Set even when empty, which clears the letter spacing of an earlier style. The layout takes
    // its own reference, so ours is dropped next.
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);

    pango_layout_set_spacing(layout_, units(style_.leading));
    PangoAlignment align = style_.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                           : style_.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                              : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout_, align);
    // With the default box width of 0 this is -4, which counts as having no box.
    double inner = boxWidth_ - 2 * kGutter;
    if (wordWrap_ && inner > 0) {
        pango_layout_set_width(layout_, units(inner));
        // Breaks between words, but inside a word that is too long for a line by itself.
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout_, -1);
    }
    pango_layout_set_text(layout_, text_.data(), static_cast<int>(text_.size()));

    PangoRectangle logical;
    // Logical extents, not ink: they include the line height and spaces, so the size doesn't
    // depend on which letters are drawn.
    pango_layout_get_extents(layout_, nullptr, &logical);
    x_ = fromUnits(logical.x);
    y_ = fromUnits(logical.y);
    width_ = fromUnits(logical.width);
    height_ = fromUnits(logical.height);
    stale_ = false;
}

double TextLayout::textWidth() const {
    update();
    return width_;
}

double TextLayout::textHeight() const {
    update();
    return height_;
}

int TextLayout::numLines() const { return pango_layout_get_line_count(pango()); }

// Pango measures from its own origin; taking off y_ makes the distance start at the top of the
// text.
double TextLayout::baseline() const { return fromUnits(pango_layout_get_baseline(pango())) - y_; }

std::string TextLayout::wrappedText() const {
    std::string out;
    for (GSList* l = pango_layout_get_lines_readonly(pango()); l; l = l->next) {
        const auto* line = static_cast<PangoLayoutLine*>(l->data);
        // Pango's line start and length are in bytes, as substr() needs, so characters of several
        // bytes stay whole.
        std::string piece = text_.substr(static_cast<size_t>(line->start_index), static_cast<size_t>(line->length));
        // The space a line was broken at goes with the break.
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\n')) piece.pop_back();
        if (!out.empty()) out += '\n';
        out += piece;
    }
    return out;
}

std::string TextLayout::wrapped(std::string text, const TextStyle& style, double boxWidth) {
    // Old breaks become spaces, so "a b\nc" flows as the single paragraph "a b c".
    std::replace(text.begin(), text.end(), '\n', ' ');
    TextLayout layout(std::move(text), style);
    layout.setWordWrap(true);
    layout.setBoxWidth(boxWidth);
    return layout.wrappedText();
}

std::string TextLayout::faceFamily() const {
    PangoLayoutLine* line = pango_layout_get_line_readonly(pango(), 0);
    // An empty text has a line without runs, and gives an empty name.
    if (!line || !line->runs) return {};
    auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
    PangoFontDescription* fd = pango_font_describe(run->item->analysis.font);
    // The name belongs to the description, so it is copied before that is freed.
    std::string family = pango_font_description_get_family(fd) ? pango_font_description_get_family(fd) : "";
    pango_font_description_free(fd);
    return family;
}

int TextLayout::unknownGlyphs() const { return pango_layout_get_unknown_glyphs_count(pango()); }

void TextLayout::draw(cairo_t* cr, double alpha) const {
    update();
    if (text_.empty()) return;
    // A text narrower than a fixed box is placed in it by its alignment; a
    // wrapped layout already spans the box.
    double inner = boxWidth_ - 2 * kGutter;
    bool wrapped = wordWrap_ && inner > 0;
    // Cancels the -x_ below, keeping the offset pango gave the lines when it aligned them.
    double shift = wrapped ? x_ : 0;
    if (!wrapped && inner > width_) {
        // In a box 100 wide, inner is 96: a text 40 wide shifts by 28 when centred and by 56 when
        // set right, where it ends at 98, one gutter from the edge.
        if (style_.align == TextAlign::Center) shift = (inner - width_) / 2;
        if (style_.align == TextAlign::Right) shift = inner - width_;
    }
    cairo_save(cr);
    cairo_set_source_rgba(cr, ((style_.color >> 16) & 0xFF) / 255.0, ((style_.color >> 8) & 0xFF) / 255.0,
                          (style_.color & 0xFF) / 255.0, alpha);
    cairo_move_to(cr, kGutter + shift - x_, kGutter - y_);
    pango_cairo_show_layout(cr, layout_);
    cairo_restore(cr);
}

} // namespace rt
