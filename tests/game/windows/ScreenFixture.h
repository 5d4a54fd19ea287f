#pragma once
// The selection, results and end-of-game screens over the small progress
// fixture (three packs of 4, 3 and 2 levels; the second opens at 5 stars),
// on a headless stage of 1200 x 720 (scale 1.2, a side margin of 100
// units), under a small root that only keeps the window-id stack. The
// screen hooks are wired to the layout factories; each sound member plays a
// file of its own name, so the audio log names it; tables are written here
// as the game's layouts lay them out.
#include <gtest/gtest.h>
#include "gnaw/SourcePaths.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../util/ProgressFixture.h"
#include "../../runtime/render/GoldenImage.h"
#include "app/GL.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/OApplication.h"
#include "engine/utils/OSound.h"
#include "game/util/ScreenServices.h"
#include "runtime/assets/Library.h"
#include "runtime/audio/RecordingAudioBackend.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace screens_test {

class Root : public OApplication {
 public:
  Root() : OApplication("Coilrun") {}
  // As the game's root: with no event the object is a window id to push.
  void OnPress(rt::Event* event, const rt::Value& object) override {
    if (!event) prMenuItem(static_cast<int>(object.toNumber()));
  }
  // The stack from the bottom, emptying it.
  std::vector<int> Drain() {
    std::vector<int> ids;
    for (int id = prMenuItem(); id != -1; id = prMenuItem()) ids.insert(ids.begin(), id);
    return ids;
  }
};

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
  return Bind(rt::makeArray({GL::MakeImageButtonShiftF(), w, h, caption, 45, "yellow", Pictures(picture), x, y, 0, 0}),
              field ? rt::Value(field) : rt::Value());
}
inline rt::Value Text(double w, double h, double size, const std::string& text, int align, double x, double y) {
  return Bind(rt::makeArray({GL::TextAlignF(), w, h, size, "yellow", text, align, 1, x, y}), nullptr);
}
inline rt::Value Header(const char* field, double w, double size, const std::string& text, double x, double y,
                        bool visible = true) {
  return Bind(rt::makeArray({GL::HeaderF(), w, size, "yellow", text, x, y}), field ? rt::Value(field) : rt::Value(),
              visible);
}

// Both selection screens: back, the label, the counter (row 2, element 5), the star.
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

class Events : public OStatisticSystem::Client {
 public:
  void startSession() override {}
  void endSession() override {}
  void logEvent(const std::string& name, const rt::Value& parameters) override {
    std::string line = name;
    if (parameters.isRecord())
      for (const auto& [key, value] : parameters.record()->fields) line += " " + key + "=" + value.toString();
    log.push_back(line);
  }
  std::vector<std::string> log;
};

class ScreenFixture : public ProgressFixture {
 protected:
  static constexpr const char* kSounds[] = {"Click", "WinGameSound", "bells1", "bells2", "bells3", "CatJouful"};

  void SetUp() override {
    ProgressFixture::SetUp();
    SStrings::AddStrings(rt::XmlDocument::parse(R"(<root>
      <text id="strComics">Story</text><text id="strNewLevels">New levels</text><text id="strMoves">Moves</text>
      <text id="strCompleteStars1">Well done!</text><text id="strCompleteStars2">Super!</text>
      <text id="strCompleteStars3">Excellent!</text><text id="strRecord">New high score!</text>
      <text id="strRecordCool">The best score!</text></root>)")
                             .root());
    platform = std::make_unique<rt::HeadlessPlatform>(1200, 720);
    rt::setClock(clock);  // the fixture's clock drives frames and presses
    OGlobal::prStage(&platform->stage());
    auto frameRoot = std::make_shared<rt::Sprite>();
    OGlobal::Rescale(*frameRoot, false);
    GL::stageWidth = 1200;
    GL::stageHeight = 720;
    GL::Register();
    rt::Library::instance().setRoot((rt::AssetFiles::defaultRoot() / "library").string());
    InstallSounds();
    auto& h = ScreenServices::hooks;
    h = {};
    h.sound = [](const std::string& member) { return OSoundClass{member, member + ".ogg"}; };
    h.headerF = GL::HeaderF();
    h.textAlignF = GL::TextAlignF();
    h.invisibleButtonF = GL::InvisibleButtonF();
    h.resizePanel = GL::resizePanel;
    h.resizeBG = GL::resizeBG;
    h.leftFreeSpace = GL::getLeftFreeSpace;
    h.closeAllWindows = [this] { ++closeAll; };
    h.totalTimeGame = &totalTimeGame;
    h.sessionTimeGame = &sessionTimeGame;
    h.comicsMusicPlayed = &comicsMusicPlayed;
    h.adVisible = [this](bool v) { adVisible.push_back(v); };
    OStatisticSystem::setClient(events);
    root = OApplication::CreateOnStage<Root>(platform->stage());
  }

  void TearDown() override {
    for (auto& w : opened) w->Free();
    opened.clear();
    root->Free();
    root.reset();
    platform->stage().removeChildren();
    ScreenServices::hooks = {};
    OSound::Reset();
    rt::SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
    OEffects::Reset();
    OEffectPresets::Reset();
    GL::stageWidth = GL::stageHeight = 0;
    platform.reset();
    ProgressFixture::TearDown();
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

  template <class T>
  std::shared_ptr<T> Open(rt::Value table) {
    auto w = OIObject::Create<T>(std::move(table));
    root->addChild(w);
    opened.push_back(w);
    return w;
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
  std::shared_ptr<Root> root;
  std::vector<std::shared_ptr<OWindow>> opened;
  std::filesystem::path soundDir;
  rt::RecordingAudioBackend* audio = nullptr;
  int32_t totalTimeGame = 0;
  int32_t sessionTimeGame = 0;
  bool comicsMusicPlayed = false;
  int closeAll = 0;
  std::vector<bool> adVisible;
  std::shared_ptr<Events> events = std::make_shared<Events>();
};

}  // namespace screens_test
