#pragma once
// The engine's support service. For now it holds what the game record needs
// of it: the check run at the player's selection, which keeps the support
// counters in the player record. The cross-promotion window is not built yet,
// so showMoreGames has nothing to show.

#include <string>

class OGame;

class OSupportSystem {
public:
    static inline bool autoShowMoreGames = true;

    // Opens the cross-promotion window once one is configured; until then nothing.
    static void showMoreGames();

    // With a bound game record that has a current player: reads the level
    // counter "countLevelsPlayed" from the player record (storing 0 when it
    // is missing, which also creates the record) and raises it to the
    // record's level when that is higher. Failures are ignored.
    static void check();

    // The game record the checks look at (bound by the service set-up); none at start.
    static void gameInstance(OGame* game);

    static inline const std::string keyCountLevelsPlayed = "countLevelsPlayed";

private:
    static OGame*& game();
};
