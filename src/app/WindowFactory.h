#pragma once
// The window-id table: which window an id opens and which id the root pushes
// after opening it. The root's window switch asks here and nowhere else.
//
// A screen joins with one case in CreateWindowForId, for example
//   case UI::miOptions: return OIObject::Create<OWOptions>(UI::OWOptions, host);
// Until its class exists an id of the table answers null (with a trace) and
// the root opens nothing for it.
#include <memory>

class GameHost;
class OWindow;

// A new window for a window id of the table; null for the ids that open no
// window (miNullWindow, miLastWindow, miIntro, ...), for unknown ids and for
// windows not yet built. Every window gets `host`. miLastWindow and the main menu's extra work are the
// root's; miMenu comes here for the menu itself.
std::shared_ptr<OWindow> CreateWindowForId(int id, const std::shared_ptr<GameHost>& host);

// The id pushed after the window of `id` opens: miNullWindow after the main
// menu, miGameSP after the banner window, miLastWindow after every other
// window; -1 when the id opens no window.
int SuccessorOfWindow(int id);

// Whether the id names a window in the table (it may still answer null
// while its class is missing).
bool IdOpensWindow(int id);
