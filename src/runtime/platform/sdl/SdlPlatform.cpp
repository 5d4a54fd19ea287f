#include "runtime/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <cairo.h>

#include <cstring>
#include <stdexcept>
#include <vector>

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
    // The frame goes to the window's own surface, only the rectangles that
    // changed, which the X server is sent as they are. A surface kept by way
    // of a texture of a GL renderer would draw the whole window for every
    // frame, which costs a core where the GL is software (a virtual display).
    // SDL_FRAMEBUFFER_ACCELERATION=1 in the environment still asks for it.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_ || !SDL_GetWindowSurface(window_)) {
        const std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + why);
    }
    syncSize();
}

SdlPlatform::~SdlPlatform() {
    if (source_) SDL_FreeSurface(source_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::outputSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
}

void SdlPlatform::syncSize() {
    int w = 0, h = 0;
    outputSize(w, h);
    if (w > 0 && h > 0) stage().resize(w, h);
}

OutputRect SdlPlatform::view() const {
    int w = 0, h = 0;
    outputSize(w, h);
    return Letterbox(stagePtr()->stageWidth(), stagePtr()->stageHeight(), w, h);
}

double SdlPlatform::toStageX(int x) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
    const OutputRect v = view();
    const double out = ww > 0 ? x * static_cast<double>(ow) / ww : x;
    return (out - v.x) / v.scale;
}

double SdlPlatform::toStageY(int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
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
            // The window is drawn whole again when it shows anew.
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: repaint_ = true; break;
                default: break;
            }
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
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out) return;
    const int w = cairo_image_surface_get_width(f), h = cairo_image_surface_get_height(f);
    unsigned char* pixels = cairo_image_surface_get_data(f);
    if (!source_ || source_->pixels != pixels || source_->w != w || source_->h != h) {
        if (source_) SDL_FreeSurface(source_);
        // cairo's ARGB32 is a native-endian 32-bit word, as is SDL's ARGB8888.
        source_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, cairo_image_surface_get_stride(f),
                                                     SDL_PIXELFORMAT_ARGB8888);
        if (!source_) return;
        // Copied as it is, not blended over what the window showed.
        SDL_SetSurfaceBlendMode(source_, SDL_BLENDMODE_NONE);
        repaint_ = true;
    }
    // A surface of another size is a new one (the window was resized).
    if (out->w != outW_ || out->h != outH_) repaint_ = true;
    outW_ = out->w;
    outH_ = out->h;
    // A frame that changed nothing is not shown again: the window holds it.
    if (damage().empty() && !repaint_) return;
    const OutputRect fit = Letterbox(w, h, out->w, out->h);
    SDL_Rect front{static_cast<int>(fit.x + 0.5), static_cast<int>(fit.y + 0.5), static_cast<int>(fit.width + 0.5),
                   static_cast<int>(fit.height + 0.5)};
    const bool scaled = front.w != w || front.h != h;
    if (repaint_) {
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        // Each bar beside a frame of another shape takes the plain colour of
        // the frame's edge next to it (a wall above, a floor below), so that
        // it reads as more of the same room and never as a second picture.
        const bool aboveAndBelow = front.y > 0, besides = front.x > 0;
        if (aboveAndBelow || besides) {
            SDL_Rect first = aboveAndBelow ? SDL_Rect{0, 0, out->w, front.y} : SDL_Rect{0, 0, front.x, out->h};
            SDL_Rect second = aboveAndBelow ? SDL_Rect{0, front.y + front.h, out->w, out->h - front.y - front.h}
                                            : SDL_Rect{front.x + front.w, 0, out->w - front.x - front.w, out->h};
            for (bool last : {false, true}) {
                const SDL_Color c = edgeColour(f, aboveAndBelow, last);
                SDL_FillRect(out, last ? &second : &first, SDL_MapRGB(out->format, c.r, c.g, c.b));
            }
        }
    }
    std::vector<SDL_Rect> sent;
    if (scaled) {
        // Scaled pieces would not meet exactly: the frame is scaled whole,
        // and only the parts that changed are sent.
        SDL_BlitScaled(source_, nullptr, out, &front);
        const double k = fit.scale;
        for (const PixelRect& r : damage()) {
            const int x0 = static_cast<int>(front.x + r.x * k) - 1, y0 = static_cast<int>(front.y + r.y * k) - 1;
            const int x1 = static_cast<int>(front.x + r.right() * k) + 2,
                      y1 = static_cast<int>(front.y + r.bottom() * k) + 2;
            const SDL_Rect near{x0, y0, x1 - x0, y1 - y0}, all{0, 0, out->w, out->h};
            // The display refuses a rectangle that reaches past the window.
            SDL_Rect inside;
            if (SDL_IntersectRect(&near, &all, &inside)) sent.push_back(inside);
        }
    } else {
        for (const PixelRect& r : repaint_ ? std::vector<PixelRect>{{0, 0, w, h}} : damage()) {
            SDL_Rect from{r.x, r.y, r.width, r.height};
            SDL_Rect to{front.x + r.x, front.y + r.y, r.width, r.height};
            SDL_BlitSurface(source_, &from, out, &to);
            sent.push_back({front.x + r.x, front.y + r.y, r.width, r.height});
        }
    }
    if (repaint_)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
    repaint_ = false;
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
