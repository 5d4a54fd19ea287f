#include "runtime/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <cairo.h>

#include <cstring>
#include <stdexcept>

#include "runtime/core/Clock.h"
#include "runtime/display/Keyboard.h"
#include "runtime/platform/Letterbox.h"
#include "runtime/platform/Signals.h"

namespace rt {

namespace {

unsigned keyCodeOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Keyboard::A + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return Keyboard::NUMBER_0 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return Keyboard::F1 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return Keyboard::NUMPAD_0 + 1 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0: return Keyboard::NUMPAD_0;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return Keyboard::ENTER;
        case SDLK_ESCAPE: return Keyboard::ESCAPE;
        case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
        case SDLK_TAB: return Keyboard::TAB;
        case SDLK_SPACE: return Keyboard::SPACE;
        case SDLK_LEFT: return Keyboard::LEFT;
        case SDLK_UP: return Keyboard::UP;
        case SDLK_RIGHT: return Keyboard::RIGHT;
        case SDLK_DOWN: return Keyboard::DOWN;
        case SDLK_PAGEUP: return Keyboard::PAGE_UP;
        case SDLK_PAGEDOWN: return Keyboard::PAGE_DOWN;
        case SDLK_HOME: return Keyboard::HOME;
        case SDLK_END: return Keyboard::END;
        case SDLK_INSERT: return Keyboard::INSERT;
        case SDLK_DELETE: return Keyboard::DELETE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Keyboard::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Keyboard::CONTROL;
        case SDLK_LALT:
        case SDLK_RALT: return Keyboard::ALTERNATE;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Keyboard::MENU;
        case SDLK_AC_BACK: return Keyboard::BACK;
        case SDLK_AC_SEARCH: return Keyboard::SEARCH;
        default: return 0;
    }
}

// The mean colour of a frame's first or last row (`rows`) or column.
SDL_Color edgeColour(cairo_surface_t* f, bool rows, bool last) {
    const int w = cairo_image_surface_get_width(f), h = cairo_image_surface_get_height(f);
    const int stride = cairo_image_surface_get_stride(f);
    const unsigned char* data = cairo_image_surface_get_data(f);
    const int n = rows ? w : h;
    uint64_t sum[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const int x = rows ? i : (last ? w - 1 : 0), y = rows ? (last ? h - 1 : 0) : i;
        uint32_t p;
        std::memcpy(&p, data + y * stride + x * 4, 4);
        for (int c = 0; c < 3; ++c) sum[c] += (p >> (16 - 8 * c)) & 255;
    }
    auto mean = [&](int c) { return static_cast<Uint8>(n > 0 ? sum[c] / n : 0); };
    return {mean(0), mean(1), mean(2), 255};
}

} // namespace

SdlPlatform::SdlPlatform(const std::string& title, int width, int height) : Platform(width, height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window_ || !renderer_) {
        const std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + why);
    }
    syncSize();
}

SdlPlatform::~SdlPlatform() {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::syncSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w > 0 && h > 0) stage().resize(w, h);
}

OutputRect SdlPlatform::view() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox(stagePtr()->stageWidth(), stagePtr()->stageHeight(), w, h);
}

double SdlPlatform::toStageX(int x) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const OutputRect v = view();
    const double out = ww > 0 ? x * static_cast<double>(ow) / ww : x;
    return (out - v.x) / v.scale;
}

double SdlPlatform::toStageY(int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const OutputRect v = view();
    const double out = wh > 0 ? y * static_cast<double>(oh) / wh : y;
    return (out - v.y) / v.scale;
}

void SdlPlatform::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // The program does the work of ending once run() has returned.
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // The screens are laid out once, for the size the window opened
                // at; a resized window shows them scaled to fit (see present()).
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: stage().deactivate(); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: stage().activate(); break;
                default: break; // a focus change alone is neither
            }
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: repaint_ = true; break;
                default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The texture's pixels may be lost with the device.
            upload_ = repaint_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) stage().pointerDown(toStageX(e.button.x), toStageY(e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) stage().pointerUp(toStageX(e.button.x), toStageY(e.button.y));
            break;
        case SDL_MOUSEMOTION: stage().pointerMove(toStageX(e.motion.x), toStageY(e.motion.y)); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode sym = e.key.keysym.sym;
            const unsigned code = keyCodeOf(sym);
            if (code == 0) break;
            const unsigned ch = sym >= 32 && sym < 127 ? static_cast<unsigned>(sym) : 0;
            if (e.type == SDL_KEYDOWN)
                stage().keyDown(code, ch, e.key.repeat != 0);
            else
                stage().keyUp(code, ch);
            break;
        }
        default: break;
    }
}

bool SdlPlatform::pollInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    return !closed_;
}

void SdlPlatform::present() {
    cairo_surface_t* f = frame();
    if (!f) return;
    const int w = cairo_image_surface_get_width(f), h = cairo_image_surface_get_height(f);
    if (!texture_ || w != textureW_ || h != textureH_) {
        if (texture_) SDL_DestroyTexture(texture_);
        // cairo's ARGB32 is a native-endian 32-bit word, as is SDL's ARGB8888.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        textureW_ = w;
        textureH_ = h;
        upload_ = true;
    }
    if (!texture_) return;
    // A frame that changed nothing is not shown again: the window holds it.
    if (damage().empty() && !upload_ && !repaint_) return;
    const unsigned char* pixels = cairo_image_surface_get_data(f);
    const int stride = cairo_image_surface_get_stride(f);
    if (upload_) {
        SDL_UpdateTexture(texture_, nullptr, pixels, stride);
    } else {
        for (const PixelRect& r : damage()) {
            const SDL_Rect area{r.x, r.y, r.width, r.height};
            SDL_UpdateTexture(texture_, &area, pixels + r.y * stride + r.x * 4, stride);
        }
    }
    upload_ = repaint_ = false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const OutputRect fit = Letterbox(w, h, ow, oh);
    const SDL_Rect front{static_cast<int>(fit.x + 0.5), static_cast<int>(fit.y + 0.5),
                         static_cast<int>(fit.width + 0.5), static_cast<int>(fit.height + 0.5)};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Each bar beside a frame of another shape takes the plain colour of the
    // frame's edge next to it (a wall above, a floor below), so that it reads
    // as more of the same room and never as a second picture.
    const bool aboveAndBelow = front.y > 0, besides = front.x > 0;
    if (aboveAndBelow || besides) {
        const SDL_Rect first = aboveAndBelow ? SDL_Rect{0, 0, ow, front.y} : SDL_Rect{0, 0, front.x, oh};
        const SDL_Rect second = aboveAndBelow ? SDL_Rect{0, front.y + front.h, ow, oh - front.y - front.h}
                                              : SDL_Rect{front.x + front.w, 0, ow - front.x - front.w, oh};
        for (bool last : {false, true}) {
            const SDL_Color c = edgeColour(f, aboveAndBelow, last);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
            SDL_RenderFillRect(renderer_, last ? &second : &first);
        }
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, &front);
    SDL_RenderPresent(renderer_);
}

void SdlPlatform::run(int maxFrames) {
    int frames = 0;
    while (!closed_ && !Signals::quitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        const Uint64 start = SDL_GetTicks64();
        runFrame();
        ++frames;
        const double period = 1000.0 / stage().frameRate();
        const Uint64 spent = SDL_GetTicks64() - start;
        if (!closed_ && spent < period) SDL_Delay(static_cast<Uint32>(period - spent));
    }
}

} // namespace rt
