/*
 * Turns changes of text, style and box into a new layout and, where needed, a new x. Each setter
 * that can alter the width takes contentBounds() first, changes its state, then gives the old
 * width to relayout(), which passes the wrap settings on and moves the field to hold its anchor.
 * Two styles are kept: the layout's, which is drawn, and default_, which text() puts in force.
 */
#include "runtime/display/TextField.h"

#include <cairo.h>

namespace rt {

TextField::TextField() { layout_.setStyle(default_); }

void TextField::relayout(double oldWidth) {
    layout_.setWordWrap(wordWrap_);
    // A self-sizing field without wrap passes 0, so a width stored earlier does not reach its
    // layout.
    layout_.setBoxWidth(autoSize_ == AutoSize::None || wordWrap_ ? boxWidth_ : 0);
    // Growing from 100 to 140 moves a Center field 20 to the left and a Right field 40; shrinking
    // gives a negative value and moves them right.
    double grown = contentBounds().width - oldWidth;
    if (grown != 0 && !wordWrap_) {
        if (autoSize_ == AutoSize::Center) x(x() - grown / 2);
        if (autoSize_ == AutoSize::Right) x(x() - grown);
    }
    markDirty(DirtyContent);
}

void TextField::restyle(const TextStyle& style) {
    if (style == layout_.style()) return;
    double before = contentBounds().width;
    layout_.setStyle(style);
    relayout(before);
}

void TextField::text(std::string t) {
    // The same text still goes on when setTextFormat() has changed its style, because setting a
    // text must bring the default style back.
    if (t == layout_.text() && layout_.style() == default_) return;
    double before = contentBounds().width;
    layout_.setText(std::move(t));
    layout_.setStyle(default_);
    relayout(before);
}

namespace {
template <class Field, class Value>
TextStyle with(TextStyle s, Field TextStyle::*field, Value v) {
    s.*field = v;
    return s;
}
} // namespace

void TextField::textColor(uint32_t c) {
    default_.color = c & 0xFFFFFF;
    restyle(with(layout_.style(), &TextStyle::color, c & 0xFFFFFF));
}

void TextField::size(double px) {
    default_.size = px;
    restyle(with(layout_.style(), &TextStyle::size, px));
}

void TextField::font(std::string family) {
    default_.font = family;
    restyle(with(layout_.style(), &TextStyle::font, family));
}

void TextField::bold(bool b) {
    default_.bold = b;
    restyle(with(layout_.style(), &TextStyle::bold, b));
}

// The text on show keeps its style until text() is next called.
void TextField::defaultTextFormat(const TextFormat& format) { format.applyTo(default_); }

void TextField::setTextFormat(const TextFormat& format) {
    TextStyle s = layout_.style();
    format.applyTo(s);
    restyle(s);
}

void TextField::autoSize(AutoSize mode) {
    if (mode == autoSize_) return;
    double before = contentBounds().width;
    autoSize_ = mode;
    relayout(before);
}

void TextField::wordWrap(bool on) {
    if (on == wordWrap_) return;
    double before = contentBounds().width;
    wordWrap_ = on;
    relayout(before);
}

void TextField::width(double w) {
    if (w == boxWidth_) return;
    double before = contentBounds().width;
    boxWidth_ = w;
    relayout(before);
}

void TextField::height(double h) {
    if (h == boxHeight_) return;
    boxHeight_ = h;
    markDirty(DirtyContent);
}

Rectangle TextField::contentBounds() const {
    if (autoSize_ == AutoSize::None) return {0, 0, boxWidth_, boxHeight_};
    TextBoxSize box = layout_.box();
    return {0, 0, wordWrap_ ? boxWidth_ : box.width, box.height};
}

void TextField::renderContent(cairo_t* cr) const {
    if (layout_.text().empty()) return;
    cairo_save(cr);
    if (autoSize_ == AutoSize::None) {
        // A fixed box shows only what fits in it.
        cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
        cairo_clip(cr);
    }
    layout_.draw(cr);
    cairo_restore(cr);
}

} // namespace rt
