#pragma once
// The files packed with the application, found under one asset root and named
// by paths relative to it ("global/config.xml", "music.mp3").
//
// The root is, in this order of preference: the directory given with
// `--assets DIR` (set with root()), `content/` next to the program, or the
// source tree's `content/` (a build run from its build directory).
//
// A relative path may not leave the root: absolute paths, `..` steps and
// symbolic links that point outside are refused with an AssetPathError that
// names the path and the root.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

class AssetPathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetFiles {
public:
    static AssetFiles& instance();

    // The root in use; chosen by defaultRoot() until root(dir) is called.
    const std::filesystem::path& root();
    void root(const std::filesystem::path& dir);
    // content/ next to `program` (the running executable when empty) if that
    // directory exists, otherwise the source tree's content/.
    static std::filesystem::path defaultRoot(const std::filesystem::path& program = {});

    // The file that a relative path names. Throws AssetPathError when the path
    // is empty, absolute or leads outside the root; the file need not exist.
    std::filesystem::path resolve(const std::string& relative);

    // Whole-file reads. Throw AssetPathError as resolve() does, and
    // std::runtime_error when the file cannot be read.
    std::vector<uint8_t> readBytes(const std::string& relative);
    std::string readText(const std::string& relative);

private:
    AssetFiles() = default;
    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
};

} // namespace rt
