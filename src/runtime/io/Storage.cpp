/*
 * Keeps named byte files in one private directory. Reads, writes and existence checks first pass
 * the name through resolve(), which joins an accepted name to directory() as it stands at that
 * moment, so setDirectory() affects the calls made after it. write() fills a locked temporary
 * beside the target and renames it into place; clearStaleTemporaries() finds such leftovers by
 * their names and tries the same lock to learn whether a writer still holds one.
 */
#include "runtime/io/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace rt {

namespace fs = std::filesystem;

namespace {

// A function-local static, so it is ready even when used during static initialisation. Empty means
// no override.
fs::path& overrideDir() {
    static fs::path dir;
    return dir;
}

std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Where a write must land: a name that is a symbolic link (a save kept in a
// synced folder) is replaced at the file it points to, so the link stays.
// Follows a chain of links, a dangling one too; a loop gives the name itself.
fs::path writeTarget(const fs::path& path) {
    fs::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(at, ec)) return at;
        fs::path next = fs::read_symlink(at, ec);
        if (ec) return at;
        // A relative link counts from the link's own directory: /a/save pointing to ../b/save
        // becomes /a/../b/save.
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return path;
}

} // namespace

bool Storage::writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves the start on: if 4 of 10 bytes go out, the next call offers the 6
        // from offset 4.
        done += static_cast<size_t>(n);
    }
    return true;
}

fs::path Storage::directory() {
    if (!overrideDir().empty()) return overrideDir();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, since it would make the place depend on the working
    // directory.
    if (xdg && *xdg == '/') return fs::path(xdg) / "gnawbright";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "gnawbright";
    return fs::current_path() / "gnawbright";
}

void Storage::setDirectory(const fs::path& dir) { overrideDir() = dir; }

std::optional<fs::path> Storage::resolve(const std::string& name) {
    // A NUL inside the name would end the path early in the system calls, so the file used would
    // not be the one checked here.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return std::nullopt;
    size_t start = 0;
    for (;;) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Splitting "a//b" or "a/" yields an empty part, so doubled and trailing slashes are
        // refused, while "..a" is an ordinary name and passes.
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return directory() / name;
}

Storage::WriteResult Storage::write(const std::string& name, std::span<const uint8_t> bytes) {
    auto named = resolve(name);
    if (!named) return {false, "refused file name \"" + name + "\""};
    const fs::path path = writeTarget(*named);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return {false, "cannot create " + path.parent_path().string() + ": " + ec.message()};

    // Placed beside the link-resolved target because rename() works only within one file system.
    // mkstemp() overwrites the six X in this string, so tmp afterwards holds the real name for the
    // rename and the unlink.
    std::string tmp = (path.parent_path() / ('.' + path.filename().string() + kTemporaryMark + "XXXXXX")).string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return {false, errnoText("cannot create a temporary file in " + path.parent_path().string())};
    // Held until the file is closed, so that a start-up clearing stale
    // temporaries can tell this live one from one a killed run left.
    ::flock(fd, LOCK_EX);
    std::string error;
    if (!writeAll(fd, bytes))
        error = errnoText("cannot write " + tmp);
    else if (::fsync(fd) != 0)
        error = errnoText("cannot flush " + tmp);
    // Closed after a failed write too, so the descriptor does not leak; a close error is recorded
    // only when no earlier error already explains the failure.
    if (::close(fd) != 0 && error.empty()) error = errnoText("cannot close " + tmp);
    // Comes only after a successful flush and close. Renaming sooner could replace the old file
    // with one whose content is not yet on disk.
    if (error.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) error = errnoText("cannot replace " + path.string());
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return {false, error};
    }
    // Make the rename itself durable; a failure here leaves a complete file.
    int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {true, {}};
}

Storage::ReadResult Storage::read(const std::string& name) {
    ReadResult r;
    auto path = resolve(name);
    if (!path) {
        r.status = ReadResult::Status::Failed;
        r.error = "refused file name \"" + name + "\"";
        return r;
    }
    std::error_code ec;
    // A plain absence leaves ec clear and is reported as Missing; a set ec means the lookup itself
    // failed, so the caller must not take the file as absent.
    if (!fs::exists(*path, ec)) {
        r.status = ec ? ReadResult::Status::Failed : ReadResult::Status::Missing;
        if (ec) r.error = "cannot look at " + path->string() + ": " + ec.message();
        return r;
    }
    // On Linux a directory can be opened for reading and fail only at the first read, so it is
    // caught before the stream is made.
    if (fs::is_directory(*path, ec)) {
        r.status = ReadResult::Status::Failed;
        r.error = path->string() + " is a directory";
        return r;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        r.status = ReadResult::Status::Failed;
        r.error = errnoText("cannot open " + path->string());
        return r;
    }
    r.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        r.status = ReadResult::Status::Failed;
        r.error = "cannot read " + path->string();
        r.bytes.clear();
        return r;
    }
    r.status = ReadResult::Status::Ok;
    return r;
}

namespace {

// ".name.tmp-XXXXXX", or the form earlier versions wrote, ".name.XXXXXX" (six
// letters or digits), when "name" is there beside it.
bool isTemporary(const fs::path& file) {
    const std::string n = file.filename().string();
    if (n.size() < 8 || n[0] != '.') return false;
    const std::string tail = n.substr(n.size() - 6);
    for (char c : tail)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    const std::string head = n.substr(1, n.size() - 7); // "name.tmp-" or "name."
    const std::string mark = Storage::kTemporaryMark;
    // For ".save.tmp-a1B2c3" head is "save.tmp-": the mark is enough, as long as some name stands
    // before it.
    if (head.size() > mark.size() && head.compare(head.size() - mark.size(), mark.size(), mark) == 0) return true;
    if (head.size() < 2 || head.back() != '.') return false;
    std::error_code ec;
    // Without the mark, ".save.a1B2c3" could be an ordinary hidden file, so it counts only when
    // "save" is a regular file in the same directory.
    return fs::is_regular_file(file.parent_path() / head.substr(0, head.size() - 1), ec);
}

} // namespace

int Storage::clearStaleTemporaries() {
    int removed = 0;
    std::error_code ec;
    const fs::path dir = directory();
    if (!fs::is_directory(dir, ec)) return 0;
    // Gathered first, so that no file is deleted while the iterator is still walking its
    // directory.
    std::vector<fs::path> candidates;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && isTemporary(it->path())) candidates.push_back(it->path());
    for (const fs::path& file : candidates) {
        // The lock needs an open descriptor. LOCK_NB makes a held file fail at once instead of
        // stalling start-up until its writer ends, and closing drops the lock again.
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        // A writer still at work holds the lock; a file nobody holds is left over.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(file.c_str()) == 0) ++removed;
        ::close(fd);
    }
    return removed;
}

bool Storage::exists(const std::string& name) {
    auto path = resolve(name);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

} // namespace rt
