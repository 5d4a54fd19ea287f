#pragma once
// Loads one file packed with the application, by its path relative to the
// asset root, and reports on a later frame: Event::COMPLETE with the data, or
// IOErrorEvent when the file is missing, unreadable, outside the asset root,
// not well-formed XML (as Xml) or not a PNG or JPEG picture (as Image). Nothing is reported inside the call to load().
//
// Loaders are independent, so a caller that wants many files at once starts
// one loader per file and one that wants them in turn starts the next from
// the previous one's COMPLETE. A new load() on the same loader supersedes the
// one still pending, and close() cancels it: a superseded or cancelled load
// reports nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/BitmapData.h"
#include "runtime/io/Xml.h"

namespace rt {

class FileLoader : public EventDispatcher {
public:
    enum class Format { Text, Binary, Xml, Image };

    explicit FileLoader(Format format = Format::Text) : format_(format) {}
    ~FileLoader() override = default;

    Format format() const { return format_; }
    void format(Format f) { format_ = f; }

    void load(const std::string& relativePath);
    void close();
    bool loading() const { return pending_ != nullptr; }

    // The path of the last load, and its result once COMPLETE has been sent.
    const std::string& path() const { return path_; }
    // The file's bytes as text (Text and Xml).
    const std::string& text() const { return text_; }
    // The file's bytes (Binary).
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // The parsed document (Xml).
    const std::optional<XmlDocument>& xml() const { return xml_; }
    // The decoded picture (Image).
    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmap_; }

private:
    void finish();

    Format format_;
    std::string path_;
    std::string text_;
    std::vector<uint8_t> bytes_;
    std::optional<XmlDocument> xml_;
    std::shared_ptr<BitmapData> bitmap_;
    std::shared_ptr<int> pending_; // the request a posted delivery belongs to
};

} // namespace rt
