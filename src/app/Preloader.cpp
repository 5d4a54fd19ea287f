#include "app/Preloader.h"

#include "app/Coilrun.h"
#include "app/GL.h"
#include "engine/core/OConfiguration.h"
#include "engine/utils/OTrace.h"
#include "game/util/SConfigLoader.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DesktopServices.h"

Preloader::Preloader(std::function<void()> callback) : iCallBack(std::move(callback)) {}

Preloader::~Preloader() = default;

void Preloader::addApplication() {
  OSAppLoader::addApplication();
  iConfigLoader = std::make_unique<SConfigLoader>(
      [this] { StartGame(); }, rt::DesktopServices::current().systemInfo().parameters,
      [](const std::string& message) { OTrace::write(message); });
}

void Preloader::StartGame() {
  iConfigLoader->Free();
  // No engine configuration ships with the game.
  OConfiguration::init(SConfigLoader::getXMLFile(SConfigLoader::CONFIG_ID), rt::XmlNode());
  if (rt::Stage* s = stage()) {
    GL::stageWidth = s->stageWidth();
    GL::stageHeight = s->stageHeight();
  }
  Coilrun::isStartGame = true;
  if (iCallBack) iCallBack();
  visible(false);
}
