#pragma once
// A small read-mostly XML facade over pugixml, used for every XML file the
// game loads (settings, pack and level files, texts).
//
// Parsing keeps white space exactly as written: text made only of blanks is
// kept, line ends are not normalised and attribute values are not
// whitespace-converted. A UTF-8 byte-order mark is accepted and is not part of
// the content, CDATA sections are kept as text, comments, processing
// instructions and the declaration are skipped. Entity references are
// expanded.
//
// Element and attribute names are matched by their local name: `level`
// matches `level` and `p:level` alike.
//
// An XmlNode is a cheap handle that shares ownership of its document, so a
// node stays valid as long as any handle to the document lives.
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

namespace rt {

// Malformed XML. what() reads like "XML error at line 3, column 7 (offset 42): <reason>".
class XmlError : public std::runtime_error {
public:
    XmlError(const std::string& reason, std::ptrdiff_t offset, int line, int column);
    const std::string& reason() const { return reason_; }
    std::ptrdiff_t offset() const { return offset_; } // byte offset into the input
    int line() const { return line_; }                // from 1
    int column() const { return column_; }            // from 1, in bytes
private:
    std::string reason_;
    std::ptrdiff_t offset_;
    int line_;
    int column_;
};

class XmlNode {
public:
    XmlNode() = default;

    bool valid() const { return node_ != nullptr; }
    explicit operator bool() const { return valid(); }

    std::string name() const;      // as written, prefix included
    std::string localName() const; // without any prefix

    // Attributes, found by local name.
    bool hasAttribute(std::string_view localName) const;
    std::optional<std::string> attribute(std::string_view localName) const;
    std::string attributeOr(std::string_view localName, std::string_view fallback) const;
    // Every attribute in document order: (name as written, value).
    std::vector<std::pair<std::string, std::string>> attributes() const;
    // Sets (or adds) an attribute; the only edit the facade offers, for readers
    // that complete an element with defaults before handing it on.
    void setAttribute(std::string_view name, std::string_view value);

    // Element children in document order, all or those with the local name.
    std::vector<XmlNode> children() const;
    std::vector<XmlNode> children(std::string_view localName) const;
    // The first element child with that local name, or an invalid node.
    XmlNode child(std::string_view localName) const;
    XmlNode parent() const;

    // All text (character data and CDATA) inside the element, in document order.
    std::string text() const;

    // Byte offset of the element in the parsed input, -1 when unknown.
    std::ptrdiff_t offset() const;

    bool operator==(const XmlNode& other) const { return node_ == other.node_; }

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<pugi::xml_document> doc, void* node) : doc_(std::move(doc)), node_(node) {}
    std::shared_ptr<pugi::xml_document> doc_;
    void* node_ = nullptr; // pugi::xml_node_struct*
};

class XmlDocument {
public:
    // Throws XmlError on malformed input or a document without a root element.
    static XmlDocument parse(std::string_view text);
    static XmlDocument parseBytes(const void* data, std::size_t size);
    // Same, without throwing: nullopt and the message in *error.
    static std::optional<XmlDocument> tryParse(std::string_view text, std::string* error = nullptr);

    XmlNode root() const; // the document element

private:
    std::shared_ptr<pugi::xml_document> doc_;
};

} // namespace rt
