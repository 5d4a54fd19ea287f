/*
 * Compresses buffers with Zlib::deflate and feeds whole, damaged and foreign bytes to
 * Zlib::inflate. The returned status separates input that is not zlib at all from a stream that
 * starts properly and then breaks, and from one whose output passes the limit.
 */
#include "runtime/io/Zlib.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ZlibTest, RoundTripOfEmptyAndLargeBuffers) {
    Bytes big(200000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 % 251);
    for (const Bytes& data : {Bytes{}, Bytes{0x0A, 0x0B}, big}) {
        Bytes packed = rt::Zlib::deflate(data);
        EXPECT_TRUE(rt::Zlib::isZlibHeader(packed));
        auto r = rt::Zlib::inflate(packed);
        ASSERT_EQ(r.status, rt::Zlib::Status::Ok) << r.error;
        EXPECT_EQ(r.bytes, data);
    }
}

TEST(ZlibTest, TellsPlainBytesFromDamagedStreams) {
    Bytes packed = rt::Zlib::deflate(Bytes(1000, 'x'));
    Bytes flipped = packed;
    flipped[flipped.size() - 1] ^= 0xFF; // Adler-32 checksum
    struct Case {
        const char* what;
        Bytes in;
        rt::Zlib::Status status;
    };
    // A zlib header, read as one big-endian number, must divide by 31: 0x789C is 31 * 996, while
    // 0x789D leaves 1. 0x78BB divides too, but its dictionary bit is set, so it counts as NotZlib.
    const Case cases[] = {
        {"empty", {}, rt::Zlib::Status::NotZlib},
        {"one byte", {0x78}, rt::Zlib::Status::NotZlib},
        {"AMF3 object", {0x0A, 0x0B, 0x01, 0x01}, rt::Zlib::Status::NotZlib},
        {"bad header checksum", {0x78, 0x9D, 0x00}, rt::Zlib::Status::NotZlib},
        {"preset dictionary", {0x78, 0xBB, 0, 0, 0, 0}, rt::Zlib::Status::NotZlib},
        {"header only", {0x78, 0x9C}, rt::Zlib::Status::Corrupt},
        {"truncated", Bytes(packed.begin(), packed.begin() + packed.size() / 2), rt::Zlib::Status::Corrupt},
        {"bad checksum", flipped, rt::Zlib::Status::Corrupt},
        {"garbage after header", {0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF}, rt::Zlib::Status::Corrupt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = rt::Zlib::inflate(c.in);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.error.empty());
        // Output decoded before the damage was found must not be handed back as if it were
        // complete.
        EXPECT_TRUE(r.bytes.empty());
    }
}

TEST(ZlibTest, StopsAtTheOutputLimit) {
    // A megabyte of zeros packs very small, so the limit has to act on the output, not on the
    // input size.
    Bytes packed = rt::Zlib::deflate(Bytes(1 << 20, 0));
    auto r = rt::Zlib::inflate(packed, 1000);
    EXPECT_EQ(r.status, rt::Zlib::Status::TooLarge);
    EXPECT_TRUE(r.bytes.empty());
}

} // namespace
