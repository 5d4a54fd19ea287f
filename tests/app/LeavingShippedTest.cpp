// Leaving, returning and ending the shipped game: its sound, what ending
// saves and shows, and progress that reaches the save file before the player
// leaves. Driven through the real root as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../runtime/io/TempStorage.h"
#include "../support/ShippedGame.h"
#include "app/OCGame.h"
#include "app/SaveDump.h"
#include "app/UI.h"
#include "engine/ad/OMoreGames.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticLogClient.h"
#include "engine/game/OGame.h"
#include "engine/interface/OButton.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/utils/OSound.h"
#include "game/windows/OWLanguage.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWOptions.h"
#include "runtime/display/Stage.h"

namespace {

class LeavingShippedTest : public ::testing::Test {
 protected:
  // From the start through the story's Skip to the main menu.
  void ToMenu() {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.SkipStory());
  }
  std::string Dump() const {
    std::ostringstream out, err;
    dumpSave((storage.dir() / OGame::saveFileName).string(), out, err);
    return out.str();
  }
  std::string LastLogLine() const {
    std::ifstream in(storage.dir() / OStatisticLogClient::fileName);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
  }

  TempStorage storage;
  ShippedGame game{{.width = 800, .height = 600, .language = "en", .storage = storage.dir()}};
};

TEST_F(LeavingShippedTest, TheGameIsHeardFromTheStartAndAgainAfterAReturn) {
  ToMenu();
  const double sound = OSound::SoundVolume(), music = OSound::MusicVolume();
  EXPECT_GT(sound, 0);
  EXPECT_GT(music, 0);
  EXPECT_FALSE(OSound::Mute());
  game.stage().deactivate();  // the window is minimised
  EXPECT_TRUE(OSound::Mute());
  game.Step(30);
  game.stage().activate();  // and restored: no tap is needed on a desktop
  game.Step();
  EXPECT_FALSE(OSound::Mute());
  EXPECT_EQ(OSound::SoundVolume(), sound);
  EXPECT_EQ(OSound::MusicVolume(), music);
}

TEST_F(LeavingShippedTest, EndingUnderTheInputLockSavesAndShowsNothing) {
  ToMenu();
  std::filesystem::remove(storage.dir() / OGame::saveFileName);
  OGlobal::Lock(false);  // as for two seconds after the achievements view opens
  game.root().Close();
  game.Step(3);
  OGlobal::Unlock();
  EXPECT_NE(Dump().find("\"Current Player\": \"snake\""), std::string::npos);
  EXPECT_FALSE(OSupportSystem::moreGamesWindow());
  EXPECT_FALSE(game.Find<OMoreGames>());
  EXPECT_NE(LastLogLine().find("\"session\":\"end\""), std::string::npos) << LastLogLine();
}

TEST_F(LeavingShippedTest, ANewLanguageReachesTheSaveFileWithoutLeaving) {
  ToMenu();
  ASSERT_TRUE(game.Tap(*game.Window<OWMenu>()->iOptions));
  ASSERT_TRUE(game.WaitForWindow(UI::miOptions));
  ASSERT_TRUE(game.Tap(*game.Window<OWOptions>()->iLanguage));
  ASSERT_TRUE(game.WaitForWindow(UI::miLanguage));
  auto* dialog = game.Window<OWLanguage>();
  ASSERT_GE(dialog->iListBox->prShown().size(), 2u);
  ASSERT_EQ(dialog->iListBox->prCurrentInd(), 0);  // English, listed first
  ASSERT_TRUE(game.Tap(*dialog->iListBox->prShown()[1]));
  ASSERT_EQ(dialog->iListBox->prCurrentInd(), 1);
  ASSERT_TRUE(game.Tap(*dialog->iYes));
  ASSERT_TRUE(game.WaitForWindow(UI::miMenu));
  const std::string chosen = UI::iGAME->prLang();
  ASSERT_NE(chosen, "en");
  EXPECT_NE(Dump().find("\"iLang\": \"" + chosen + "\""), std::string::npos);
}

}  // namespace
