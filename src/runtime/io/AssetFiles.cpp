/*
 * Turns a relative asset path into a file under one root directory and reads it whole, refusing
 * paths that are empty, absolute or contain '..'. readText() uses readBytes(), which uses
 * resolve(), so both kinds of read pass the same checks. The root is kept in two forms: absolute,
 * for building paths, and canonical, for comparing with resolved links. A default is chosen when
 * the root is first asked for and none was set.
 */
#include "runtime/io/AssetFiles.h"
#include "gnaw/SourcePaths.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace rt {

namespace fs = std::filesystem;

namespace {

// True when `inner` is `outer` or lies below it; both are canonical.
bool within(const fs::path& inner, const fs::path& outer) {
    // Compares whole path elements, so /data/content2 does not count as lying in /data/content,
    // though its text starts the same.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue; // the empty last element of a path ending in '/'
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

AssetPathError refusal(const std::string& relative, const fs::path& root, const char* why) {
    return AssetPathError("asset path \"" + relative + "\" " + why + " (asset root " + root.string() + ")");
}

} // namespace

AssetFiles& AssetFiles::instance() {
    static AssetFiles files;
    return files;
}

fs::path AssetFiles::defaultRoot(const fs::path& program) {
    std::error_code ec;
    // On Linux this link names the running program. If it cannot be read, exe stays empty and the
    // fallbacks below apply.
    fs::path exe = program.empty() ? fs::read_symlink("/proc/self/exe", ec) : program;
    if (!exe.empty()) {
        fs::path beside = exe.parent_path() / "content";
        if (fs::is_directory(beside, ec)) return beside;
    }
#ifdef GNAW_SOURCE_DIR
    return fs::path(GNAW_SOURCE_DIR) / "content";
#else
    return fs::current_path(ec) / "content";
#endif
}

const fs::path& AssetFiles::root() {
    if (root_.empty()) root(defaultRoot());
    return root_;
}

void AssetFiles::root(const fs::path& dir) {
    std::error_code ec;
    root_ = fs::absolute(dir, ec);
    // Accepts a directory that does not exist yet. The canonical form must change together with
    // root_, as resolve() builds from one and compares with the other.
    canonicalRoot_ = fs::weakly_canonical(root_, ec);
    if (ec) canonicalRoot_ = root_.lexically_normal();
}

fs::path AssetFiles::resolve(const std::string& relative) {
    const fs::path& base = root();
    if (relative.empty()) throw refusal(relative, base, "is empty");
    if (relative.find('\0') != std::string::npos) throw refusal(relative, base, "contains a NUL byte");
    const fs::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name()) throw refusal(relative, base, "is absolute");
    // Tested by element: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside.
    for (const auto& part : rel)
        if (part == "..") throw refusal(relative, base, "steps out with '..'");
    const fs::path full = base / rel;
    // Symbolic links inside the root may point anywhere inside it, but not out.
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(full, ec);
    if (!ec && !within(real, canonicalRoot_)) throw refusal(relative, base, "leads outside through a symbolic link");
    return full;
}

std::vector<uint8_t> AssetFiles::readBytes(const std::string& relative) {
    const fs::path file = resolve(relative);
    std::error_code ec;
    // Opening a directory as a stream can succeed on Linux and fail just on reading, so it is
    // caught here with a clear message.
    if (fs::is_directory(file, ec)) throw std::runtime_error("asset \"" + relative + "\" is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("asset \"" + relative + "\" cannot be opened: " + file.string());
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set bad(); a failed read does.
    if (in.bad()) throw std::runtime_error("asset \"" + relative + "\" could not be read: " + file.string());
    return data;
}

std::string AssetFiles::readText(const std::string& relative) {
    const auto bytes = readBytes(relative);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace rt
