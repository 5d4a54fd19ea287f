#include "app/WindowFactory.h"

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

std::shared_ptr<OWindow> CreateWindowForId(int id, const std::shared_ptr<GameHost>& host) {
  switch (id) {
    case UI::miCommingSoon: return OIObject::Create<OAlert>(UI::OWCommingSoon, nullptr);
    case UI::miMenu: return OIObject::Create<OWMenu>(UI::OWMenu, host);
    case UI::miOptions: return OIObject::Create<OWOptions>(UI::OWOptions, host);
    case UI::miLanguage: return OIObject::Create<OWLanguage>(UI::OWLanguageParam, host);
    case UI::miCredits: return OIObject::Create<OWCredits>(UI::OWCredits, host);
    case UI::miComics: return OIObject::Create<OWComics>(UI::OWComics, host);
    case UI::miResetProgress: return OIObject::Create<OWResetProgress>(UI::OWResetProgress, host);
    case UI::miResetProgressConfirm: return OIObject::Create<OWResetProgressConfirm>(UI::OWResetProgressConfirm, host);
    case UI::miExitConfirm: return OIObject::Create<OWExitConfirm>(UI::OWExitConfirm, host);
    case UI::miCloseApp: return OIObject::Create<OWCloseApp>(UI::OWCloseApp, host);
    case UI::miBanner: return OIObject::Create<OWBanner>(UI::OWBanner, host);
    case UI::miAcivmentConfirm: return OIObject::Create<OWAchivmentConfirm>(UI::OWAchivmentConfirm, host);
    case UI::miSelectPack: return OIObject::Create<OWSelectPack>(UI::OWSelectPack, host);
    case UI::miSelectLevel: return OIObject::Create<OWSelectLevel>(UI::OWSelectLevel, host);
    case UI::miResult: return OIObject::Create<OWResults>(UI::OWResults, host);
    case UI::miEndGame: return OIObject::Create<OWEndGame>(UI::OWEndGame, host);
    case UI::miPlayGame:
    case UI::miGameSP:
    case UI::miTest: return OIObject::Create<OWGame>(UI::OWGameParam, host);
    case UI::miInGameMenu: return OIObject::Create<OWInGameMenu>(UI::OWInGameMenuParam, host);
    case UI::miBuySolution: return OIObject::Create<OWBuySolution>(UI::OWBuySolution, host);
    default: return nullptr;
  }
}

bool IdOpensWindow(int id) {
  switch (id) {
    case UI::miMenu:
    case UI::miCommingSoon:
    case UI::miOptions:
    case UI::miPlayGame:
    case UI::miGameSP:
    case UI::miResult:
    case UI::miTest:
    case UI::miInGameMenu:
    case UI::miLanguage:
    case UI::miSelectPack:
    case UI::miSelectLevel:
    case UI::miBuySolution:
    case UI::miResetProgress:
    case UI::miCredits:
    case UI::miComics:
    case UI::miEndGame:
    case UI::miResetProgressConfirm:
    case UI::miExitConfirm:
    case UI::miCloseApp:
    case UI::miBanner:
    case UI::miAcivmentConfirm: return true;
    default: return false;
  }
}

int SuccessorOfWindow(int id) {
  if (!IdOpensWindow(id)) return -1;
  if (id == UI::miMenu) return UI::miNullWindow;
  if (id == UI::miBanner) return UI::miGameSP;
  return UI::miLastWindow;
}
