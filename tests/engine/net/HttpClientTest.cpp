/*
 * Runs HttpClient against real servers on this machine: one that answers and one that stays
 * silent. Requests only make progress, and callbacks only run, while the test calls poll, so
 * pumpUntil stands in for the game's frame loop. The tests cover results and errors, refused
 * schemes, the size cap, timeouts, cancelling, and requests started from within a callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/engine/net/SilentServer.h"

using namespace ed::net;
using ed::test::LocalHttpServer;
using ed::test::SilentServer;

namespace {

// Plays the frame loop: poll, then let the wall clock move a little.
template <class Done>
void pumpUntil(HttpClient& client, Done done, double seconds = 10) {
  // The deadline turns an answer that never comes into a failed expectation instead of a test run
  // that hangs.
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < until) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Returns nullopt if no answer came before the deadline, which callers check with ASSERT_TRUE
// before reading it.
std::optional<HttpResponse> fetch(HttpClient& client, const std::string& url) {
  std::optional<HttpResponse> result;
  client.get(url, [&](const HttpResponse& r) { result = r; });
  pumpUntil(client, [&] { return result.has_value(); });
  return result;
}

}  // namespace

TEST(HttpClient, AnswersArriveFromPollAndErrorsSayWhy) {
  LocalHttpServer server;
  server.serve("/doc.txt", "1,2,3,4,5\n");
  server.serve("/broken", "oops", 500);
  HttpClient client;

  bool called = false;
  client.get(server.baseUrl() + "/doc.txt?v=1", [&](const HttpResponse&) { called = true; });
  EXPECT_FALSE(called) << "nothing is delivered inside get()";
  EXPECT_EQ(client.pending(), 1);
  pumpUntil(client, [&] { return called; });
  EXPECT_EQ(client.pending(), 0);

  struct Case {
    std::string path;
    bool ok;
    long status;
    std::string body;
    std::string error;
  };
  // The body stays empty on an error status even though the server did send text, such as "oops"
  // with the 500.
  for (const Case& c : {Case{"/doc.txt", true, 200, "1,2,3,4,5\n", ""}, Case{"/missing.JPG", false, 404, "", "HTTP 404"},
                        Case{"/broken", false, 500, "", "HTTP 500"}}) {
    auto r = fetch(client, server.baseUrl() + c.path);
    ASSERT_TRUE(r) << c.path;
    EXPECT_EQ(r->ok, c.ok) << c.path;
    EXPECT_EQ(r->status, c.status) << c.path;
    EXPECT_EQ(r->body, c.body) << c.path;
    EXPECT_EQ(r->error, c.error) << c.path;
  }
}

TEST(HttpClient, OnlyHttpAndHttpsAreFetched) {
  HttpClient client;
  // Refusals arrive through the callback like other failures, so a caller needs one path for
  // errors.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x", "not a url"}) {
    auto r = fetch(client, url);
    ASSERT_TRUE(r) << url;
    EXPECT_FALSE(r->ok) << url;
    EXPECT_FALSE(r->error.empty()) << url;
  }
}

TEST(HttpClient, AHundredMegabyteBodyHitsTheCapWithOrWithoutADeclaredLength) {
  LocalHttpServer server;
  server.serveHuge("/sized", 100u << 20, false);
  server.serveHuge("/chunked", 100u << 20, true);
  // The first limit is the body cap in bytes: 1 << 20 is the 1048576 named in the error.
  HttpClient client(HttpClient::Limits{1u << 20, 30, 10});
  // With a declared length the size is known up front; the chunked body has none, so the cap must
  // also hold while counting what arrives.
  for (const char* path : {"/sized", "/chunked"}) {
    auto r = fetch(client, server.baseUrl() + path);
    ASSERT_TRUE(r) << path;
    EXPECT_FALSE(r->ok) << path;
    EXPECT_EQ(r->error, "body larger than 1048576 bytes") << path;
    EXPECT_TRUE(r->body.empty());
  }
  // The count covers both transfers, 200 MB if read to the end, and includes what the server wrote
  // but the client never read, hence the generous bound.
  EXPECT_LT(server.hugeBytesSent(), std::size_t(50u << 20)) << "the client stopped reading long before the end";
}

TEST(HttpClient, ASilentServerTimesOutAndHoldsNothingElseUp) {
  SilentServer silent;
  LocalHttpServer server;
  server.serve("/fine", "fine");
  // Half-second limits keep the wait for the silent server short, well inside the ten seconds of
  // pumpUntil.
  HttpClient client(HttpClient::Limits{1u << 20, 0.5, 0.5});

  std::optional<HttpResponse> stuck, fine;
  // Started first, so a client that worked through its requests one after another would hold up
  // the second.
  client.get(silent.baseUrl() + "/config.txt", [&](const HttpResponse& r) { stuck = r; });
  client.get(server.baseUrl() + "/fine", [&](const HttpResponse& r) { fine = r; });
  pumpUntil(client, [&] { return fine.has_value(); });
  ASSERT_TRUE(fine);
  EXPECT_TRUE(fine->ok);
  EXPECT_FALSE(stuck) << "the silent request is still waiting while the other one is done";

  pumpUntil(client, [&] { return stuck.has_value(); });
  ASSERT_TRUE(stuck);
  EXPECT_FALSE(stuck->ok);
  EXPECT_NE(stuck->error.find("Timeout"), std::string::npos) << stuck->error;
}

TEST(HttpClient, CancelledOrAbandonedTransfersNeverCallBack) {
  SilentServer silent;
  LocalHttpServer server;
  server.serve("/a", "a");
  // Declared outside the block so that it outlives the client and can still be checked after the
  // destructor has run.
  bool called = false;
  {
    HttpClient client;
    int id = client.get(server.baseUrl() + "/a", [&](const HttpResponse&) { called = true; });
    client.cancel(id);
    // Cancelling an id that is already cancelled does nothing.
    client.cancel(id);
    client.get(silent.baseUrl() + "/x", [&](const HttpResponse&) { called = true; });
    client.poll();
  }  // destroyed with the silent transfer in flight: no wait, no callback
  EXPECT_FALSE(called);
}

TEST(HttpClient, ACallbackMayStartTheNextRequest) {
  LocalHttpServer server;
  server.serve("/config.txt", "url|1|700\n");
  server.serve("/1.JPG", "picture");
  HttpClient client;
  std::optional<HttpResponse> second;
  client.get(server.baseUrl() + "/config.txt", [&](const HttpResponse&) {
    // This get runs while poll is delivering an answer, so the client must allow its list of
    // transfers to grow during delivery.
    client.get(server.baseUrl() + "/1.JPG", [&](const HttpResponse& r) { second = r; });
  });
  pumpUntil(client, [&] { return second.has_value(); });
  ASSERT_TRUE(second);
  EXPECT_EQ(second->body, "picture");
}
