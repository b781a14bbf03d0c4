#pragma once
// A world whose three server addresses point at a real HTTP server on 127.0.0.1 that the test
// fills with documents, for the remote-document tests.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/TempAssets.h"

namespace ed::test {

struct RemoteWorld {
  LocalHttpServer server;
  TempAssets assets;
  std::unique_ptr<World> world;
  LogCapture log;

  RemoteWorld() {
    assets.write("settings/serverAddresses.json",
                 R"({ "adShowLevel": "http://203.0.113.9/ads/", "moreGames": "http://203.0.113.9/pemka/",
                      "gameInfo": "http://203.0.113.9/" })");
    WorldOptions options;
    options.flags["remote-base"] = server.baseUrl();
    world = std::make_unique<World>(options);
    GameManager::adShowLevelURL = server.baseUrl() + "/ads/";
    GameManager::MoreGameURL = server.baseUrl() + "/pemka/";
  }

  // Plays frames (with the wall clock moving, for the server's sake) until DONE holds.
  bool until(const std::function<bool()>& done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      world->step(1.0f / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

// The first bytes of a PNG of W × H: enough for the game to accept it as a picture.
inline std::string pngHeader(uint32_t w, uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char((v >> shift) & 0xff));
  s += std::string("\x08\x02\0\0\0", 5);
  return s;
}

}  // namespace ed::test
