#include "runtime/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <cairo.h>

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
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(f), cairo_image_surface_get_stride(f));
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const OutputRect fit = Letterbox(w, h, ow, oh);
    SDL_RenderClear(renderer_);
    if (fit.x >= 1 || fit.y >= 1) {
        // The bars beside a frame of another shape show the frame itself,
        // enlarged to cover the window and dimmed, so that no part of the
        // window is left unpainted.
        const OutputRect cover = Letterbox(w, h, ow, oh, true);
        const SDL_Rect back{static_cast<int>(cover.x), static_cast<int>(cover.y), static_cast<int>(cover.width + 1),
                            static_cast<int>(cover.height + 1)};
        SDL_SetTextureColorMod(texture_, 150, 150, 150);
        SDL_RenderCopy(renderer_, texture_, nullptr, &back);
        SDL_SetTextureColorMod(texture_, 255, 255, 255);
    }
    const SDL_Rect front{static_cast<int>(fit.x + 0.5), static_cast<int>(fit.y + 0.5),
                         static_cast<int>(fit.width + 0.5), static_cast<int>(fit.height + 0.5)};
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
