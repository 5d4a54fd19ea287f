#pragma once
// A text field: a text in one style, laid out by pango (text/TextLayout) in a
// box. The box is the text's layout box plus a gutter of 2 units on each side
// (TextLayout::boxAround owns that rule) when the field sizes itself, or the
// size given to it otherwise.
//
// Fields size themselves by default, growing to the right from the left edge
// (AutoSize::Left); Center and Right keep the middle or the right edge where
// it was. With word wrap a self-sizing field keeps its width and grows down.
// Replacing the text gives it the default format, as setTextFormat() only
// restyles the text that is there.

#include <cstdint>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextFormat.h"
#include "runtime/text/TextLayout.h"

namespace rt {

class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = TextLayout::kGutter;
    enum class AutoSize { None, Left, Center, Right };

    TextField();

    const std::string& text() const { return layout_.text(); }
    void text(std::string t);

    // Shorthands that change the default format and the present text alike.
    uint32_t textColor() const { return layout_.style().color; }
    void textColor(uint32_t c);
    double size() const { return layout_.style().size; }
    void size(double px);
    const std::string& font() const { return layout_.style().font; }
    void font(std::string family);
    bool bold() const { return layout_.style().bold; }
    void bold(bool b);

    TextFormat defaultTextFormat() const { return TextFormat::of(default_); }
    void defaultTextFormat(const TextFormat& format);
    TextFormat getTextFormat() const { return TextFormat::of(layout_.style()); }
    void setTextFormat(const TextFormat& format);

    AutoSize autoSize() const { return autoSize_; }
    void autoSize(AutoSize mode);
    bool wordWrap() const { return wordWrap_; }
    void wordWrap(bool on);
    bool multiline() const { return multiline_; }
    void multiline(bool on) { multiline_ = on; }

    // The box: setting a size gives a field that does not size itself a box
    // of that size (it does not scale the field). A self-sizing field takes
    // the width for wrapping, and its height stays its text's.
    using DisplayObject::height;
    using DisplayObject::width;
    void width(double w) override;
    void height(double h) override;

    // The layout size of the text, without the gutter.
    double textWidth() const { return layout_.textWidth(); }
    double textHeight() const { return layout_.textHeight(); }
    int numLines() const { return layout_.numLines(); }
    const TextLayout& layout() const { return layout_; }

    Rectangle contentBounds() const override;
    void renderContent(cairo_t* cr) const override;

private:
    void restyle(const TextStyle& style);
    void relayout(double oldWidth);

    TextLayout layout_;
    TextStyle default_;
    AutoSize autoSize_ = AutoSize::Left;
    bool wordWrap_ = false;
    bool multiline_ = false;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
};

} // namespace rt
