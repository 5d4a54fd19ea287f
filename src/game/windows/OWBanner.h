#pragma once
// A black cover with a close cross in the top right corner for a full-screen
// advertisement between two levels; closing it, or the advertisement
// closing, closes every window and opens the host's note bannerNextWindow.
// Activating it once built, or any activation while no advertisement is
// loaded, closes it.
#include <memory>

#include "engine/interface/OAlert.h"
#include "engine/interface/OButton.h"

class GameHost;

class OWBanner : public OAlert {
 public:
  // Pixels by which the black layer reaches beyond the screen's left and top edges.
  static constexpr int parasiteAreaSize = 100;

  OWBanner(rt::Value rows, std::shared_ptr<GameHost> host);

  std::shared_ptr<OButton> iClose;

  void Init() override;
  void prActive(bool v) override;
  bool prActive() const override { return OAlert::prActive(); }
  void OnPress(rt::Event* event, const rt::Value& object) override;
  void Free() override;
  // As a press on iClose: closes every window and opens the noted window.
  void Close();

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  bool inited_ = false;
  bool closing_ = false;

 protected:
  std::shared_ptr<GameHost> host_;
};
