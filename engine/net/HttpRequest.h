#pragma once
// One GET on the current world's client, for routines that wait for a download:
//   auto req = HttpRequest::get(url);
//   ed::WaitUntil answered{[req] { return req->isDone(); }};
//   co_await answered;  // a named awaiter: GCC 12 destroys a temporary one holding captures twice
//   if (!req->response().ok) ...
// The world's client is created on first use and polled before every update. In a run started
// with --offline every request fails at once, as on a device without network, and so it does with
// --no-servers (a network where no server answers); neither opens a socket.
//
// Ownership: whoever holds the last reference; dropping it before the answer drops the transfer.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace ed {
class World;
}

namespace ed::net {

class HttpRequest {
 public:
  // MAXBODYBYTES: a smaller cap than the client's for this one transfer (0: the client's).
  static std::shared_ptr<HttpRequest> get(const std::string& url, std::size_t maxBodyBytes = 0);
  static HttpClient& clientOf(World& world);

  ~HttpRequest();
  bool isDone() const { return done_; }
  const HttpResponse& response() const { return response_; }

  explicit HttpRequest(std::string url);  // use get()

 private:
  HttpResponse response_;
  bool done_ = false;
  HttpClient* client_ = nullptr;
  std::weak_ptr<const int> clientLifetime_;
  int id_ = 0;
};

}  // namespace ed::net
