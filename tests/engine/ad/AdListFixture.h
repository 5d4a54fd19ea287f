#pragma once
// A headless stage with its own asset root holding an ad list written by the
// test (pictures copied from the shipped list and the game's icon), the ad
// list's random numbers chosen by the test, and the analytics events that
// reach the service recorded.
#include <gtest/gtest.h>
#include "gnaw/SourcePaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "../core/AnalyticsFixture.h"
#include "engine/ad/OAdController.h"
#include "engine/core/OStatisticFlurryANDROID.h"
#include "engine/core/OStatisticSystem.h"
#include "runtime/assets/Library.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/text/Fonts.h"

class AdListFixture : public EngineFixture {
 protected:
  explicit AdListFixture(int width = 1280, int height = 720) : EngineFixture(width, height) {
    static int counter = 0;
    root = std::filesystem::temp_directory_path() /
           ("gnaw-adlist-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(root / "ad/5");
    std::filesystem::create_directories(root / "icons");
    const std::filesystem::path shipped = GNAW_SOURCE_DIR "/content";
    for (const char* n : {"11", "12", "21", "22", "31", "32"})
      std::filesystem::copy_file(shipped / "ad/5" / (std::string(n) + ".jpg"),
                                 root / "ad/5" / (std::string(n) + ".jpg"));
    std::filesystem::copy_file(shipped / "icons/256.png", root / "icons/256.png");
    // The symbols and fonts stay the shipped ones while the files come from here.
    rt::Fonts::ensureBundled();
    previousLibrary = rt::Library::instance().root();
    rt::Library::instance().setRoot((shipped / "library").string());
    previousRoot = rt::AssetFiles::instance().root();
    rt::AssetFiles::instance().root(root);
    OAdController::reset();
    OAdController::setRandom([this] { return random; });
    client = std::make_shared<AnalyticsRecorder>();
    OStatisticFlurryANDROID::setSharedClient(client);
    OStatisticSystem::init<OStatisticFlurryANDROID>(nullptr, "ABCDEFGHIJ0123456789");
  }
  ~AdListFixture() override {
    rt::AssetFiles::instance().root(previousRoot);
    rt::Library::instance().setRoot(previousLibrary);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // One <game> element.
 public:
  struct Game {
    int id;
    int gameId;
    int weight;
    std::string icon = "11";    // "" for none
    std::string screen = "12";  // "" for none
    std::string caption = "Game";
  };

 protected:
  static std::string GameXml(const Game& g) {
    std::string x = "<game><id>" + std::to_string(g.id) + "</id><game-id>" + std::to_string(g.gameId) +
                    "</game-id><platform-id>5</platform-id><weight>" + std::to_string(g.weight) +
                    "</weight><url>https://example.org/g" + std::to_string(g.id) + "</url><images>";
    if (!g.icon.empty()) x += "<image type=\"icon\" update=\"1\">" + g.icon + "</image>";
    if (!g.screen.empty()) x += "<image type=\"screen\" update=\"1\">" + g.screen + "</image>";
    x += "</images><texts><text type=\"small_caption\">" + g.caption + "</text><text type=\"body\"/></texts></game>";
    return x;
  }
  void WriteList(const std::string& text) { std::ofstream(root / "ad/5/list.xml") << text; }
  void WriteGames(const std::vector<Game>& games) {
    std::string x = "<r:get-ads-response xmlns:r=\"urn:x-test\"><last-updated>1</last-updated><games>";
    for (const auto& g : games) x += GameXml(g);
    WriteList(x + "</games></r:get-ads-response>");
  }
  // Starts the list for the game `ownGameId` and lets it arrive.
  OAdController& Start(int ownGameId = 1) {
    OAdController::init(ownGameId, 5, "https://localhost/");
    frame();
    return *OAdController::instanse();
  }

  std::filesystem::path root;
  std::filesystem::path previousRoot;
  std::string previousLibrary;
  double random = 0;
  std::shared_ptr<AnalyticsRecorder> client;
};
