/*
 * Turns a window id into a new window and into the id that follows it, from one constant table.
 * The three public lookups share Find and treat an unknown id like an entry without a maker, so
 * callers need no check of their own. Opening a window takes two steps: CreateWindowForId runs the
 * maker with the host, and SuccessorOfWindow tells what to push next.
 */
#include "app/WindowFactory.h"

#include <algorithm>

#include "app/UI.h"
#include "engine/interface/OAlert.h"
#include "engine/interface/OWindow.h"
#include "game/windows/OWAchivmentConfirm.h"
#include "game/windows/OWBanner.h"
#include "game/windows/OWBuySolution.h"
#include "game/windows/OWCloseApp.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWCredits.h"
#include "game/windows/OWEndGame.h"
#include "game/windows/OWExitConfirm.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWInGameMenu.h"
#include "game/windows/OWLanguage.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWOptions.h"
#include "game/windows/OWResetProgress.h"
#include "game/windows/OWResetProgressConfirm.h"
#include "game/windows/OWResults.h"
#include "game/windows/OWSelectLevel.h"
#include "game/windows/OWSelectPack.h"

namespace {

using WindowPtr = std::shared_ptr<OWindow>;
using HostPtr = std::shared_ptr<GameHost>;

// A game window on its layout table; the table is read when the window opens.
template <class W, const rt::Value& kRows>
WindowPtr Make(const HostPtr& host) {
  // kRows is a reference fixed at compile time, so each instance is bound to the slot itself and
  // not to its contents. That is how a window opened after UI::ReInit gets the new language's
  // table without any change here.
  return OIObject::Create<W>(kRows, host);
}

// The message box of a feature still to come asks nothing of the game.
WindowPtr MakeCommingSoon(const HostPtr&) { return OIObject::Create<OAlert>(UI::OWCommingSoon, nullptr); }

constexpr int kNone = WindowEntry::kNoWindow;

// The order of rows is free, since the search goes by id, but with a duplicate id the first row
// would win. A row without a maker carries kNone. Several ids may share a maker: miPlayGame,
// miGameSP and miTest all open OWGame on the same table.
constexpr WindowEntry kWindows[] = {
    {UI::miNullWindow, nullptr, kNone},
    {UI::miLastWindow, nullptr, kNone},
    {UI::miIntro, nullptr, kNone},
    {UI::miEnterNameFirst, nullptr, kNone},
    {UI::miEnterNewName, nullptr, kNone},
    {UI::miMenu, Make<OWMenu, UI::OWMenu>, UI::miNullWindow},
    {UI::miCommingSoon, MakeCommingSoon, UI::miLastWindow},
    {UI::miChoosePlayer, nullptr, kNone},
    {UI::miDeletePlayerConfirm, nullptr, kNone},
    {UI::miDeletePlayer, nullptr, kNone},
    {UI::miOptions, Make<OWOptions, UI::OWOptions>, UI::miLastWindow},
    {UI::miPlayGame, Make<OWGame, UI::OWGameParam>, UI::miLastWindow},
    {UI::miGameSP, Make<OWGame, UI::OWGameParam>, UI::miLastWindow},
    {UI::miResult, Make<OWResults, UI::OWResults>, UI::miLastWindow},
    {UI::miReplayGame, nullptr, kNone},
    {UI::miHighScores, nullptr, kNone},
    {UI::miDeleteScoresConfirm, nullptr, kNone},
    {UI::miDeleteScores, nullptr, kNone},
    {UI::miInstructions, nullptr, kNone},
    {UI::miTest, Make<OWGame, UI::OWGameParam>, UI::miLastWindow},
    {UI::miInGameMenu, Make<OWInGameMenu, UI::OWInGameMenuParam>, UI::miLastWindow},
    {UI::miLanguage, Make<OWLanguage, UI::OWLanguageParam>, UI::miLastWindow},
    {UI::miSelectPack, Make<OWSelectPack, UI::OWSelectPack>, UI::miLastWindow},
    {UI::miSelectLevel, Make<OWSelectLevel, UI::OWSelectLevel>, UI::miLastWindow},
    {UI::miBuySolution, Make<OWBuySolution, UI::OWBuySolution>, UI::miLastWindow},
    {UI::miResetProgress, Make<OWResetProgress, UI::OWResetProgress>, UI::miLastWindow},
    {UI::miCredits, Make<OWCredits, UI::OWCredits>, UI::miLastWindow},
    {UI::miComics, Make<OWComics, UI::OWComics>, UI::miLastWindow},
    {UI::miEndGame, Make<OWEndGame, UI::OWEndGame>, UI::miLastWindow},
    {UI::miResetProgressConfirm, Make<OWResetProgressConfirm, UI::OWResetProgressConfirm>, UI::miLastWindow},
    {UI::miExitConfirm, Make<OWExitConfirm, UI::OWExitConfirm>, UI::miLastWindow},
    {UI::miCloseApp, Make<OWCloseApp, UI::OWCloseApp>, UI::miLastWindow},
    {UI::miBanner, Make<OWBanner, UI::OWBanner>, UI::miGameSP},
    {UI::miAcivmentConfirm, Make<OWAchivmentConfirm, UI::OWAchivmentConfirm>, UI::miLastWindow},
    {UI::miDailyBonus, nullptr, kNone},
};

// The pointer leads into the static table, so it stays valid for the whole run.
const WindowEntry* Find(int id) {
  const auto it = std::ranges::find(kWindows, id, &WindowEntry::id);
  return it == std::end(kWindows) ? nullptr : &*it;
}

}  // namespace

// A view of the static table, not a copy.
std::span<const WindowEntry> WindowTable() { return kWindows; }

// The maker runs at each call, so asking twice for the same id gives two separate windows.
std::shared_ptr<OWindow> CreateWindowForId(int id, const std::shared_ptr<GameHost>& host) {
  const WindowEntry* entry = Find(id);
  return entry && entry->make ? entry->make(host) : nullptr;
}

bool IdOpensWindow(int id) {
  const WindowEntry* entry = Find(id);
  return entry && entry->make;
}

// The maker decides, not the stored number: miBanner gives miGameSP, while miIntro and an id
// outside the table both give -1.
int SuccessorOfWindow(int id) {
  const WindowEntry* entry = Find(id);
  return entry && entry->make ? entry->successor : kNone;
}
