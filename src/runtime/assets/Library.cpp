#include "runtime/assets/Library.h"

#include <cstdio>
#include <filesystem>

namespace rt {

Library::Library(std::string root) : root_(std::move(root)) {}

Library& Library::instance() {
    static Library library(GNAW_SOURCE_DIR "/content/library");
    return library;
}

void Library::setRoot(std::string root) {
    root_ = std::move(root);
    loaded_.clear();
}

std::string Library::pathOf(const std::string& library, const std::string& name) const {
    return root_ + "/" + library + "/" + name + ".svg";
}

bool Library::has(const std::string& library, const std::string& name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(library, name), ec);
}

std::shared_ptr<const Symbol> Library::symbol(const std::string& library, const std::string& name) {
    std::string key = library + "/" + name;
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    if (name.empty() || name.find('/') != std::string::npos || library.find("..") != std::string::npos ||
        !has(library, name)) {
        std::fprintf(stderr, "[library] unknown symbol \"%s\" in library \"%s\" (no file %s)\n",
                     name.c_str(), library.c_str(), pathOf(library, name).c_str());
        return nullptr;
    }
    auto s = Symbol::load(pathOf(library, name), name);
    if (s) loaded_[key] = s;
    return s;
}

}  // namespace rt
