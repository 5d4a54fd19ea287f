#pragma once
// What the engine asks of a multiplayer client: the type of the UI
// registry's client slot. This game is single-player, so no class
// implements it and the slot stays empty.
#include <string>

#include "engine/multiplayer/OMultiplayerConst.h"
#include "runtime/core/Value.h"

namespace rt {
class Event;
}

class IMultiplayer {
 public:
  virtual ~IMultiplayer();

  // The last error's text and how many there were.
  virtual std::string prError() const = 0;
  virtual int prErrorsCount() const = 0;
  // Players in the current room.
  virtual int prUsersCount() const = 0;
  // The parameters of the game being played.
  virtual rt::Value prGameParams() const = 0;
  // The opponent's last turn (null when none came since it was cleared).
  virtual rt::Value prOpponentTurn() const = 0;
  virtual void ClearOpponentTurn() = 0;
  // One of the OMultiplayerConst states.
  virtual int State() const = 0;

  // Connects and logs in as the player with that unique code.
  virtual void Init(const std::string& playerName, const std::string& uniqueCode) = 0;
  virtual void Free() = 0;
  virtual void Turn(const rt::Value& turn) = 0;
  virtual void ChatMessage(const std::string& message) = 0;
  virtual bool isConnected() const = 0;
  virtual void disconnect() = 0;
  virtual void OnEnterFrame(rt::Event& e) = 0;
  // Asks for the global top table of the mode.
  virtual void GetGlobalTop(int mode) = 0;
};
