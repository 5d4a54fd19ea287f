#pragma once
// Whole-buffer compression in the zlib format (RFC 1950 around deflate).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

class Zlib {
public:
    enum class Status {
        Ok,
        NotZlib,  // the bytes do not start with a zlib header: not compressed at all
        Corrupt,  // a zlib header, but the stream is damaged, truncated or fails its checksum
        TooLarge, // the inflated data would exceed the caller's limit
    };

    struct Result {
        Status status = Status::Ok;
        std::vector<uint8_t> bytes; // the inflated data when status is Ok
        std::string error;          // what went wrong otherwise
        bool ok() const { return status == Status::Ok; }
    };

    // Compresses the whole buffer into one zlib stream.
    static std::vector<uint8_t> deflate(std::span<const uint8_t> data, int level = 6);

    // Inflates one zlib stream that starts at the first byte; bytes after
    // the stream's end are ignored. Never produces more than maxOutput bytes.
    static Result inflate(std::span<const uint8_t> data, size_t maxOutput = size_t{64} << 20);

    // Whether two bytes form a valid zlib header (deflate method, window
    // size in range, no preset dictionary, header checksum).
    static bool isZlibHeader(std::span<const uint8_t> data);
};

} // namespace rt
