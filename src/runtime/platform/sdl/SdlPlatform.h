#pragma once
// A resizable desktop window. The stage is the size the window opened at, in
// pixels; of each frame only the rectangles composed anew are copied to the
// window's surface and sent to the display, and a frame in which nothing
// changed sends nothing (the window is drawn whole when it is exposed,
// resized or restored). A
// resized window shows the frame scaled to fit it whole and centred, each bar
// beside it in one plain colour, the mean of the frame's edge it meets;
// pointer positions arrive in stage pixels. Minimising or hiding the window deactivates the
// stage, restoring it activates it; closing the window (or SIGTERM and SIGINT,
// once rt::Signals::catchQuit has run) ends run(), and the program then does
// the work of ending.

#include <string>

#include "runtime/platform/Letterbox.h"
#include "runtime/platform/Platform.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace rt {

class SdlPlatform : public Platform {
public:
    // Throws std::runtime_error when no window can be opened.
    SdlPlatform(const std::string& title, int width, int height);
    ~SdlPlatform() override;

    // Runs frames at the stage's frame rate until the window is closed or a
    // quit signal arrives, or until `maxFrames` frames have run when it is positive.
    void run(int maxFrames = 0);

protected:
    bool pollInput() override;
    void present() override;

private:
    void handle(const SDL_Event& e);
    // Where the frame stands in the renderer's output.
    OutputRect view() const;
    double toStageX(int x) const;
    double toStageY(int y) const;
    void syncSize();
    // The window's size in pixels.
    void outputSize(int& w, int& h) const;

    SDL_Window* window_ = nullptr;
    SDL_Surface* source_ = nullptr; // the frame's pixels, as SDL sees them
    int outW_ = 0, outH_ = 0;       // the window surface's size at the last present
    bool repaint_ = true;           // the window is drawn whole on the next present, changed or not
    bool closed_ = false;
};

} // namespace rt
