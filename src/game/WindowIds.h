#pragma once
// The window ids: the numbers a window pushes on the root's window-id stack
// and the window switch opens. The registry (UI) takes them from here, so
// the game's windows and the application read one table. Every id has its
// entry in the window-id table (app/WindowFactory.cpp), which says what the
// id opens:
//
//   host.Push(WindowIds::miOptions);
//   {UI::miOptions, Make<OWOptions, UI::OWOptions>, UI::miLastWindow},
struct WindowIds {
  static constexpr int miNullWindow = 0;
  static constexpr int miLastWindow = 1;
  static constexpr int miIntro = 2;
  static constexpr int miEnterNameFirst = 3;
  static constexpr int miEnterNewName = 4;
  static constexpr int miMenu = 5;
  static constexpr int miCommingSoon = 6;
  static constexpr int miChoosePlayer = 7;
  static constexpr int miDeletePlayerConfirm = 8;
  static constexpr int miDeletePlayer = 9;
  static constexpr int miOptions = 10;
  static constexpr int miPlayGame = 11;
  static constexpr int miGameSP = 12;
  static constexpr int miResult = 13;
  static constexpr int miReplayGame = 14;
  static constexpr int miHighScores = 15;
  static constexpr int miDeleteScoresConfirm = 16;
  static constexpr int miDeleteScores = 17;
  static constexpr int miInstructions = 18;
  static constexpr int miTest = 24;
  static constexpr int miInGameMenu = 27;
  static constexpr int miLanguage = 28;
  static constexpr int miSelectPack = 29;
  static constexpr int miSelectLevel = 30;
  static constexpr int miBuySolution = 31;
  static constexpr int miResetProgress = 33;
  static constexpr int miCredits = 34;
  static constexpr int miComics = 35;
  static constexpr int miEndGame = 36;
  static constexpr int miResetProgressConfirm = 37;
  static constexpr int miExitConfirm = 38;
  static constexpr int miCloseApp = 40;
  static constexpr int miBanner = 41;
  static constexpr int miAcivmentConfirm = 42;
  static constexpr int miDailyBonus = 43;
};
