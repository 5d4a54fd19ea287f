#pragma once
// The splash that loads the game: once the logo wipe is complete it starts
// the content loader; when every file is in, it initialises the
// configuration, records the stage size for the layout factories, raises the
// root's start flag, runs its callback (the root's Init, which does the
// whole start-up) and hides itself. The root makes it at construction and
// puts it on the stage above itself.
//
// When a file the game cannot do without fails to load, the message goes to
// the trace and to a message box, and the application is asked to end with
// kCannotStartStatus.
#include <functional>
#include <memory>
#include <string>

#include "app/OSAppLoader.h"

class SConfigLoader;

class Preloader : public OSAppLoader {
 public:
  // Put before every content path by the loader; empty in this game.
  static inline std::string sPath;
  static inline std::string baseUrl;

  static constexpr int kCannotStartStatus = 1;

  explicit Preloader(std::function<void()> callback = nullptr);
  ~Preloader() override;

  // Whether the content loader has been started.
  bool Loading() const { return iConfigLoader != nullptr; }

 protected:
  void addApplication() override;

 private:
  void StartGame();
  static void CannotStart(const std::string& message);

  std::function<void()> iCallBack;
  std::unique_ptr<SConfigLoader> iConfigLoader;
};
