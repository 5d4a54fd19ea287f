#pragma once
// The window-id table: for every id of WindowIds, which window it opens and
// which id the root pushes after opening it. The root's window switch asks
// here and nowhere else.
//
// A screen joins with one entry of the table in WindowFactory.cpp, e.g.
//   {UI::miOptions, Make<OWOptions, UI::OWOptions>, UI::miLastWindow},
// and an id that opens no window has an entry without a maker.
#include <memory>
#include <span>

class GameHost;
class OWindow;

struct WindowEntry {
  int id;
  // Makes the window of the id with its layout table; null for the ids that
  // open no window (miNullWindow, miLastWindow, miIntro, ...).
  std::shared_ptr<OWindow> (*make)(const std::shared_ptr<GameHost>& host);
  // The id pushed after the window opens; kNoWindow when the id opens none.
  int successor;
  static constexpr int kNoWindow = -1;
};

// Every entry, one for each id of WindowIds.
std::span<const WindowEntry> WindowTable();

// A new window for a window id of the table; null for the ids that open no
// window and for unknown ids. Every window gets `host`. miLastWindow and the
// main menu's extra work are the root's; miMenu comes here for the menu itself.
std::shared_ptr<OWindow> CreateWindowForId(int id, const std::shared_ptr<GameHost>& host);

// The id pushed after the window of `id` opens: miNullWindow after the main
// menu, miGameSP after the banner window, miLastWindow after every other
// window; -1 when the id opens no window.
int SuccessorOfWindow(int id);

// Whether the id opens a window.
bool IdOpensWindow(int id);
