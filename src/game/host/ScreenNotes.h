#pragma once
// What the screens leave one another during one run of the application,
// kept by the host (NavigationHost::Notes) for as long as the run lasts;
// none of it is saved.
//
//   host->Notes().usedSolution = packs.useSolution();   // the solution dialog...
//   if (host->Notes().usedSolution) ...                  // ...the game screen, active again
#include <functional>
#include <limits>
#include <memory>

namespace rt {
class BitmapData;
}  // namespace rt

// The story's first page and title, drawn ahead, and the scales they were
// drawn at.
struct ComicsOpening {
  double pageScale = 0;
  std::shared_ptr<rt::BitmapData> firstPage;
  double titleScale = 0;
  std::shared_ptr<rt::BitmapData> title;
};

struct ScreenNotes {
  // The solution dialog granted the current level's solution: the in-game
  // menu closes at once, and the game screen, active again, shows the
  // solution and clears it.
  bool usedSolution = false;
  // Whether the current level's solution has been watched, as the game
  // screen last found it; the solution dialog reads it.
  bool solutionUsed = false;
  // The window the advertising cover opens when it closes, and whether a
  // cover exists.
  int bannerNextWindow = 0;
  bool bannerShowed = false;
  // Set when the story starts its music; the menu and the pack selection
  // put the menu music back and clear it (OWComics::restoreMenuMusic).
  bool comicsMusicPlayed = false;
  // Drawing the first page and the title costs the story's opening frame
  // some 45 ms: the start-up draws them ahead (OWComics::PrepareFirstPage,
  // PrepareTitle) and the story takes them when they match its size.
  ComicsOpening comicsOpening;
  // The random number in [0, 1) that delays the menu mouse's first run;
  // unset, a random one.
  std::function<double()> menuRandom;
  // The pack selection's strip's x across visits; infinity until the first
  // visit ends.
  double packShift = std::numeric_limits<double>::infinity();
};
