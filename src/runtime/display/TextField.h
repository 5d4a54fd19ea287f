#pragma once
// A single run of text in one colour and size. Its box is the text's layout
// box plus a gutter of 2 units on each side.

#include <cstdint>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = 2;

    const std::string& text() const { return text_; }
    void text(std::string t);
    uint32_t textColor() const { return color_; }
    void textColor(uint32_t c);
    double size() const { return size_; }
    void size(double px);
    const std::string& font() const { return font_; }
    void font(std::string family);
    bool bold() const { return bold_; }
    void bold(bool b);

    // The layout size of the text, without the gutter.
    double textWidth() const;
    double textHeight() const;

    Rectangle contentBounds() const override;
    void renderContent(cairo_t* cr) const override;

private:
    void changed();
    void measure() const;

    std::string text_;
    uint32_t color_ = 0;
    double size_ = 12;
    std::string font_ = "DejaVu Sans";
    bool bold_ = false;
    mutable bool measured_ = false;
    mutable double textW_ = 0, textH_ = 0;
};

} // namespace rt
