#pragma once
// A resizable desktop window. The stage is the size the window opened at, in
// pixels; of each frame only the rectangles composed anew are copied into an
// SDL texture, and a frame in which nothing changed is not presented again
// (the window is redrawn whole when it is exposed, resized or restored). A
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
struct SDL_Renderer;
struct SDL_Texture;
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

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    bool upload_ = true;  // the whole frame goes into the texture on the next present
    bool repaint_ = true; // the window is drawn on the next present, changed or not
    bool closed_ = false;
};

} // namespace rt
