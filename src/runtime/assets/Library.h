#pragma once
// The symbol library: content/library/<library>/<Name>.svg, loaded on first
// use and kept. An unknown name gives a trace and a null result.

#include <map>
#include <memory>
#include <string>

#include "runtime/assets/Symbol.h"

namespace rt {

class Library {
public:
    // `root` is the folder that holds the libraries (content/library).
    explicit Library(std::string root);

    // The library of the source tree's content folder, until setRoot() moves it.
    static Library& instance();
    void setRoot(std::string root);
    const std::string& root() const { return root_; }

    // The symbol `name` of `library`; null (with a trace) when there is no such file.
    std::shared_ptr<const Symbol> symbol(const std::string& library, const std::string& name);
    bool has(const std::string& library, const std::string& name) const;
    std::string pathOf(const std::string& library, const std::string& name) const;

private:
    std::string root_;
    std::map<std::string, std::shared_ptr<const Symbol>> loaded_;
};

}  // namespace rt
