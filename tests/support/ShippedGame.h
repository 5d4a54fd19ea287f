#pragma once
// The game's root on a headless stage, started as the program starts it:
// the root with its own window factory, layout tables and content folder, a
// storage directory of the test's choosing, a chosen stage size and device
// language. Tests drive it only as a player would: frames on the virtual
// clock, pointer presses and drags at points taken from what is shown, and
// keys. Every static of the engine and the game is as at start when it is
// made and again when it is gone.
//
// Tests of the root's own rules may give it a smaller content folder and
// their own window maker in place of the screens (see RootFixture).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Coilrun.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"
#include "Solutions.h"

namespace rt {
class HeadlessDesktopServices;
class HeadlessPlatform;
class Stage;
}  // namespace rt
class OButton;
class OWindow;
class Scroller;

class ShippedGame {
 public:
  struct Options {
    int width = 800;
    int height = 600;
    std::string language = "en";      // the device's preferred language
    std::filesystem::path storage{};  // where the save file lives; must exist
    std::filesystem::path content{};  // the content folder; empty: the shipped one
    std::string os = "Linux 6.1";     // what the device says it runs
  };
  using WindowMaker = std::function<std::shared_ptr<OWindow>(int id)>;
  using Match = std::function<bool(const rt::DisplayObject&)>;

  explicit ShippedGame(Options options);
  ~ShippedGame();
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;

  // Puts the root on the stage (the splash comes first) and runs frames
  // until the start-up is done and the first window is current; false when
  // it never gets there.
  bool Start(int maxFrames = 1200);
  // Puts the root on the stage and runs no frame; with a maker, the windows
  // are the maker's in place of the screens.
  void Create(WindowMaker windows = nullptr);
  // Ends the run as the program's end does, frees the root and takes it off
  // the stage, and puts every static back as at start; the game may then be
  // started again.
  void End();

  rt::Stage& stage();
  rt::HeadlessPlatform& platform() { return *platform_; }
  rt::HeadlessDesktopServices& desktop() { return *desktop_; }
  Coilrun& root() { return *root_; }
  const std::shared_ptr<Coilrun>& rootPtr() const { return root_; }
  int width() const { return options_.width; }
  int height() const { return options_.height; }

  // Frames, each one frame period of the virtual clock after the last.
  void Step(int frames = 1);
  // One frame `gapMs` of clock time after the last.
  void Frame(int gapMs);
  // Frames until `ms` of clock time have passed.
  void StepFor(int ms);
  // Frames until `done` holds; false when it still fails after maxFrames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
  // The same with the drawing left out, for long waits on the game's clock
  // (an idle minute) whose pictures no check looks at.
  bool IdleUntil(const std::function<bool()>& done, int maxFrames);

  // The random number that delays the menu mouse's first run, for every
  // root made from now on (the host's note menuRandom).
  void PinMenuRandom(std::function<double()> random) { menuRandom_ = std::move(random); }

  // The id that opened the current window; -1 for none.
  int CurrentId() const;
  // Frames until the window of `id` is current and has finished opening.
  bool WaitForWindow(int id, int maxFrames = 600);

  // Opens the window of `id` through the root's window switch in place of
  // the current one, as a menu item does, lets it come in and then run
  // `settle` more frames. Returns the window asked for (also when it opened
  // a further window over itself), or null when the id opens nothing by
  // itself.
  OWindow* OpenWindow(int id, int settle = 90);

  // The current window as the screen class T; null when it is another.
  template <class T>
  T* Window() const {
    return root_ ? dynamic_cast<T*>(root_->iWindow.get()) : nullptr;
  }

  // Whether the object is on the stage with itself and every ancestor
  // visible and not fully transparent.
  bool Shown(const rt::DisplayObject& o) const;
  // Every shown object matching, in display order (back to front).
  std::vector<rt::DisplayObject*> FindAll(const Match& match) const;
  // The frontmost shown object matching, or null.
  rt::DisplayObject* Find(const Match& match) const;
  template <class T>
  T* Find(const std::function<bool(const T&)>& match = nullptr) const {
    return dynamic_cast<T*>(Find([&](const rt::DisplayObject& o) {
      auto* t = dynamic_cast<const T*>(&o);
      return t && (!match || match(*t));
    }));
  }
  rt::DisplayObject* FindNamed(const std::string& name) const;
  // A shown text field whose text is exactly `text`.
  rt::DisplayObject* FindText(const std::string& text) const;
  // The shown button whose caption reads `text`: a text field inside it, or
  // a shown text field that the button lies over. (Most captions are drawn
  // into pictures; find those buttons through their window's fields.)
  OButton* FindButton(const std::string& text) const;
  // Every shown button.
  std::vector<OButton*> Buttons() const;

  // Bounds on the stage, in stage pixels.
  rt::Rectangle Bounds(const rt::DisplayObject& o) const;
  static rt::Point Centre(const rt::Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  // Whether a press at the point goes to `o` or something inside it.
  bool Hits(const rt::DisplayObject& o, rt::Point at);

  // A press and release at a stage point, a frame apart, then a frame.
  void Tap(rt::Point at);
  // Taps the middle of the object's part that a press reaches; false (and
  // no tap) when no point of it takes a press.
  bool Tap(const rt::DisplayObject& o);
  // Press at the first point, move through the others (several pointer
  // moves a frame apart between each two), release at the last.
  void Drag(const std::vector<rt::Point>& through, int movesPerLeg = 4);
  // A key pressed and released, a frame apart, then a frame.
  void Key(unsigned keyCode);
  void Escape() { Key(Coilrun::kKeyEscape); }
  void Enter() { Key(Coilrun::kKeyEnter); }
  void Menu() { Key(Coilrun::kKeyMenu); }

  // A point that takes a press inside the object, nearest its middle.
  bool PressPoint(const rt::DisplayObject& o, rt::Point& at);

  // The player's ways through the screens; each false where a step does
  // not get where it should.
  // From the story, through its Skip, to the main menu.
  bool SkipStory();
  // From the main menu through Play and the pack's tile to its level grid.
  bool ToLevelGrid(int pack);
  // Taps tile `index` of a strip or grid where its picture shows it: the
  // strip shows its tiles as one picture and takes their taps, so the tap
  // goes to the middle of the tile's place, kept to the part on the stage.
  bool TapTile(const Scroller& strip, int index);
  // The middle of the board cell (row, col) as shown; false when no cell
  // of the board there takes presses.
  bool CellPoint(int row, int col, rt::Point& at) const;
  // Drags each run of a mouse's steps from its head through the cells, then
  // lets `settle` frames pass after each drag.
  bool PlayDrags(const std::vector<MouseDrag>& drags, int movesPerLeg, int settle = 0);

 private:
  Options options_;
  rt::HeadlessDesktopServices* desktop_ = nullptr;
  std::unique_ptr<rt::HeadlessPlatform> platform_;
  std::shared_ptr<Coilrun> root_;
  std::function<double()> menuRandom_;
};
