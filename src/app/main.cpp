// The gnawbright program: the game window, or a headless run that writes the
// last frame as a picture. Every way of ending (closing the window, the
// game's own exit, the end of a headless run, SIGTERM, SIGINT, SIGHUP or
// SIGQUIT) ends the game the same way: it closes any message box, saves,
// shows nothing more, and the program ends.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Coilrun.h"
#include "app/ContactSheet.h"
#include "app/SaveDump.h"
#include "app/TestScene.h"
#include "app/WindowNotice.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/Storage.h"
#include "runtime/platform/DesktopServices.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/Signals.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/sdl/SdlDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/platform/sdl/SdlPlatform.h"

namespace {

// The usage text repeats this size by hand as "default 800x600", so both places change together.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The caller picks the stream: --help prints to stdout and ends with status 0, an unknown option
// prints to stderr and ends with status 2.
void usage(std::FILE* to) {
  std::fputs(
      "usage: gnawbright [options]\n"
      "\n"
      "Without options the game opens in a window.\n"
      "\n"
      "  --headless              run without a window, on a virtual clock\n"
      "  --frames N              with --headless: run N frames (default 1)\n"
      "  --screenshot FILE       with --headless: write the last frame to FILE as PNG\n"
      "  --size WxH              size of the window or off-screen frame in pixels (default 800x600)\n"
      "  --quit-after-frames N   close the window by itself after N frames\n"
      "  --assets DIR            load the game's content from DIR (default: content/ next to the program)\n"
      "  --storage DIR           keep the save file and other stored data in DIR\n"
      "                          (default: $XDG_DATA_HOME/gnawbright, i.e. ~/.local/share/gnawbright)\n"
      "  --contact-sheet FILE    draw every picture of the catalogue into FILE as PNG and exit\n"
      "  --dump-save FILE        print a save file's tree as JSON and exit (1 on a damaged file)\n"
      "  --test-scene            show the runtime's test scene instead of the game\n"
      "  --full-redraw           compose every frame whole, not only what changed on screen\n"
      "  name=value              a launch parameter: replaces the content's configuration\n"
      "                          variable of that name (cheatsEnabled=true shows the test\n"
      "                          messages); the language comes from the system, as in\n"
      "                          LANGUAGE=de gnawbright\n"
      "  --help                  show this text\n",
      to);
}

// strtol leaves `end` at the first character it did not use, so "12x" is refused by the test of
// *end. An empty text reads as 0, which both callers refuse. A number too big for long comes back
// as its largest value and fails the upper limit, and that limit also keeps the cast to int exact.
// `out` is not touched on failure.
bool parseCount(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!end || *end || v < 0 || v > 100000000) return false;
  out = static_cast<int>(v);
  return true;
}

// An empty string or a quitAfterFrames of 0 means the option was not given. The parser therefore
// refuses an empty path and a count of 0.
struct Options {
  bool headless = false;
  bool testScene = false;
  bool fullRedraw = false;
  int frames = 1;
  std::string screenshot;
  int width = kWidth, height = kHeight;
  int quitAfterFrames = 0;
  std::string assets, storage, contactSheet, dumpSave;
  std::vector<std::string> parameters;  // name=value launch parameters
};

// Returns -1 to go on, else the exit status.
int parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Taking the value moves `i` on, so the loop does not read it again as an option. The result
    // is null when the command line ends after the option.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--test-scene") {
      o.testScene = true;
    } else if (a == "--full-redraw") {
      o.fullRedraw = true;
    } else if (a == "--frames") {
      // The order of the tests matters: parseCount may only run once `v` is known not to be null.
      // The comma expression prints the message and then yields 2 as the exit status.
      if (!(v = value()) || !parseCount(v, o.frames) || o.frames == 0)
        return std::fprintf(stderr, "gnawbright: --frames needs a positive number\n"), 2;
    } else if (a == "--quit-after-frames") {
      if (!(v = value()) || !parseCount(v, o.quitAfterFrames) || o.quitAfterFrames == 0)
        return std::fprintf(stderr, "gnawbright: --quit-after-frames needs a positive number\n"), 2;
    } else if (a == "--screenshot") {
      if (!(v = value()) || !*v) return std::fprintf(stderr, "gnawbright: --screenshot needs a file name\n"), 2;
      o.screenshot = v;
    } else if (a == "--size") {
      char rest = 0;
      // The extra %c catches text after the height: "800x600" converts two items and passes,
      // "800x600px" converts three and is refused.
      if (!(v = value()) || std::sscanf(v, "%dx%d%c", &o.width, &o.height, &rest) != 2 || o.width <= 0 || o.height <= 0)
        return std::fprintf(stderr, "gnawbright: --size needs WIDTHxHEIGHT\n"), 2;
      // This check comes after the one for positive numbers, so frameSizeFits is not asked about a
      // zero or negative size.
      if (std::string why; !rt::Platform::frameSizeFits(o.width, o.height, &why))
        return std::fprintf(stderr, "gnawbright: --size %s is too large for the frame: %s\n", v, why.c_str()), 2;
    } else if (a == "--assets" || a == "--storage" || a == "--contact-sheet" || a == "--dump-save") {
      if (!(v = value()) || !*v) return std::fprintf(stderr, "gnawbright: %s needs a path\n", a.c_str()), 2;
      (a == "--assets"      ? o.assets
       : a == "--storage"   ? o.storage
       : a == "--dump-save" ? o.dumpSave
                            : o.contactSheet) = v;
    } else if (a.find('=') != std::string::npos && a.rfind("-", 0) != 0 && a.find('=') > 0) {
      // The text is kept whole as name=value. A leading "-" or an empty name does not get here, so
      // "--a=b" and "=b" are reported as unknown options.
      o.parameters.push_back(a);
    } else {
      std::fprintf(stderr, "gnawbright: unknown option %s\n", a.c_str());
      usage(stderr);
      return 2;
    }
  }
  // Checked after the loop, so that --screenshot may stand before --headless on the command line.
  if (!o.headless && !o.screenshot.empty()) {
    std::fprintf(stderr, "gnawbright: --screenshot needs --headless\n");
    return 2;
  }
  return -1;
}

// What runs on the stage: the game's root, or the test scene.
class Shown {
 public:
  // One of the two pointers is set and the other stays null; close and the destructor rely on that
  // to tell which one runs. The test scene is put on the stage before its Init.
  Shown(rt::Stage& stage, bool testScene) {
    if (testScene) {
      scene_ = std::make_shared<TestScene>();
      stage.addChild(scene_);
      scene_->Init();
    } else {
      root_ = OApplication::CreateOnStage<Coilrun>(stage);
    }
  }
  // The game is closed before it is freed, also when an exception unwinds main. On the ordinary
  // path main has called close already, so Close must bear a second call.
  ~Shown() {
    close();
    if (scene_) scene_->Free();
    if (root_) root_->Free();
  }
  // The game's end: it saves, and nothing more is shown or logged.
  void close() {
    if (root_) root_->Close();
  }

 private:
  std::shared_ptr<TestScene> scene_;
  std::shared_ptr<Coilrun> root_;
};

}  // namespace

// The status is 0 for success, 1 for a failure while running and 2 for a bad command line, unless
// the game's own exit sets another. The message box helper comes first because its arguments are
// not options that parse knows.
int main(int argc, char** argv) {
  // A message box of a running game, shown by a run of its own.
  if (const int status = rt::SdlDesktopServices::runMessageBoxHelper(argc, argv); status >= 0) return status;
  Options o;
  if (const int status = parse(argc, argv, o); status >= 0) return status;
  // Dumping a save needs no assets, signals or platform, so it ends the program before these are
  // set up.
  if (!o.dumpSave.empty()) return dumpSave(o.dumpSave, std::cout, std::cerr);
  try {
    if (!o.assets.empty()) {
      if (!std::filesystem::is_directory(o.assets))
        return std::fprintf(stderr, "gnawbright: --assets %s is not a directory\n", o.assets.c_str()), 2;
      rt::AssetFiles::instance().root(o.assets);
    }
    // The content and storage directories are set before the contact sheet is drawn or the game is
    // created.
    if (!o.storage.empty()) rt::Storage::setDirectory(o.storage);
    if (!o.contactSheet.empty()) {
      if (!ContactSheet::write(o.contactSheet)) {
        std::fprintf(stderr, "gnawbright: cannot write %s\n", o.contactSheet.c_str());
        return 1;
      }
      return 0;
    }
    // Before SDL starts, which then leaves these handlers in place.
    rt::Signals::catchQuit();
    if (o.headless) {
      auto services = std::make_unique<rt::HeadlessDesktopServices>();
      services->info.parameters = rt::SystemInfo::launchParameters(o.parameters);
      services->info.languages = rt::SystemInfo::localeLanguages([](const char* name) { return std::getenv(name); });
      // The reference is taken before the move, which leaves `services` null while the object
      // itself lives on with the installed services.
      const rt::HeadlessDesktopServices& asked = *services;
      rt::DesktopServices::install(std::move(services));
      rt::HeadlessPlatform platform(o.width, o.height);
      platform.fullRedraw(o.fullRedraw);
      // Declared after the platform, so it is destroyed first and the game is freed while its
      // stage still exists.
      Shown shown(platform.stage(), o.testScene);
      // One frame a turn; a quit signal or the game's own exit request ends the run before
      // --frames is reached.
      for (int i = 0; i < o.frames && !rt::Signals::quitRequested() && asked.exitRequests == 0; ++i) platform.step(1);
      // Closing comes before the boxes are listed, so a message raised while saving is printed
      // too.
      shown.close();
      for (const auto& box : asked.messageBoxes)
        std::fprintf(stderr, "gnawbright: %s: %s\n", box.title.c_str(), box.message.c_str());
      // A picture that cannot be written gives status 1, whatever exit status the game asked for.
      if (!o.screenshot.empty() && !platform.saveFrame(o.screenshot)) {
        std::fprintf(stderr, "gnawbright: cannot write %s\n", o.screenshot.c_str());
        return 1;
      }
      return asked.exitStatus();
    }
    auto services = std::make_unique<rt::SdlDesktopServices>(o.parameters);
    rt::SdlDesktopServices& desktop = *services;
    rt::DesktopServices::install(std::move(services));
    rt::SdlPlatform platform("Gnawbright", o.width, o.height);
    platform.fullRedraw(o.fullRedraw);
    // The function holds a reference to the local `platform`, so it must not be called once this
    // block is left.
    desktop.noticeInWindow = [&platform](const std::string& title, const std::string& message,
                                         std::function<void()> closed) {
      WindowNotice::Show(platform.stage(), title, message, std::move(closed));
    };
    Shown shown(platform.stage(), o.testScene);
    platform.run(o.quitAfterFrames);
    // However the run ended, a box still open goes with it.
    desktop.closeMessageBoxes();
    // Dropped before `platform` goes out of scope, and before close, so that a message raised
    // while saving does not reach the window any more.
    desktop.noticeInWindow = nullptr;
    shown.close();
    // Read after close, so that what happens during closing can still count in the status.
    return desktop.exitStatus();
  } catch (const std::exception& e) {
    // The locals of the try block are gone by now, so a Shown that was fully built has already
    // closed its game.
    std::fprintf(stderr, "gnawbright: %s\n", e.what());
    return 1;
  }
}
