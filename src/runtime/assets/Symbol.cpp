/*
 * Turns an SVG file into a Symbol: a description of its parts and frames, plus a librsvg handle
 * that draws or measures a piece by element id. Loading edits the pugixml tree first, adding ids
 * to unnamed content and refusing sizes and frame numbers beyond the limits. The edited tree is
 * written out as text for librsvg and then walked to build the parts, so the ids agree on both
 * sides. Bounds are cached per id, and render() uses them with draw() to make a bitmap just large
 * enough for the piece.
 */
#include "runtime/assets/Symbol.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>

#include "runtime/text/Fonts.h"

namespace rt {

namespace {

// An id that starts with this was added by nameChildren; makePart leaves the name of such a part
// empty.
const char* kGeneratedPrefix = "gnaw-part-";
// Marks the frames of a part that is itself a clip.
const char* kFrameAttribute = "data-gnaw-frame";

std::string trim(const std::string& s) {
    // For a string of blanks alone both searches give npos, so b is tested before the length is
    // worked out.
    size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// A presentation property: the `style` attribute wins over the attribute of
// the same name; unset properties are inherited from the ancestors.
std::string property(pugi::xml_node node, const std::string& name) {
    // The nearest element that sets the property decides; the climb ends above the root element,
    // where the node is no longer an element.
    for (; node && node.type() == pugi::node_element; node = node.parent()) {
        std::string style = node.attribute("style").value();
        std::stringstream decls(style);
        std::string decl;
        while (std::getline(decls, decl, ';')) {
            auto colon = decl.find(':');
            if (colon != std::string::npos && trim(decl.substr(0, colon)) == name) return trim(decl.substr(colon + 1));
        }
        if (auto a = node.attribute(name.c_str())) return trim(a.value());
    }
    return {};
}

bool parseColor(const std::string& v, uint32_t& out) {
    static const std::pair<const char*, uint32_t> named[] = {{"black", 0x000000}, {"white", 0xFFFFFF},
                                                             {"red", 0xFF0000},   {"green", 0x008000},
                                                             {"blue", 0x0000FF},  {"yellow", 0xFFFF00}};
    for (auto [n, c] : named)
        if (v == n) return out = c, true;
    if (v.size() == 7 && v[0] == '#') return out = std::strtoul(v.c_str() + 1, nullptr, 16), true;
    if (v.size() == 4 && v[0] == '#') {
        uint32_t c = 0;
        for (int i = 1; i < 4; ++i) {
            uint32_t d = std::strtoul(std::string(1, v[i]).c_str(), nullptr, 16);
            // Times 17 doubles a hex digit: in "#f80" the digits give 255, 136 and 0, so the
            // colour is 0xFF8800.
            c = (c << 8) | (d * 17);
        }
        return out = c, true;
    }
    std::smatch m;
    static const std::regex rgb(R"(rgb\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\))");
    if (std::regex_match(v, m, rgb)) {
        // The cap keeps a large value from spilling into the next channel: "rgb(300, 0, 16)" gives
        // 0xFF0010.
        auto channel = [&](int i) {
            return std::min<unsigned long>(255, std::strtoul(m[i].str().c_str(), nullptr, 10));
        };
        return out = (channel(1) << 16) | (channel(2) << 8) | channel(3), true;
    }
    // Here `out` is untouched, so for a fill such as "none" readText keeps the colour the style
    // already had.
    return false;
}

// Reads the number a value starts with and ignores what follows: "12px" gives 12, while "bold" has
// no digits to read and gives the fallback.
double number(const std::string& v, double fallback) {
    if (v.empty()) return fallback;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    return end == v.c_str() ? fallback : d;
}

void readText(pugi::xml_node node, SymbolPart& part) {
    TextStyle& s = part.style;
    s.size = number(property(node, "font-size"), 16);
    std::string family = property(node, "font-family");
    if (!family.empty()) {
        // Takes the first family of the list without its quotes: "'Some Font', serif" becomes
        // "Some Font". Without a comma, find() gives npos and substr keeps the whole string.
        family = trim(family.substr(0, family.find(',')));
        if (family.size() > 1 && (family.front() == '\'' || family.front() == '"'))
            family = family.substr(1, family.size() - 2);
        s.font = family;
    }
    std::string weight = property(node, "font-weight");
    // A word such as "normal" falls back to 400 and stays below the bold limit; "700" passes it.
    s.bold = weight == "bold" || weight == "bolder" || number(weight, 400) >= 600;
    s.italic = property(node, "font-style") == "italic";
    uint32_t color = 0;
    if (parseColor(property(node, "fill"), color)) s.color = color;
    std::string anchor = property(node, "text-anchor");
    s.align = anchor == "middle" ? TextAlign::Center : anchor == "end" ? TextAlign::Right : TextAlign::Left;
    s.letterSpacing = number(property(node, "letter-spacing"), 0);

    std::vector<std::string> lines;
    pugi::xml_node firstSpan;
    // Each direct tspan becomes one line of the text. An element without tspans gives a single
    // line from its own text.
    for (auto span : node.children("tspan")) {
        if (!firstSpan) firstSpan = span;
        lines.push_back(trim(span.child_value()));
    }
    if (lines.empty()) lines.push_back(trim(node.child_value()));
    for (size_t i = 0; i < lines.size(); ++i) part.text += (i ? "\n" : "") + lines[i];
    // The text element's own coordinate wins over that of its first tspan; with neither the anchor
    // is 0.
    auto coord = [&](const char* a) {
        if (node.attribute(a)) return number(node.attribute(a).value(), 0);
        return firstSpan ? number(firstSpan.attribute(a).value(), 0) : 0.0;
    };
    part.anchorX = coord("x");
    part.anchorY = coord("y");
}

// Decides what counts as drawn. Loading and part building both use this test, so content that gets
// an id is the same content that becomes a part.
bool isContent(pugi::xml_node n) {
    static const char* skipped[] = {"defs", "style", "title", "desc", "metadata", "sodipodi:namedview"};
    if (n.type() != pugi::node_element) return false;
    for (const char* s : skipped)
        if (std::string(n.name()) == s) return false;
    return true;
}

// Gives every content child of `parent` an id, so each can be rendered alone.
void nameChildren(pugi::xml_node parent, int& counter) {
    for (auto n : parent.children())
        if (isContent(n) && !n.attribute("id"))
            n.append_attribute("id") = (kGeneratedPrefix + std::to_string(++counter)).c_str();
}

// The translation a transform list starts with: "translate(x y)",
// "translate(x, y)" or "translate(x)"; (0, 0) for anything else.
void translationOf(const std::string& transform, double& x, double& y) {
    // Anchored at the start, so "translate(10,20) scale(2)" gives (10, 20) while "scale(2)
    // translate(10,20)" gives (0, 0). A lone "translate(5)" gives (5, 0).
    static const std::regex translate(R"(^\s*translate\(\s*([-+.\deE]+)(?:[\s,]+([-+.\deE]+))?\s*\))");
    std::smatch m;
    x = y = 0;
    if (!std::regex_search(transform, m, translate)) return;
    x = number(m[1].str(), 0);
    y = m[2].matched ? number(m[2].str(), 0) : 0;
}

// The number of a frame id "frameN": 0 for any other id, -1 for a number
// beyond the frames a symbol may have.
int frameNumber(const std::string& id) {
    // No leading zero is allowed, so "frame0" and "frame01" are ordinary ids.
    static const std::regex frame(R"(frame([1-9]\d*))");
    std::smatch m;
    if (!std::regex_match(id, m, frame)) return 0;
    int n = 0;
    const std::string digits = m[1].str();
    // from_chars reports a number too large for int through ec instead of throwing, so it ends as
    // -1 like one just past the limit.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || n > Symbol::kMaxFrames) return -1;
    return n;
}

// Counts the measurements boundsOf() asks of librsvg, over all symbols; answers from its cache are
// not counted.
std::atomic<uint64_t> geometryQueries{0};

} // namespace

Symbol::Stats Symbol::stats() { return {geometryQueries.load()}; }

void Symbol::resetStats() { geometryQueries = 0; }

std::shared_ptr<Symbol> Symbol::load(const std::string& path, const std::string& name, std::string* fault) {
    auto refuse = [&](const std::string& why) -> std::shared_ptr<Symbol> {
        std::fprintf(stderr, "[library] cannot load symbol %s from %s: %s\n", name.c_str(), path.c_str(), why.c_str());
        if (fault) *fault = why;
        return nullptr;
    };
    pugi::xml_document doc;
    auto parsed = doc.load_file(path.c_str());
    if (!parsed) return refuse(parsed.description());
    pugi::xml_node svg = doc.child("svg");
    if (!svg) return refuse("not an SVG file");

    double viewBox[4] = {0, 0, 0, 0};
    std::istringstream vb(svg.attribute("viewBox").value());
    // A failed read may have filled some of the four values already, so the origin is put back to
    // 0 before width and height stand in for the size.
    if (!(vb >> viewBox[0] >> viewBox[1] >> viewBox[2] >> viewBox[3])) {
        viewBox[0] = viewBox[1] = 0;
        viewBox[2] = number(svg.attribute("width").value(), 100);
        viewBox[3] = number(svg.attribute("height").value(), 100);
    }
    // The drawing's own size and the size it asks to be shown at.
    const double sizes[][2] = {{viewBox[2], viewBox[3]},
                               {number(svg.attribute("width").value(), 0), number(svg.attribute("height").value(), 0)}};
    // The finite test is needed because strtod also reads "nan", and every comparison with NaN is
    // false, so the limits alone would let it pass.
    for (const auto& [w, h] : sizes) {
        if (!std::isfinite(w) || !std::isfinite(h) || w > kMaxSide || h > kMaxSide || w * h > kMaxArea) {
            char fault[160];
            std::snprintf(fault, sizeof fault,
                          "size %g x %g is beyond the %g x %g (and %g units in all) a symbol may have", w, h, kMaxSide,
                          kMaxSide, kMaxArea);
            return refuse(fault);
        }
    }

    // Frames are checked before anything is drawn: each one costs a picture.
    std::string badFrame;
    int frameCount = 0;
    // Notes the first bad id and answers 0 for it, so the walk goes on; the refusal comes after
    // the loop.
    auto frameOf = [&](pugi::xml_node n) {
        const int f = frameNumber(n.attribute("id").value());
        if (f < 0 && badFrame.empty()) badFrame = n.attribute("id").value();
        if (f > 0) ++frameCount;
        return f > 0 ? f : 0;
    };
    // One counter serves every nameChildren call, so generated ids do not repeat from one parent
    // to the next.
    int counter = 0;
    nameChildren(svg, counter);
    for (auto n : svg.children()) {
        if (!isContent(n)) continue;
        // A top-level frame is finished here: ids inside it that look like frame ids are neither
        // counted nor marked.
        if (frameOf(n)) {
            nameChildren(n, counter);
            continue;
        }
        // Frames of a part that is a clip: marked, and their content named so
        // each piece can be drawn alone.
        bool clip = false;
        for (auto c : n.children()) {
            if (!isContent(c)) continue;
            if (int f = frameOf(c)) {
                // makePart recognises a clip's frames by this mark, not by the id.
                c.append_attribute(kFrameAttribute) = f;
                nameChildren(c, counter);
                clip = true;
            }
        }
        if (clip) nameChildren(n, counter);
    }
    if (!badFrame.empty())
        return refuse("frame id \"" + badFrame + "\" is beyond the " + std::to_string(kMaxFrames) +
                      " frames a symbol may have");
    if (frameCount > kMaxFrames)
        return refuse(std::to_string(frameCount) + " frames, beyond the " + std::to_string(kMaxFrames) +
                      " a symbol may have");

    // Written out only after the ids were added: librsvg looks pieces up by id in its own copy of
    // the document, and generated ids would otherwise be unknown to it.
    std::ostringstream text;
    doc.save(text, "", pugi::format_raw);
    std::string data = text.str();
    Fonts::ensureBundled(); // texts inside the art use the game's font too
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &error);
    if (!handle) {
        std::string fault = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        return refuse(fault);
    }
    // From here the symbol owns the handle, and its destructor gives up the reference.
    std::shared_ptr<Symbol> s(new Symbol());
    s->name_ = name;
    s->handle_ = handle;
    std::copy(viewBox, viewBox + 4, s->viewBox_);

    // The parts are what is drawn alone: the top-level content, the frames
    // and their direct children, and what lies over the frames of a part
    // that is a clip. Whatever is inside a still part is drawn with it; of
    // that, only its named pieces are described. Nothing is measured here:
    // each part is measured when something first asks for its bounds.
    auto makeFrame = [&](pugi::xml_node n, int number, auto& makePart) {
        SymbolFrame frame;
        frame.number = number;
        frame.elementId = n.attribute("id").value();
        translationOf(n.attribute("transform").value(), frame.originX, frame.originY);
        for (auto c : n.children())
            if (isContent(c)) frame.parts.push_back(makePart(c));
        return frame;
    };
    std::function<SymbolPart(pugi::xml_node)> makePart = [&](pugi::xml_node n) {
        SymbolPart p;
        p.elementId = n.attribute("id").value();
        if (p.elementId.rfind(kGeneratedPrefix, 0) != 0) p.name = p.elementId;
        // Only a text with an id of its own becomes a text field; an unnamed one stays art and is
        // drawn by librsvg.
        if (std::string(n.name()) == "text" && !p.name.empty()) {
            p.kind = SymbolPartKind::Text;
            readText(n, p);
        }
        if (p.kind != SymbolPartKind::Art) return p;
        p.group = std::string(n.name()) == "g";
        translationOf(n.attribute("transform").value(), p.originX, p.originY);
        bool clip = false;
        for (auto c : n.children()) clip = clip || (isContent(c) && c.attribute(kFrameAttribute).as_int() > 0);
        if (!clip) {
            // Only groups are searched. A nested group without an id is skipped together with
            // whatever named pieces it holds.
            for (auto c : n.children())
                if (p.group && isContent(c) && c.attribute("id"))
                    if (SymbolPart piece = makePart(c); !piece.name.empty()) p.pieces.push_back(std::move(piece));
            return p;
        }
        for (auto c : n.children()) {
            if (!isContent(c)) continue;
            if (const int f = c.attribute(kFrameAttribute).as_int(); f > 0)
                p.frames.push_back(makeFrame(c, f, makePart));
            else
                p.children.push_back(makePart(c));
        }
        // Frames play by number, not by their order in the file. Gaps are not filled: frame1 and
        // frame3 give a list of two, with frame 3 second.
        std::sort(p.frames.begin(), p.frames.end(),
                  [](const SymbolFrame& a, const SymbolFrame& b) { return a.number < b.number; });
        return p;
    };
    for (auto n : svg.children()) {
        if (!isContent(n)) continue;
        // The -1 of a number beyond the limit cannot occur here, since such a file was refused
        // above.
        if (int f = frameNumber(n.attribute("id").value()))
            s->frames_.push_back(makeFrame(n, f, makePart));
        else
            s->parts_.push_back(makePart(n));
    }
    std::sort(s->frames_.begin(), s->frames_.end(),
              [](const SymbolFrame& a, const SymbolFrame& b) { return a.number < b.number; });
    return s;
}

Symbol::~Symbol() {
    if (handle_) g_object_unref(handle_);
}

// Looks at top-level parts first, then at the parts of each top-level frame in number order, and
// the first match wins. Pieces and the contents of clip parts are not searched. The pointer leads
// into this symbol, so it is good only while the symbol lives.
const SymbolPart* Symbol::part(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const auto& p : parts_)
        if (p.name == name) return &p;
    for (const auto& f : frames_)
        for (const auto& p : f.parts)
            if (p.name == name) return &p;
    return nullptr;
}

// An empty id measures the whole drawing. The box is in the drawing's own units, because the
// viewport equals the viewBox. A failed measurement is cached too, as the default box, and is not
// tried again.
SymbolBox Symbol::boundsOf(const std::string& elementId) const {
    if (auto it = measured_.find(elementId); it != measured_.end()) return it->second;
    RsvgRectangle viewport{viewBox_[0], viewBox_[1], viewBox_[2], viewBox_[3]};
    RsvgRectangle ink{0, 0, 0, 0};
    std::string ref = "#" + elementId;
    ++geometryQueries;
    SymbolBox box;
    if (rsvg_handle_get_geometry_for_layer(handle_, elementId.empty() ? nullptr : ref.c_str(), &viewport, &ink, nullptr,
                                           nullptr))
        box = {ink.x, ink.y, ink.width, ink.height};
    measured_.emplace(elementId, box);
    return box;
}

SymbolBox Symbol::inkOf(const std::string& elementId) const {
    if (auto it = inked_.find(elementId); it != inked_.end()) return it->second;
    // Null extents make the recording unbounded, so nothing drawn outside the viewBox is cut off.
    // The box covers what the drawing operations really touch, and it is cached apart from
    // boundsOf().
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    draw(cr, elementId);
    cairo_destroy(cr);
    SymbolBox box;
    cairo_recording_surface_ink_extents(recording, &box.x, &box.y, &box.width, &box.height);
    cairo_surface_destroy(recording);
    inked_.emplace(elementId, box);
    return box;
}

// Rounds the scaled bounds outward to whole pixels. A box at x 1.2 and 3 wide, at scale 2, runs
// from 2.4 to 8.4, so the bitmap covers pixels 2 to 9, is 7 wide and reports x as 2.
SymbolRaster Symbol::render(double scale, const std::string& elementId) const {
    SymbolRaster r;
    // Written this way round, the test also turns away NaN.
    if (!(scale > 0)) return r;
    std::string ref = "#" + elementId;
    const char* id = elementId.empty() ? nullptr : ref.c_str();
    // An unknown id returns before a bitmap is made, and before boundsOf() could cache a box for
    // it.
    if (id && !rsvg_handle_has_sub(handle_, id)) return r;
    SymbolBox b = boundsOf(elementId);
    int x0 = static_cast<int>(std::floor(b.x * scale)), y0 = static_cast<int>(std::floor(b.y * scale));
    int x1 = static_cast<int>(std::ceil((b.x + b.width) * scale));
    int y1 = static_cast<int>(std::ceil((b.y + b.height) * scale));
    // At least one pixel each way, so an element with an empty box still gets a transparent
    // bitmap.
    r.bitmap = BitmapData::create(std::max(1, x1 - x0), std::max(1, y1 - y0), true, 0);
    r.x = x0;
    r.y = y0;
    if (b.empty()) return r;
    cairo_t* cr = cairo_create(r.bitmap->surface());
    // Cairo applies the later call to the coordinates first: a point is scaled, then shifted by
    // whole pixels. In the example above, x 1.2 becomes 2.4 and lands at 0.4.
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, scale, scale);
    draw(cr, elementId);
    cairo_destroy(cr);
    r.bitmap->markChanged();
    return r;
}

void Symbol::draw(cairo_t* cr, const std::string& elementId) const {
    std::string ref = "#" + elementId;
    // With the viewBox as viewport, one unit of the drawing is one unit of `cr`, so the caller's
    // own transform alone sets scale and position.
    RsvgRectangle viewport{viewBox_[0], viewBox_[1], viewBox_[2], viewBox_[3]};
    rsvg_handle_render_layer(handle_, cr, elementId.empty() ? nullptr : ref.c_str(), &viewport, nullptr);
}

// Matches the number from the frame's id, not its place in the list; a number the symbol lacks
// gives an empty raster.
SymbolRaster Symbol::renderFrame(int number, double scale) const {
    for (const auto& f : frames_)
        if (f.number == number) return render(scale, f.elementId);
    return {};
}

} // namespace rt
