#pragma once
// A game window made with the host it asks the application through (see
// GameHost.h for its roles); the window hands on to what it builds the role
// that thing needs.
//
//   class OWOptions : public HostedWindow<ODialog> {
//    public:
//     using HostedWindow::HostedWindow;   // OWOptions(rows, host)
//   };
#include <memory>
#include <utility>

#include "runtime/core/Value.h"

class GameHost;

template <class Base>
class HostedWindow : public Base {
 public:
  HostedWindow(rt::Value rows, std::shared_ptr<GameHost> host) : Base(std::move(rows)), host_(std::move(host)) {}

 protected:
  std::shared_ptr<GameHost> host_;
};
