#pragma once
// The application's private storage directory, kept between runs:
// $XDG_DATA_HOME/gnawbright (~/.local/share/gnawbright when unset), or the
// directory given with setDirectory (the program's --storage option).
//
// Names are relative to the directory; "/" separates sub-directories. A name
// that is empty, absolute, or has an empty, "." or ".." part is refused, so
// nothing is read or written outside the directory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

class Storage {
public:
    struct WriteResult {
        bool ok = false;
        std::string error; // empty when ok
    };

    struct ReadResult {
        enum class Status { Ok, Missing, Failed };
        Status status = Status::Missing;
        std::vector<uint8_t> bytes; // the file's content when Ok
        std::string error;          // when Failed
        bool ok() const { return status == Status::Ok; }
    };

    // The storage directory (not created by asking).
    static std::filesystem::path directory();
    // Replaces the storage directory for the rest of the run; an empty path
    // goes back to the default.
    static void setDirectory(const std::filesystem::path& dir);

    // The file's location inside the directory, or nullopt for a refused name.
    static std::optional<std::filesystem::path> resolve(const std::string& name);

    // Replaces the file as a whole: the bytes go to a temporary file in the
    // same directory, which is flushed to disk and then renamed over the old
    // file, so a crash or a full disk leaves either the old file or the new
    // one, never a part. Creates the directory and any missing
    // sub-directories of the name. A name that is a symbolic link keeps
    // its link: the file it points to is the one replaced.
    static WriteResult write(const std::string& name, std::span<const uint8_t> bytes);

    static ReadResult read(const std::string& name);

    // What marks a write's temporary file: ".name.tmp-XXXXXX" beside "name".
    static inline const char* const kTemporaryMark = ".tmp-";
    // Removes the temporary files that writes cut short by a kill left in
    // the directory (and its sub-directories), leaving any that a write in
    // progress holds. Gives how many were removed. Run at start.
    static int clearStaleTemporaries();

    static bool exists(const std::string& name);

    // Writes every byte to the open file, going on after partial writes and
    // interrupted ones; false (errno set) on a failure.
    static bool writeAll(int fd, std::span<const uint8_t> bytes);
};

} // namespace rt
