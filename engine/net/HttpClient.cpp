/*
 * Runs downloads on one libcurl multi handle. get() sets up an easy handle, adds it to the multi
 * handle and files the transfer under its id. poll() drives the sockets, during which receive()
 * gathers body bytes, then turns finished transfers into responses through finish() and runs their
 * callbacks. The map owns each Transfer while libcurl holds raw pointers into it, so a handle is
 * detached and cleaned up before its Transfer goes.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>

#include <curl/curl.h>

#include <mutex>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace ed::net {

struct HttpClient::Transfer {
  int id = 0;
  CURL* easy = nullptr;
  std::string url;
  std::string body;
  std::size_t cap = 0;
  bool capHit = false;
  Callback done;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Zero or less becomes 1 ms, because libcurl takes 0 as its default, which for a whole transfer
// means no deadline; 2.5 s gives 2500.
long millis(double seconds) { return seconds <= 0 ? 1 : long(seconds * 1000.0); }

}  // namespace

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits limits) : limits_(limits) {
  initCurlOnce();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (auto& [id, t] : transfers_) {
    // libcurl wants each easy handle out of the multi handle before it is cleaned up, and the
    // multi handle closed last.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

int HttpClient::get(const std::string& url, Callback done, std::size_t maxBodyBytes) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->url = url;
  // 0 means the client's cap, and a request can only lower it: under a cap of 8 MiB, 1000 stays
  // 1000 and 16 MiB becomes 8 MiB.
  t->cap = maxBodyBytes ? std::min(maxBodyBytes, limits_.maxBodyBytes) : limits_.maxBodyBytes;
  t->done = std::move(done);
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
  // The Transfer is on the heap, so the raw pointers given to libcurl here stay good when its
  // unique_ptr moves into the map.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpClient::receive);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->cap));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, millis(limits_.timeoutSeconds));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, millis(limits_.connectTimeoutSeconds));
  curl_easy_setopt(e, CURLOPT_USERAGENT, "EightDoors");
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  int id = t->id;
  transfers_.emplace(id, std::move(t));
  return id;
}

void HttpClient::cancel(int id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  transfers_.erase(it);
}

std::size_t HttpClient::receive(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& t = *static_cast<Transfer*>(transfer);
  std::size_t n = size * count;
  // A body without a declared length is cut off here; returning short ends the transfer.
  if (t.body.size() + n > t.cap) {
    // libcurl reports a short return only as a write error, so this flag lets finish() name the
    // cap instead. With a cap of 10 and 8 bytes held, 2 more are accepted and 3 more end up here.
    t.capHit = true;
    return 0;
  }
  t.body.append(data, n);
  return n;
}

void HttpClient::poll() {
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);

  std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> finished;
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
    // The message does not outlive the handle's removal from the multi handle, so the result is
    // copied first. finish() also comes before the cleanup, as it asks the easy handle for the
    // status.
    int code = int(msg->data.result);
    auto it = transfers_.find(raw->id);
    HttpResponse response = finish(*raw, code);
    curl_multi_remove_handle(multi, raw->easy);
    curl_easy_cleanup(raw->easy);
    finished.emplace_back(std::move(it->second), std::move(response));
    transfers_.erase(it);
  }
  // Callbacks run last: they may start or cancel other requests.
  for (auto& [t, response] : finished)
    if (t->done) t->done(response);
}

// The status is kept on failure but the body is handed over only on success: a 404 gives ok false,
// status 404, "HTTP 404" and an empty body.
HttpResponse HttpClient::finish(Transfer& t, int curlCode) {
  HttpResponse r;
  r.url = t.url;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  auto code = CURLcode(curlCode);
  if (t.capHit || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "body larger than " + std::to_string(t.cap) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = curl_easy_strerror(code);
    if (t.errorText[0]) r.error += std::string(": ") + t.errorText;
  } else if (r.status >= 400) {
    r.error = "HTTP " + std::to_string(r.status);
  } else {
    r.ok = true;
    r.body = std::move(t.body);
  }
  return r;
}

}  // namespace ed::net
