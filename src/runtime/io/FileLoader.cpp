/*
 * Turns a load request into a posted task that reads the asset, converts it by format and
 * dispatches either COMPLETE or an IOErrorEvent. The pending_ token ties the two halves together:
 * a task runs finish() only while its own token lives.
 */
#include "runtime/io/FileLoader.h"

#include <stdexcept>

#include "runtime/assets/Images.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/IOErrorEvent.h"

namespace rt {

void FileLoader::load(const std::string& relativePath) {
    path_ = relativePath;
    pending_ = std::make_shared<int>(0);
    // Weak, so replacing or resetting pending_ expires it: after two load() calls before delivery,
    // only the second task finishes. Destroying the loader expires it too, so the task never
    // touches a dead object.
    std::weak_ptr<int> request = pending_;
    post([this, request] {
        if (!request.expired()) finish();
    });
}

void FileLoader::close() { pending_.reset(); }

void FileLoader::finish() {
    // Listeners may drop the loader while it reports.
    auto self = weak_from_this().lock();
    // Cleared before dispatch, so a listener sees loading() false and can start the next load()
    // from its handler.
    pending_.reset();
    text_.clear();
    bytes_.clear();
    xml_.reset();
    bitmap_.reset();
    std::string error;
    try {
        if (format_ == Format::Binary) {
            bytes_ = AssetFiles::instance().readBytes(path_);
        } else if (format_ == Format::Image) {
            bitmap_ = Images::decode(AssetFiles::instance().readBytes(path_), path_);
            if (!bitmap_) error = "asset \"" + path_ + "\" is not a PNG or JPEG picture";
        } else {
            text_ = AssetFiles::instance().readText(path_);
            if (format_ == Format::Xml) {
                std::string parseError;
                xml_ = XmlDocument::tryParse(text_, &parseError);
                if (!xml_) error = "asset \"" + path_ + "\" is not well-formed XML: " + parseError;
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty())
        dispatchEvent(Event(Event::COMPLETE));
    else
        dispatchEvent(IOErrorEvent(error));
}

} // namespace rt
