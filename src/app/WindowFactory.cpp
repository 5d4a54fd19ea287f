#include "app/WindowFactory.h"

#include <string>

#include "app/UI.h"
#include "engine/interface/OAlert.h"
#include "engine/interface/OWindow.h"
#include "engine/utils/OTrace.h"

namespace {

std::shared_ptr<OWindow> missing(int id) {
  OTrace::write("window " + std::to_string(id) + " not available");
  return nullptr;
}

}  // namespace

std::shared_ptr<OWindow> CreateWindowForId(int id) {
  switch (id) {
    case UI::miCommingSoon: return OIObject::Create<OAlert>(UI::OWCommingSoon, nullptr);
    case UI::miMenu:
    case UI::miOptions:
    case UI::miPlayGame:
    case UI::miGameSP:
    case UI::miTest:
    case UI::miResult:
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
    case UI::miAcivmentConfirm: return missing(id);
    default: return nullptr;
  }
}

bool IdOpensWindow(int id) {
  switch (id) {
    case UI::miMenu: case UI::miCommingSoon: case UI::miOptions: case UI::miPlayGame: case UI::miGameSP:
    case UI::miResult: case UI::miTest: case UI::miInGameMenu: case UI::miLanguage: case UI::miSelectPack:
    case UI::miSelectLevel: case UI::miBuySolution: case UI::miResetProgress: case UI::miCredits:
    case UI::miComics: case UI::miEndGame: case UI::miResetProgressConfirm: case UI::miExitConfirm:
    case UI::miCloseApp: case UI::miBanner: case UI::miAcivmentConfirm:
      return true;
    default:
      return false;
  }
}

int SuccessorOfWindow(int id) {
  if (!IdOpensWindow(id)) return -1;
  if (id == UI::miMenu) return UI::miNullWindow;
  if (id == UI::miBanner) return UI::miGameSP;
  return UI::miLastWindow;
}
