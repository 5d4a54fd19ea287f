#include "runtime/display/TextField.h"

#include <pango/pangocairo.h>

namespace rt {

namespace {

PangoLayout* makeLayout(cairo_t* cr, const TextField& tf) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, tf.font().c_str());
    pango_font_description_set_absolute_size(desc, tf.size() * PANGO_SCALE);
    if (tf.bold()) pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, tf.text().c_str(), -1);
    return layout;
}

cairo_t* measureContext() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}

} // namespace

void TextField::changed() {
    measured_ = false;
    markDirty(DirtyContent);
}

void TextField::text(std::string t) {
    if (t != text_) { text_ = std::move(t); changed(); }
}
void TextField::textColor(uint32_t c) {
    c &= 0xFFFFFF;
    if (c != color_) { color_ = c; markDirty(DirtyContent); }
}
void TextField::size(double px) {
    if (px != size_) { size_ = px; changed(); }
}
void TextField::font(std::string family) {
    if (family != font_) { font_ = std::move(family); changed(); }
}
void TextField::bold(bool b) {
    if (b != bold_) { bold_ = b; changed(); }
}

void TextField::measure() const {
    if (measured_) return;
    PangoLayout* layout = makeLayout(measureContext(), *this);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    textW_ = static_cast<double>(logical.width) / PANGO_SCALE;
    textH_ = static_cast<double>(logical.height) / PANGO_SCALE;
    measured_ = true;
}

double TextField::textWidth() const {
    measure();
    return textW_;
}
double TextField::textHeight() const {
    measure();
    return textH_;
}

Rectangle TextField::contentBounds() const {
    measure();
    return {0, 0, textW_ + 2 * GUTTER, textH_ + 2 * GUTTER};
}

void TextField::renderContent(cairo_t* cr) const {
    if (text_.empty()) return;
    cairo_save(cr);
    PangoLayout* layout = makeLayout(cr, *this);
    cairo_set_source_rgb(cr, ((color_ >> 16) & 255) / 255.0, ((color_ >> 8) & 255) / 255.0, (color_ & 255) / 255.0);
    cairo_move_to(cr, GUTTER, GUTTER);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_restore(cr);
}

} // namespace rt
