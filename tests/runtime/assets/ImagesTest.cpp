/*
 * Writes a small known picture to a temporary file, loads it through rt::Images and compares
 * pixels and transparency. PNG covers exact colours with alpha, JPEG the opaque case, and the last
 * test covers input that gives no picture.
 */
#include "runtime/assets/Images.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {
std::string tempFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }
// A 4 x 2 picture: left half half-transparent red, right half opaque blue.
SDL_Surface* sample() {
    // The caller owns the surface and frees it once it is saved.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pitch counts bytes, so it is divided by 4 to step through rows of 32-bit pixels.
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) px[y * (s->pitch / 4) + x] = x < 2 ? 0x80FF0000 : 0xFF0000FF;
    return s;
}
} // namespace

TEST(Images, LoadsPngWithAlpha) {
    std::string path = tempFile("gnaw-images-test.png");
    SDL_Surface* s = sample();
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    auto bd = rt::Images::load(path);
    // The file goes before the checks, so a failed load does not leave it behind.
    std::remove(path.c_str());
    ASSERT_TRUE(bd);
    EXPECT_TRUE(bd->transparent());
    EXPECT_EQ(bd->width(), 4);
    // Red comes back as FF beside alpha 80, so the colour is not multiplied by the alpha.
    EXPECT_EQ(bd->getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(bd->getPixel32(3, 1), 0xFF0000FFu);
}

TEST(Images, LoadsJpegOpaque) {
    std::string path = tempFile("gnaw-images-test.jpg");
    SDL_Surface* s = sample();
    ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 95), 0);
    SDL_FreeSurface(s);
    auto bd = rt::Images::load(path);
    std::remove(path.c_str());
    ASSERT_TRUE(bd);
    EXPECT_FALSE(bd->transparent());
    // JPEG is lossy and has no alpha, so only the top byte is compared and not the blue.
    EXPECT_EQ(bd->getPixel32(3, 1) >> 24, 0xFFu);
}

TEST(Images, UndecodableGivesNull) {
    EXPECT_EQ(rt::Images::load("/nonexistent/picture.png"), nullptr);
    EXPECT_EQ(rt::Images::decode({'n', 'o', 'p', 'e'}), nullptr);
}
