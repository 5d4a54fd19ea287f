#pragma once
// What the runtime needs of the machine it runs on: a stage of some pixel
// size, input fed to it, and a place to show each frame. Two back ends: sdl
// (a desktop window) and headless (off-screen, virtual clock, injected input).
//
// Facts about the system (operating-system text, version, screen size and
// density, locales) and desktop services (message boxes, opening links,
// network interfaces) join this interface as virtual members of their own.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/PixelRect.h"
#include "runtime/display/Stage.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Platform {
public:
    // The largest frame the game draws: the frame surface and everything
    // sized from it (backgrounds, rendered text and clips) grow with its area,
    // so sizes beyond a large desktop screen are refused rather than tried.
    static constexpr int kMaxFrameSide = 8192;
    static constexpr long long kMaxFramePixels = 7680LL * 4320;
    // Whether a frame of width x height pixels can be drawn; when not, why in *why.
    static bool frameSizeFits(int width, int height, std::string* why = nullptr);

    Platform(int width, int height);
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The back end in use, or nullptr.
    static Platform* current();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }

    // One displayed frame: take the input, run the frame loop (queued
    // completions, timers, frame listeners), render the stage and present it.
    void runFrame();

    // The last rendered frame (ARGB32, stage size).
    cairo_surface_t* frame() const { return frame_; }
    // The rectangles of the frame that the last render composed anew (none
    // when nothing changed); they may overlap.
    const std::vector<PixelRect>& damage() const { return damage_; }
    // Each frame is composed only where it differs from the last one, unless
    // this is on: then every frame is composed whole (for comparison, and to
    // tell a fault of the damage from another).
    void fullRedraw(bool on) { fullRedraw_ = on; }
    bool fullRedraw() const { return fullRedraw_; }
    // Writes the last rendered frame as PNG; false when it cannot.
    bool saveFrame(const std::string& path) const;

protected:
    // Takes pending input and hands it to the stage; false once the user asked to quit.
    virtual bool pollInput() { return true; }
    virtual void present() {}
    bool quitRequested() const { return quit_; }

private:
    struct Shown;
    void renderFrame();

    std::shared_ptr<Stage> stage_;
    cairo_surface_t* frame_ = nullptr;
    std::unique_ptr<Shown> shown_; // what frame_ shows
    std::vector<PixelRect> damage_;
    bool fullRedraw_ = false;
    bool quit_ = false;
};

} // namespace rt
