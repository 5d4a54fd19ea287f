#pragma once
// The selection, results and end-of-game screens over the small progress
// fixture (three packs of 4, 3 and 2 levels; the second opens at 5 stars),
// on a headless stage of 1200 x 720 (scale 1.2, a side margin of 100
// units), in the shared window world (tests/support/WindowStage.h). Each
// sound member plays a file of its own name, so the audio log names it;
// tables are written here as the game's layouts lay them out.
#include <gtest/gtest.h>
#include "gnaw/SourcePaths.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../util/ProgressFixture.h"
#include "../../runtime/render/GoldenImage.h"
#include "../../support/WindowStage.h"
#include "app/GL.h"
#include "engine/utils/OSound.h"
#include "runtime/assets/Library.h"
#include "runtime/audio/RecordingAudioBackend.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace screens_test {

inline rt::Value Bind(rt::Array row, rt::Value field, bool visible = true) {
  row->push(std::move(field));
  row->push(0);
  row->push(visible);
  return row;
}
inline rt::Value Pictures(const std::string& picture) {
  return rt::makeArray({GL::Picture(picture), GL::Picture(picture), GL::Picture(picture)});
}
inline rt::Value ImageButton(const char* field, const std::string& picture, double w, double h, double x, double y,
                             const std::string& caption = "") {
  return Bind(LayoutRow::Write(GL::MakeImageButtonShiftRow{.w = w,
                                                           .h = h,
                                                           .caption = caption,
                                                           .captionSize = 45,
                                                           .colour = "yellow",
                                                           .images = Pictures(picture),
                                                           .x = x,
                                                           .y = y,
                                                           .dx = 0,
                                                           .dy = 0}),
              field ? rt::Value(field) : rt::Value());
}
inline rt::Value Text(double w, double h, double size, const std::string& text, int align, double x, double y) {
  return Bind(LayoutRow::Write(GL::TextAlignRow{.factory = GL::TextAlignF(),
                                                .w = w,
                                                .h = h,
                                                .size = size,
                                                .colour = "yellow",
                                                .text = text,
                                                .hAlign = align,
                                                .vAlign = 1,
                                                .x = x,
                                                .y = y}),
              nullptr);
}
inline rt::Value Header(const char* field, double w, double size, const std::string& text, double x, double y,
                        bool visible = true) {
  return Bind(LayoutRow::Write(GL::HeaderRow{
                  .factory = GL::HeaderF(), .w = w, .size = size, .colour = "yellow", .text = text, .x = x, .y = y}),
              field ? rt::Value(field) : rt::Value(), visible);
}

// Both selection screens: back, the label, the counter (row 2), the star.
inline rt::Value SelectionTable(double textY) {
  return rt::makeArray({ImageButton("iBack", "BackButton", 100, 100, 0, 500), Text(250, 30, 50, "Total", 2, 310, textY),
                        Text(250, 30, 50, "", 0, 650, textY), ImageButton(nullptr, "Star", 55.5, 52.5, 590, textY)});
}
inline rt::Value ResultsTable() {
  return rt::makeArray({Text(250, 30, 45, "", 2, 310, 250), Text(250, 30, 45, "", 0, 580, 250),
                        Header(nullptr, 800, 60, "", 125, 180), Header("iRecord", 800, 25, "", 120, 400, false),
                        ImageButton("iNextLevel", "ButtonText1", 313, 69, 10, 200, "Next"),
                        ImageButton("iReplay", "ButtonText2", 313, 69, 10, 280, "Replay"),
                        ImageButton("iLevels", "ButtonText3", 313, 69, 10, 360, "Levels"),
                        ImageButton("iGoogleGame", "lib_btn_leaderborad_google", 96, 102, 10, 490),
                        ImageButton("iSendTwitter", "ButtonTwitter", 96, 102, 110, 490),
                        ImageButton("iSendFaceBook", "ButtonFacebook", 96, 102, 210, 490)});
}
inline rt::Value EndGameTable() {
  return rt::makeArray({Header("iNewLevels", 800, 30, "New levels soon!", 245, 380),
                        ImageButton("iGoogleGame", "lib_btn_leaderborad_google", 96, 102, 10, 490),
                        ImageButton("iSendTwitter", "ButtonTwitter", 96, 102, 110, 490),
                        ImageButton("iSendFaceBook", "ButtonFacebook", 96, 102, 210, 490)});
}

class ScreenFixture : public ProgressFixture, public WindowStage {
 protected:
  static constexpr const char* kSounds[] = {"Click", "WinGameSound", "bells1", "bells2", "bells3", "CatJouful"};

  void SetUp() override {
    ProgressFixture::SetUp();
    SStrings::AddStrings(rt::XmlDocument::parse(R"(<root>
      <text id="strComics">Story</text><text id="strNewLevels">New levels</text><text id="strMoves">Moves</text><text id="strMovesResult">Moves:</text>
      <text id="strCompleteStars1">Well done!</text><text id="strCompleteStars2">Super!</text>
      <text id="strCompleteStars3">Excellent!</text><text id="strRecord">New high score!</text>
      <text id="strRecordCool">The best score!</text></root>)")
                             .root());
    platform = std::make_unique<rt::HeadlessPlatform>(1200, 720);
    rt::setClock(clock);  // the fixture's clock drives frames and presses
    OGlobal::prStage(&platform->stage());
    auto frameRoot = std::make_shared<rt::Sprite>();
    OGlobal::Rescale(*frameRoot, false);
    rt::Library::instance().setRoot((rt::AssetFiles::defaultRoot() / "library").string());
    InstallSounds();
    host->soundFiles = true;
    OpenStage(platform->stage(), 1200, 720);
  }

  void TearDown() override {
    CloseStage();
    platform->stage().removeChildren();
    platform.reset();
    ProgressFixture::TearDown();
    ResetStatics();
    std::filesystem::remove_all(soundDir);
  }

  // Every member's sound is a copy of the test beep under the member's name.
  void InstallSounds() {
    soundDir = std::filesystem::temp_directory_path() / ("gnaw-screens-" + std::to_string(::getpid()));
    std::filesystem::create_directories(soundDir);
    std::vector<OSoundClass> classes;
    for (const char* m : kSounds) {
      std::filesystem::copy_file(std::string(GNAW_TEST_DATA) + "/sounds/beep.ogg", soundDir / (std::string(m) + ".ogg"),
                                 std::filesystem::copy_options::overwrite_existing);
      classes.push_back({m, std::string(m) + ".ogg"});
    }
    rt::AssetFiles::instance().root(soundDir.string());
    auto b = std::make_unique<rt::RecordingAudioBackend>();
    audio = b.get();
    rt::SoundMixer::setBackend(std::move(b));
    OSound::Reset();
    OSound::Mute(false);
    OSound::SoundVolume(1);
    OSound::RegisterEmbedSounds(classes);
  }

  // The members played since the last call, in order.
  std::vector<std::string> Played() {
    std::vector<std::string> played;
    for (const auto& line : audio->log)
      if (line.rfind("play ", 0) == 0) played.push_back(line.substr(5, line.find(".ogg") - 5));
    audio->log.clear();
    return played;
  }

  // A tap (down and up without moving) at a point of the stage.
  void Tap(double x, double y) {
    platform->pointerMove(x, y);
    platform->pointerDown(x, y);
    clock->advance(50);
    platform->pointerUp(x, y);
  }
  // A tap on the middle of an object.
  void TapOn(const rt::DisplayObject& object) {
    auto b = object.getBounds(&platform->stage());
    Tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Saves the stage as a PNG under the build's test output folder.
  // The next frame, compared with the stored picture screen-<name>.
  void Screenshot(const std::string& name) {
    rt::FrameLoop::instance().runFrame();
    expectFrameMatchesGolden(platform->frame(), "screen-" + name);
  }

  std::unique_ptr<rt::HeadlessPlatform> platform;
  std::filesystem::path soundDir;
  rt::RecordingAudioBackend* audio = nullptr;
};

}  // namespace screens_test
