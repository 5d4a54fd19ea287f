/*
 * Checks the options window against a real game record kept in temporary storage. The switches are
 * inverted, checked meaning silent, and a click writes the new volume to the save file, which the
 * tests confirm by loading a second record. The other buttons push a dialog and leave the options
 * visible but inactive and dimmed, while Back only hides them. Tests that click step two frames
 * first, so that the show animation is over.
 */
#include "game/windows/OWOptions.h"

#include <gtest/gtest.h>

#include "../../engine/game/SaveFileFixture.h"
#include "WindowsFixture.h"
#include "app/OCGame.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"

namespace {

using namespace windows_test;

rt::Value OptionsTable() {
  // The first picture is the unchecked one. As checked means silent, the callers pass "SoundOn" as
  // `off` and "SoundOff" as `on`.
  auto box = [](const char* field, const char* off, const char* on, double x) {
    return Bind(LayoutRow::Write(GL::MakeImageCheckBoxRow{.w = 153,
                                                          .h = 153,
                                                          .images = rt::makeArray({GL::Picture(off), GL::Picture(on)}),
                                                          .x = x,
                                                          .y = 180}),
                field);
  };
  return Table({box("iSound", "SoundOn", "SoundOff", 40), box("iMusic", "MusicOn", "MusicOff", 210),
                Picture("iBack", "BackButton", 100, 100, 20, 480),
                TextButton("iProfile", "Reset progress", 375, 400, 180),
                TextButton("iLanguage", "Language", 375, 400, 260), TextButton("iCredits", "Credits", 375, 400, 340)});
}

// The game record in a storage directory of the test's own.
class Options : public WindowsFixture {
 protected:
  Options() {
    // `storage` is a member and so already exists when this body runs. The file system is started
    // afresh before the record is created, as the record loads and saves through it.
    OFileSystem::release();
    OFileSystem::init<OFileSystemANDROID>();
    game = std::make_unique<OCGame>();
    game->prPlayerName("snake");
    host->record = game.get();
  }
  ~Options() override { game.reset(); }
  // What a new run reads from the save file.
  std::pair<double, double> Stored() {
    // A second record has only the file to go by, so a volume changed in memory but not written
    // would show up here.
    OCGame again;
    return {again.prSoundVolume(), again.prMusicVolume()};
  }

  // Declared before `game` so that it is destroyed after it.
  TempStorage storage;
  std::unique_ptr<OCGame> game;
};

TEST_F(Options, SwitchesShowSilenceAsChecked) {
  game->prSoundVolume(0);
  // Any volume above zero counts as sound on, so 0.3 leaves the switch unchecked.
  game->prMusicVolume(0.3);
  auto w = Open<OWOptions>(OptionsTable());
  EXPECT_TRUE(w->iSound->getCheck());
  EXPECT_FALSE(w->iMusic->getCheck());
}

TEST_F(Options, EachClickOnASwitchTogglesItsVolumeBetweenZeroAndOneAndWritesTheSaveFile) {
  game->prSoundVolume(0.6);
  game->prMusicVolume(0);
  auto w = Open<OWOptions>(OptionsTable());
  frames(2);  // the show animator
  Tap(w->iSound);
  EXPECT_EQ(Stored(), (std::pair<double, double>{0, 0}));
  EXPECT_TRUE(w->iSound->getCheck());
  Tap(w->iMusic);
  EXPECT_EQ(Stored(), (std::pair<double, double>{0, 1}));
  EXPECT_FALSE(w->iMusic->getCheck());
  // The old 0.6 is not remembered: sound went from 0.6 to 0 on the first click and now comes back
  // as 1.
  Tap(w->iSound);
  EXPECT_EQ(Stored(), (std::pair<double, double>{1, 1}));
}

// A button of the options, the id of the window it pushes and the event it logs, if it logs one.
struct OpenCase {
  const char* button;
  int id;
  const char* event;  // analytics, or ""
};

TEST_F(Options, TheDialogButtonsOpenOverTheDimmedOptions) {
  for (const OpenCase& c : std::vector<OpenCase>{{"iLanguage", 28, ""},
                                                 {"iProfile", 33, "btn_click{type=reset_game}"},
                                                 {"iCredits", 34, ""}}) {
    SCOPED_TRACE(c.button);
    events->Clear();
    auto w = Open<OWOptions>(OptionsTable());
    frames(2);
    const std::string b = c.button;
    Tap(b == "iLanguage" ? w->iLanguage : b == "iProfile" ? w->iProfile : w->iCredits);
    EXPECT_EQ(root->Drain(), std::vector<int>{c.id});
    EXPECT_FALSE(w->prActive());
    EXPECT_TRUE(w->prVisible());
    // The dimming is animated as well and needs these frames to reach its final alpha.
    frames(4);
    EXPECT_DOUBLE_EQ(w->alpha(), 0.2);
    // An empty event string starts with the terminating zero, which selects the empty list.
    EXPECT_EQ(events->Lines(), *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    // The options stay open under a dialog, so they are hidden before the next pass opens its own.
    w->prVisible(false);
  }
}

TEST_F(Options, BackClosesTheOptionsWithoutAPush) {
  auto w = Open<OWOptions>(OptionsTable());
  frames(2);
  Tap(w->iBack);
  EXPECT_FALSE(w->prVisible());
  EXPECT_TRUE(root->Drain().empty());
}

TEST_F(Options, APressAloneChangesNoVolume) {
  game->prSoundVolume(0.6);
  auto w = Open<OWOptions>(OptionsTable());
  frames(2);
  const rt::Rectangle r = w->iSound->getBounds(&stage());
  platform->pointerDown(r.x + 10, r.y + 10);
  EXPECT_DOUBLE_EQ(game->prSoundVolume(), 0.6);
  // The release completes the click, and only now does the volume drop from 0.6 to 0.
  platform->pointerUp(r.x + 10, r.y + 10);
  EXPECT_DOUBLE_EQ(game->prSoundVolume(), 0);
}

}  // namespace
