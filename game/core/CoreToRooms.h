#pragma once
// What the game core asks of the game scene (game/rooms), which is built on top of it: whether a
// game scene lives, and the in-level UI's coins-received notice. game/rooms answers in
// RoomsForCore and connects that through GameConnections when the program loads.
class CoreToRooms {
 public:
  virtual ~CoreToRooms() = default;
  virtual bool gameSceneExists() = 0;  // a live game scene manager
  virtual void showCoinsReceived() = 0;  // when an in-level UI lives
};
