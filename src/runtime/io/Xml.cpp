/*
 * Wraps a pugixml tree in small value handles. parse() and tryParse() lead to parseBytes(), which
 * builds the tree in a shared document; root() hands out the first XmlNode, and navigation copies
 * the document pointer into each further node. Lookups compare through localOf(), and calls on an
 * invalid node give empty results, so callers can chain child() without testing each step.
 * setAttribute() changes the shared tree, so the edit shows through every handle to it.
 */
#include "runtime/io/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace rt {

namespace {

// Built up from single flags instead of parse_default, which would add parse_eol and
// parse_wconv_attribute and so rewrite line ends and blanks in attribute values.
constexpr unsigned kParseFlags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata;

// The header stores the node as void* to keep pugixml out of its users' includes. The pointer
// comes from internal_object() and is good only while the document lives, which is why XmlNode
// holds both.
pugi::xml_node asNode(void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p)); }

// Cuts after the first colon: "p:level" gives "level". The view points into the argument, so it
// must not outlive that string.
std::string_view localOf(const char* qualified) {
    std::string_view s(qualified);
    auto colon = s.find(':');
    return colon == std::string_view::npos ? s : s.substr(colon + 1);
}

// The first match in document order wins, so with "a:id" and "b:id" on one element the earlier is
// returned. No match gives an empty attribute, which tests false.
pugi::xml_attribute findAttribute(pugi::xml_node n, std::string_view localName) {
    for (pugi::xml_attribute a : n.attributes())
        if (localOf(a.name()) == localName) return a;
    return {};
}

// Descends depth first, so "a<b>c</b>d" gives "acd" with nothing added between the pieces.
void appendText(pugi::xml_node n, std::string& out) {
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            appendText(c, out);
    }
}

XmlError makeError(const pugi::xml_parse_result& r, const char* data, std::size_t size) {
    int line = 1, column = 1;
    std::ptrdiff_t end = r.offset < 0 ? 0 : std::min<std::ptrdiff_t>(r.offset, static_cast<std::ptrdiff_t>(size));
    for (std::ptrdiff_t i = 0; i < end; ++i) {
        if (data[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return XmlError(r.description(), r.offset, line, column);
}

} // namespace

XmlError::XmlError(const std::string& reason, std::ptrdiff_t offset, int line, int column)
    : std::runtime_error("XML error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                         " (offset " + std::to_string(offset) + "): " + reason),
      reason_(reason),
      offset_(offset),
      line_(line),
      column_(column) {}

std::string XmlNode::name() const { return valid() ? asNode(node_).name() : std::string(); }

std::string XmlNode::localName() const { return valid() ? std::string(localOf(asNode(node_).name())) : std::string(); }

bool XmlNode::hasAttribute(std::string_view localName) const {
    return valid() && static_cast<bool>(findAttribute(asNode(node_), localName));
}

// A missing attribute gives nullopt and an empty one gives "", so attributeOr() uses its fallback
// only for a missing attribute.
std::optional<std::string> XmlNode::attribute(std::string_view localName) const {
    if (!valid()) return std::nullopt;
    pugi::xml_attribute a = findAttribute(asNode(node_), localName);
    if (!a) return std::nullopt;
    return std::string(a.value());
}

std::string XmlNode::attributeOr(std::string_view localName, std::string_view fallback) const {
    auto a = attribute(localName);
    return a ? *a : std::string(fallback);
}

std::vector<std::pair<std::string, std::string>> XmlNode::attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    if (!valid()) return out;
    for (pugi::xml_attribute a : asNode(node_).attributes()) out.emplace_back(a.name(), a.value());
    return out;
}

void XmlNode::setAttribute(std::string_view name, std::string_view value) {
    if (!valid()) return;
    pugi::xml_node n = asNode(node_);
    // The local name is copied because the view from localOf() points into a temporary string that
    // dies with this statement. Setting "p:id" therefore updates an existing "id" under its old
    // name, and only a new attribute gets the name as given.
    pugi::xml_attribute a = findAttribute(n, std::string(localOf(std::string(name).c_str())));
    if (!a) a = n.append_attribute(std::string(name).c_str());
    a.set_value(std::string(value).c_str());
}

std::vector<XmlNode> XmlNode::children() const {
    std::vector<XmlNode> out;
    if (!valid()) return out;
    // White space between elements is kept as text nodes, so the type test is needed to skip the
    // indentation.
    for (pugi::xml_node c : asNode(node_).children())
        if (c.type() == pugi::node_element) out.push_back(XmlNode(doc_, c.internal_object()));
    return out;
}

std::vector<XmlNode> XmlNode::children(std::string_view localName) const {
    std::vector<XmlNode> out;
    if (!valid()) return out;
    for (pugi::xml_node c : asNode(node_).children())
        if (c.type() == pugi::node_element && localOf(c.name()) == localName)
            out.push_back(XmlNode(doc_, c.internal_object()));
    return out;
}

XmlNode XmlNode::child(std::string_view localName) const {
    if (!valid()) return {};
    for (pugi::xml_node c : asNode(node_).children())
        if (c.type() == pugi::node_element && localOf(c.name()) == localName) return XmlNode(doc_, c.internal_object());
    return {};
}

XmlNode XmlNode::parent() const {
    if (!valid()) return {};
    pugi::xml_node p = asNode(node_).parent();
    // The root element's parent in pugixml is the document node, which is not an element; this
    // makes parent() of the root invalid and ends an upward walk.
    if (!p || p.type() != pugi::node_element) return {};
    return XmlNode(doc_, p.internal_object());
}

std::string XmlNode::text() const {
    std::string out;
    if (valid()) appendText(asNode(node_), out);
    return out;
}

std::ptrdiff_t XmlNode::offset() const { return valid() ? asNode(node_).offset_debug() : -1; }

XmlDocument XmlDocument::parse(std::string_view text) { return parseBytes(text.data(), text.size()); }

XmlDocument XmlDocument::parseBytes(const void* data, std::size_t size) {
    auto doc = std::make_shared<pugi::xml_document>();
    // encoding_auto recognises a byte-order mark and drops it.
    pugi::xml_parse_result r = doc->load_buffer(data, size, kParseFlags, pugi::encoding_auto);
    if (!r) throw makeError(r, static_cast<const char*>(data), size);
    if (!doc->document_element()) throw XmlError("no root element", static_cast<std::ptrdiff_t>(size), 1, 1);
    XmlDocument d;
    d.doc_ = std::move(doc);
    return d;
}

std::optional<XmlDocument> XmlDocument::tryParse(std::string_view text, std::string* error) {
    try {
        // Only XmlError becomes a nullopt; other exceptions, such as running out of memory, pass
        // through. *error is left untouched on success.
        return parse(text);
    } catch (const XmlError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

XmlNode XmlDocument::root() const {
    // A default-made XmlDocument has no tree, so it gives an invalid node.
    if (!doc_) return {};
    return XmlNode(doc_, doc_->document_element().internal_object());
}

} // namespace rt
