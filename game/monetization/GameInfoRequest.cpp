/*
 * Runs as a routine: a short pause, one request carrying this game's id, a wait until the transfer
 * is done, then at most one call of setIsOpen.
 */
#include "game/monetization/GameInfoRequest.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "game/core/BuildSettings.h"
#include "game/core/GameManager.h"
#include "game/core/cofigInfo.h"

ed::Routine GameInfoRequest::UploadConfig(std::function<void(bool isOpen)> setIsOpen) {
  co_await ed::WaitSeconds{0.1};
  auto request = ed::net::HttpRequest::get(BuildSettings::serverAddress("gameInfo") + "getgameinfo.php?gameid=" +
                                           GameManager::GameID);
  ed::WaitUntil answered{[request] { return request->isDone(); }};
  co_await answered;
  const auto& answer = request->response();
  if (!answer.ok) {
    ed::Log::info(answer.error);
    setIsOpen(false);
    co_return;
  }
  ed::Log::info(answer.body);
  cofigInfo info = cofigInfo::CreateFromJSON(answer.body);
  ed::Log::info(std::to_string(info.state));
  ed::Log::info(std::to_string(info.comment));
  // State 1 with comment 0 makes no call, so the caller needs a starting value of its own.
  if (info.state == 1 && info.comment == 1) setIsOpen(true);
}
