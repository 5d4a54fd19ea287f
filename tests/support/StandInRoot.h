#pragma once
// An application root with nothing of the game in it, for tests of the
// engine's own rules about roots: it counts its frame steps, keeps the ids
// pressed through it by code, and writes its leave, return and close to a
// journal when given one.
#include <string>
#include <vector>

#include "engine/interface/OApplication.h"
#include "runtime/core/Value.h"

class StandInRoot : public OApplication {
 public:
  explicit StandInRoot(std::vector<std::string>* journal = nullptr, std::string name = "Coilrun")
      : OApplication(std::move(name)), journal_(journal) {}
  using OApplication::OnResize;

  void OnEnterFrame(rt::Event& e) override {
    OApplication::OnEnterFrame(e);
    ++steps;
  }
  // A press made by code (no event) names the window to ask for.
  void OnPress(rt::Event* event, const rt::Value& object) override {
    if (!event) pressed.push_back(object.toInt());
  }

  int steps = 0;
  std::vector<int> pressed;

 protected:
  void OnDeactivate(rt::Event*) override { Note("OnDeactivate"); }
  void OnActivate(rt::Event*) override { Note("OnActivate"); }
  void OnClose() override { Note("OnClose"); }

 private:
  void Note(const char* what) {
    if (journal_) journal_->push_back(what);
  }
  std::vector<std::string>* journal_;
};
