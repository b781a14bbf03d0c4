/*
 * Checks HttpRequest, a handle to one transfer that a World drives through its own client.
 * Stepping the world polls that client, dropping the handle cancels the transfer, and the handle
 * may outlive the world. Runs flagged as offline or without servers fail at once and never create
 * a client.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/HttpRequest.h"
#include "tests/engine/net/LocalHttpServer.h"

using namespace ed;
using namespace ed::net;

TEST(HttpRequest, TheWorldPollsItsClientEachFrame) {
  test::LocalHttpServer server;
  server.serve("/getgameinfo.php", R"({"state":1,"comment":1})");
  World world(WorldOptions{});
  auto request = HttpRequest::get(server.baseUrl() + "/getgameinfo.php?gameid=613");
  // The frame limit ends the loop if no answer comes; the sleep gives the server thread time to
  // work.
  for (int frame = 0; frame < 2000 && !request->isDone(); ++frame) {
    world.step(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->response().body, R"({"state":1,"comment":1})");
  EXPECT_EQ(server.requests().back(), "/getgameinfo.php?gameid=613");

  auto dropped = HttpRequest::get(server.baseUrl() + "/x");
  EXPECT_EQ(HttpRequest::clientOf(world).pending(), 1);
  // The test held the only handle, so this reset withdraws the request without another step.
  dropped.reset();
  EXPECT_EQ(HttpRequest::clientOf(world).pending(), 0) << "a request nobody waits for is dropped";
}

TEST(HttpRequest, AnOfflineRunOrOneWithoutServersFailsEveryRequestAtOnceAndSendsNothing) {
  for (const char* flag : {"offline", "no-servers"}) {
    WorldOptions options;
    options.flags[flag] = "1";
    World world(options);
    auto request = HttpRequest::get("http://127.0.0.1:9/config.txt");
    EXPECT_TRUE(request->isDone()) << flag;
    EXPECT_FALSE(request->response().ok) << flag;
    EXPECT_FALSE(request->response().error.empty()) << flag;
    EXPECT_EQ(world.service<HttpClient>(), nullptr) << flag << ": no client, so no socket was opened";
  }
}

TEST(HttpRequest, ARequestOutlivingItsWorldIsHarmless) {
  std::shared_ptr<HttpRequest> request;
  {
    World world(WorldOptions{});
    request = HttpRequest::get("http://127.0.0.1:9/never");
  }
  // The world was never stepped and ended first, so the request stays unanswered; releasing it
  // must not reach for the client that is gone.
  EXPECT_FALSE(request->isDone());
  request.reset();
}
