/*
 * Answers GET requests from a table of documents, on a thread that runs from constructor to
 * destructor. Tests fill the table through serve and serveHuge while answer reads it from the
 * server's threads, so one mutex guards both the table and the request log. Large bodies are
 * produced piece by piece and never held whole in memory.
 */
#pragma once
// A real HTTP server on 127.0.0.1 for tests, on a port of its own, serving fixed documents.
// Header-only so that game tests can serve their remote documents with it too.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace ed::test {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
    // Binding before the thread starts makes the port known here, so baseUrl is valid as soon as
    // the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalHttpServer() {
    // Stopping has to come first: the thread sits in listen_after_bind until then, and join would
    // wait forever.
    server_.stop();
    thread_.join();
  }

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void serve(const std::string& path, std::string body, int status = 200,
             std::string contentType = "text/plain") {
    std::lock_guard lock(mutex_);
    // Serving a path again replaces its document. The zero marks an ordinary body.
    docs_[path] = Doc{std::move(body), status, std::move(contentType), 0, false};
  }

  // A body of `bytes` zeros, streamed in pieces; chunked ones declare no length up front.
  void serveHuge(const std::string& path, std::size_t bytes, bool chunked) {
    std::lock_guard lock(mutex_);
    docs_[path] = Doc{{}, 200, "application/octet-stream", bytes, chunked};
  }

  // Paths asked for, with the query string, in order of arrival.
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::size_t hugeBytesSent() const { return hugeSent_; }

 private:
  struct Doc {
    std::string body;
    int status;
    std::string contentType;
    std::size_t hugeBytes;
    bool chunked;
  };

  void answer(const httplib::Request& req, httplib::Response& res) {
    Doc doc;
    {
      std::lock_guard lock(mutex_);
      std::string query;
      // Rebuilt from the parsed parameters, so order and escaping may differ from what the client
      // sent.
      for (auto& [k, v] : req.params) query += (query.empty() ? "?" : "&") + k + "=" + v;
      // Logged before the lookup, so paths answered with 404 appear too.
      requests_.push_back(req.path + query);
      auto it = docs_.find(req.path);
      if (it == docs_.end()) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
      }
      // Copied so that the lock is released before the response is prepared, and a later serve
      // cannot alter it midway.
      doc = it->second;
    }
    res.status = doc.status;
    if (doc.hugeBytes == 0) {
      res.set_content(doc.body, doc.contentType.c_str());
      return;
    }
    // The library calls the provider after answer has returned, so the buffer is shared with the
    // lambda instead of living on this stack.
    auto piece = std::make_shared<std::string>(64 * 1024, '\0');
    auto total = doc.hugeBytes;
    auto provide = [this, piece, total](std::size_t offset, httplib::DataSink& sink) {
      if (offset >= total) {
        sink.done();
        return true;
      }
      // The last piece is cut to what remains; 100 MB divides evenly into 1600 pieces of 64 KB.
      std::size_t n = std::min(piece->size(), total - offset);
      // Counted before the write, so a piece the client no longer accepts is included.
      hugeSent_ += n;
      return sink.write(piece->data(), n);
    };
    if (doc.chunked)
      res.set_chunked_content_provider(doc.contentType.c_str(), [provide, sent = std::make_shared<std::size_t>(0)](
                                                                     std::size_t, httplib::DataSink& sink) {
        // Keeps its own offset, shared between copies of the lambda. The step must equal the size
        // of piece, or bytes would be skipped or repeated.
        std::size_t before = *sent;
        *sent += 64 * 1024;
        return provide(before, sink);
      });
    else
      res.set_content_provider(total, doc.contentType.c_str(),
                               [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 return provide(offset, sink);
                               });
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Doc> docs_;
  std::vector<std::string> requests_;
  // Atomic because the server's threads add to it without taking the mutex while a test reads it.
  std::atomic<std::size_t> hugeSent_{0};
};

}  // namespace ed::test
