#include "engine/ad/OSupportSystem.h"

#include "engine/game/OGame.h"

OGame*& OSupportSystem::game() {
    static OGame* g = nullptr;
    return g;
}

void OSupportSystem::gameInstance(OGame* g) { game() = g; }

void OSupportSystem::showMoreGames() {}

void OSupportSystem::check() {
    try {
        OGame* g = game();
        if (!g || g->prPlayerName().empty()) return;
        rt::Value data = g->prPlayerData();
        if (!data.isRecord()) return;
        const rt::Record& record = data.record();
        rt::Value counter = record->get(keyCountLevelsPlayed);
        if (counter.isNull()) {
            counter = 0;
            record->set(keyCountLevelsPlayed, counter);
        }
        if (g->prLevel() > counter.toInt()) record->set(keyCountLevelsPlayed, g->prLevel());
    } catch (...) {
        // The support counters never stop the game.
    }
}
