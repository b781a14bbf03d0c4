#pragma once
// HTTP(S) GET through libcurl's multi interface. Nothing here blocks: get() only queues the
// transfer, and poll(), called once per frame on the main thread, moves every transfer on as
// far as the sockets allow and runs the callbacks of the finished ones, on the main thread.
// Only http and https are fetched (redirects included), bodies are capped, and every transfer
// has a deadline, so a server that accepts and never answers ends in an error, not a hang.
//
// Ownership: the client owns its transfers. cancel() or destroying the client drops them
// without calling their callbacks.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/net/HttpResponse.h"

namespace ed::net {

class HttpClient {
 public:
  struct Limits {
    std::size_t maxBodyBytes = 8u << 20;
    double timeoutSeconds = 30;
    double connectTimeoutSeconds = 10;
  };
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  explicit HttpClient(Limits limits);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET; `done` runs from a later poll(). Returns the request's id (never 0). A body
  // above MAXBODYBYTES (when given; never more than the client's own cap) fails the transfer.
  int get(const std::string& url, Callback done, std::size_t maxBodyBytes = 0);
  void cancel(int id);

  void poll();
  int pending() const { return int(transfers_.size()); }
  const Limits& limits() const { return limits_; }
  // Expires when the client is destroyed; lets a request that outlives it stay quiet.
  std::weak_ptr<const int> lifetime() const { return lifetime_; }

 private:
  struct Transfer;
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);
  HttpResponse finish(Transfer& t, int curlCode);

  Limits limits_;
  void* multi_;  // CURLM*
  std::map<int, std::unique_ptr<Transfer>> transfers_;
  int nextId_ = 1;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace ed::net
