#pragma once
// The game-info switch: asks the game-info server whether the free-coin offers for rating the
// game are on. The home screen runs UploadConfig as a routine at its start and keeps the
// answer in homePanel.isOpen through SETISOPEN: false on a transfer error, true when "state"
// and "comment" are both 1, and no call at all for any other answer.
#include <functional>

#include "engine/core/Routine.h"

class GameInfoRequest {
 public:
  static ed::Routine UploadConfig(std::function<void(bool isOpen)> setIsOpen);
};
