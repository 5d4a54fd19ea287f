/*
 * Compresses and inflates whole buffers in memory. deflate() makes one zlib call into a buffer of
 * worst-case size and throws on failure, while inflate() checks the header, then streams through a
 * fixed chunk so that it can stop at the output limit, and reports failure in its Result.
 */
#include "runtime/io/Zlib.h"

#include <zlib.h>

#include <stdexcept>

namespace rt {

std::vector<uint8_t> Zlib::deflate(std::span<const uint8_t> data, int level) {
    // compressBound() gives the worst-case size, so the output always fits; compress2() then
    // lowers size to the bytes really written.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    int rc = compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level);
    if (rc != Z_OK) throw std::runtime_error(std::string("zlib: compress failed: ") + zError(rc));
    out.resize(size);
    return out;
}

bool Zlib::isZlibHeader(std::span<const uint8_t> data) {
    if (data.size() < 2) return false;
    unsigned cmf = data[0], flg = data[1];
    // The two bytes as one big-endian number must divide by 31: 0x78 0x9C is 30876, or 31 * 996.
    // The low four bits, 8, mean deflate, and the high four, 7, the largest window, 32 KiB.
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0 && !(flg & 0x20);
}

Zlib::Result Zlib::inflate(std::span<const uint8_t> data, size_t maxOutput) {
    Result r;
    if (!isZlibHeader(data)) {
        r.status = Status::NotZlib;
        r.error = "not a zlib stream";
        return r;
    }
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        r.status = Status::Corrupt;
        r.error = "zlib: cannot start inflating";
        return r;
    }
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        // The leading :: is needed, as a plain inflate would name this member function.
        rc = ::inflate(&zs, Z_NO_FLUSH);
        size_t produced = sizeof chunk - zs.avail_out;
        if (out.size() + produced > maxOutput) {
            // The chunk that breaks the limit may also be the last, with rc at Z_STREAM_END.
            // Overwriting rc keeps the code after the loop from handing out bytes for a TooLarge
            // result.
            rc = Z_MEM_ERROR;
            r.status = Status::TooLarge;
            r.error = "zlib: inflated data larger than " + std::to_string(maxOutput) + " bytes";
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // No progress with input left and room to write: the stream ends early.
        if (rc == Z_BUF_ERROR || (rc == Z_OK && zs.avail_in == 0 && produced == 0)) {
            rc = Z_DATA_ERROR;
            r.error = "zlib: stream is truncated";
        }
    }
    if (rc == Z_STREAM_END) {
        r.bytes = std::move(out);
    } else if (r.status != Status::TooLarge) {
        r.status = Status::Corrupt;
        if (r.error.empty()) r.error = std::string("zlib: ") + (zs.msg ? zs.msg : zError(rc));
    }
    inflateEnd(&zs);
    return r;
}

} // namespace rt
