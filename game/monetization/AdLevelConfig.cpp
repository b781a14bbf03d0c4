/*
 * Keeps the ad-level record on the game manager's node and fills it from a downloaded text or with
 * fixed values. Of() finds or adds the holder; the caller then picks StartDownload() or
 * UseChineseLevels().
 */
#include "game/monetization/AdLevelConfig.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "game/core/GameManager.h"
#include "game/monetization/CacheStamp.h"

void AdLevelConfig::describe(ed::ClassBuilder<AdLevelConfig>&) {}
ED_REGISTER(AdLevelConfig, "");

AdLevelConfig* AdLevelConfig::Of(ed::Component* gameManager) {
  ed::Node* node = gameManager->node();
  if (auto* holder = node->getComponent<AdLevelConfig>()) return holder;
  return node->addComponent<AdLevelConfig>();
}

void AdLevelConfig::StartDownload() { startRoutine(UpADLevelConfig()); }

void AdLevelConfig::UseChineseLevels() {
  record.showOvraInterstitial = 1;
  record.showGoogleInterstitial = 2;
  record.showFacebookInterstitial = 3;
}

ed::Routine AdLevelConfig::UpADLevelConfig() {
  // The base ends in "/" already, so the address carries "//" before the id, as the server expects.
  auto request = ed::net::HttpRequest::get(GameManager::adShowLevelURL + "/" + GameManager::GameID + ".txt?v=" +
                                           CacheStamp::Now());
  // The condition holds its own copy of the request handle, and the routine resumes once the
  // answer is in.
  ed::WaitUntil answered{[request] { return request->isDone(); }};
  co_await answered;
  const auto& answer = request->response();
  // A failed request leaves the record as it was.
  if (!answer.ok) {
    ed::Log::info(answer.error);
    co_return;
  }
  ed::Log::info(answer.body);
  if (!record.UpdateFromConfig(answer.body)) ed::Log::info("ad-level configuration ignored: the first line is not five integers");
  // Logged after a rejected text too, so the log shows the levels in force.
  ed::Log::info("请求到的真实配置 == " + record.Joined());
}
