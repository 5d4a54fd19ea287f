/*
 * Decodes pictures from a file or from memory with SDL_image and copies their pixels into a
 * BitmapData that cairo can draw. Both entry points pass their surface, null on failure, to one
 * converter, which takes ownership and frees it.
 */
#include "runtime/assets/Images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace rt {

namespace {

std::shared_ptr<BitmapData> fromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) {
        std::fprintf(stderr, "[images] cannot decode %s: %s\n", name.c_str(), IMG_GetError());
        return nullptr;
    }
    // A palette or a colour key can make pixels transparent without an alpha channel in the
    // format, so both count as alpha.
    bool alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || loaded->format->palette || SDL_HasColorKey(loaded);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        std::fprintf(stderr, "[images] cannot convert %s: %s\n", name.c_str(), SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<BitmapData> bd;
    if (argb->w > 0 && argb->h > 0) {
        bd = BitmapData::create(argb->w, argb->h, alpha, 0);
        cairo_surface_t* s = bd->surface();
        // Cairo wants pending drawing flushed before its pixels are written directly;
        // markChanged() follows once they are in.
        cairo_surface_flush(s);
        unsigned char* dst = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // Rows are stepped by pitch and stride separately, since either side may pad its rows.
            auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            auto* out = reinterpret_cast<uint32_t*>(dst + y * stride);
            for (int x = 0; x < argb->w; ++x) out[x] = alpha ? premultiply(in[x]) : (in[x] | 0xFF000000u);
        }
        SDL_UnlockSurface(argb);
        bd->markChanged();
    }
    SDL_FreeSurface(argb);
    return bd;
}

} // namespace

std::shared_ptr<BitmapData> Images::load(const std::string& path) { return fromSurface(IMG_Load(path.c_str()), path); }

std::shared_ptr<BitmapData> Images::decode(const std::vector<uint8_t>& bytes, const std::string& nameForTrace) {
    // The stream reads the vector's memory in place; the 1 below makes IMG_Load_RW close it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return fromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, nameForTrace);
}

} // namespace rt
