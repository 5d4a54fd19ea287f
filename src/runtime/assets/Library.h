#pragma once
// The symbol library: content/library/<library>/<Name>.svg, loaded on first
// use and kept. An unknown name gives a trace and a null result.

#include <map>
#include <memory>
#include <string>

#include "runtime/assets/Symbol.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Library {
public:
    // `root` is the folder that holds the libraries (content/library).
    explicit Library(std::string root);

    // The library under the asset root (library/), or the source tree's when
    // the asset root has none, until setRoot() fixes it.
    static Library& instance();
    void setRoot(std::string root);
    const std::string& root() const { return root_; }
    // The folder symbols are read from now.
    std::string folder() const;

    // The symbol `name` of `library`; null (with a trace, and the reason in
    // *fault when given) when there is no such file or it cannot be loaded.
    std::shared_ptr<const Symbol> symbol(const std::string& library, const std::string& name,
                                         std::string* fault = nullptr);
    bool has(const std::string& library, const std::string& name) const;

    // A new display object for the symbol on every call, or null (with a
    // trace) for an unknown name. A clip becomes a MovieClip whose frames hold
    // the frames' parts; any other symbol a Sprite holding its parts. A named
    // part is a Sprite of that name (the art drawn where the file puts it, the
    // sprite at 0, 0); a text part is a TextField of that name, sized to its
    // text and standing where the file's text stands; unnamed content is
    // plain art. Stretch the result by setting its width and height.
    std::shared_ptr<DisplayObject> create(const std::string& library, const std::string& name);
    // A text field for a text part, as create() makes it.
    static std::shared_ptr<DisplayObject> makeText(const SymbolPart& part);
    std::string pathOf(const std::string& library, const std::string& name) const;

private:
    std::string root_;
    std::map<std::string, std::shared_ptr<const Symbol>> loaded_;
};

} // namespace rt
