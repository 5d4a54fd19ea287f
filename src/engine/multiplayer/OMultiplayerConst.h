#pragma once
// The connection states of a multiplayer client (IMultiplayer::State), in
// the order a connection passes through them; each "Error" state ends the
// step before it.
class OMultiplayerConst {
 public:
  static constexpr int stNone = 0;
  static constexpr int stConnection = 1;
  static constexpr int stConnectionError = 2;
  static constexpr int stLogin = 3;
  static constexpr int stLoginError = 4;
  static constexpr int stJoinMainRoom = 5;
  static constexpr int stMainRoomError = 6;
  static constexpr int stInZone = 7;
  static constexpr int stJoinGameRoom = 8;
  static constexpr int stGameRoomError = 9;
  static constexpr int stInGameRoom = 10;
  static constexpr int stJoinGame = 11;
  static constexpr int stGameError = 12;
  static constexpr int stInGame = 13;
};
