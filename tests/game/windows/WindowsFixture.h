#pragma once
// The menu and dialog windows on a headless stage (Scale 1.2 with a
// wide-screen margin of 100 units, 1200 x 720), under a small root that only
// keeps the window-id stack, with the screen hooks wired to the layout
// factories, the root's operations recorded, analytics recorded, and tables
// written here from the game's own art.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "app/GL.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/OApplication.h"
#include "engine/utils/OSound.h"
#include "game/windows/WindowServices.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"

namespace windows_test {

class Root : public OApplication {
 public:
  Root() : OApplication("Coilrun") {}
  // The stack from the bottom, emptying it.
  std::vector<int> Drain() {
    std::vector<int> ids;
    for (int id = prMenuItem(); id != -1; id = prMenuItem()) ids.insert(ids.begin(), id);
    return ids;
  }
};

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

inline rt::Value Pictures(const std::string& up, const std::string& over, const std::string& down) {
  return rt::makeArray({GL::Picture(up), GL::Picture(over), GL::Picture(down)});
}
inline rt::Value Bind(rt::Array row, rt::Value field, int index = 0, bool visible = true) {
  row->push(std::move(field));
  row->push(index);
  row->push(visible);
  return row;
}
inline rt::Value Header(const std::string& text, double size, double x, double y) {
  return Bind(rt::makeArray({GL::HeaderF(), 800, size, "yellow", text, x, y}), nullptr);
}
inline rt::Value Picture(const std::string& field, const std::string& picture, double w, double h, double x,
                         double y) {
  return Bind(rt::makeArray({GL::MakeImageButtonShiftF(), w, h, "", 30, "yellow", Pictures(picture, picture, picture),
                             x, y, 0, 0}),
              field);
}
inline rt::Value TextButton(const std::string& field, const std::string& caption, double w, double x, double y) {
  return Bind(rt::makeArray({GL::MakeImageButtonShiftF(), w, 69, caption, 35, "yellow",
                             Pictures("ButtonText1", "ButtonText2", "ButtonText3"), x, y, 0, 0}),
              field);
}
inline rt::Value Table(std::vector<rt::Value> rows) { return rt::makeArray(std::move(rows)); }

class WindowsFixture : public EngineFixture {
 protected:
  WindowsFixture() : EngineFixture(1200, 720) {
    GL::stageWidth = 1200;
    GL::stageHeight = 720;
    GL::Register();
    rt::SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
    OStatisticSystem::setClient(events);
    auto& h = WindowServices::hooks;
    h = {};
    h.resizeBG = GL::resizeBG;
    h.resizeBGDisplayObject = GL::resizeBGDisplayObject;
    h.resizePanel = GL::resizePanel;
    h.centeringBG = GL::centeringBG;
    h.leftFreeSpace = GL::getLeftFreeSpace;
    h.rectGame = GL::getRectGame;
    h.header = [](const std::string& text, double w, double size, const std::string& colour, double x, double y) {
      return GL::Header(rt::makeArray({GL::HeaderF(), w, size, colour, text, x, y}));
    };
    h.closeAllWindows = [this] { calls.push_back("closeAll"); };
    h.reInit = [this] { calls.push_back("reInit"); };
    h.exitApplication = [this] { calls.push_back("exit"); };
    root = OApplication::CreateOnStage<Root>(stage());
  }
  ~WindowsFixture() override {
    for (auto& w : opened) w->Free();
    opened.clear();
    root->Free();
    WindowServices::hooks = {};
    OStatisticSystem::setClient(nullptr);
    OSound::Reset();
    OEffects::Reset();
    OEffectPresets::Reset();
    GL::stageWidth = GL::stageHeight = 0;
  }

  // Builds a window and puts it on the root, as the window switch does.
  template <class T>
  std::shared_ptr<T> Open(rt::Value table) {
    auto w = OIObject::Create<T>(std::move(table));
    root->addChild(w);
    opened.push_back(w);
    return w;
  }

  // A press and release on the middle of an object, in stage pixels.
  void Tap(const std::shared_ptr<rt::DisplayObject>& object) {
    ASSERT_TRUE(object);
    const rt::Rectangle r = object->getBounds(&stage());
    platform->click(r.x + r.width / 2, r.y + r.height / 2);
  }

  std::shared_ptr<Events> events = std::make_shared<Events>();
  std::vector<std::string> calls;
  std::shared_ptr<Root> root;
  std::vector<std::shared_ptr<OIObject>> opened;
};

}  // namespace windows_test
