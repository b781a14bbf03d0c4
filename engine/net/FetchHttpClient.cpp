// HttpClient in the browser build, on the browser's own fetch (emscripten_fetch): the same
// interface, caps and deadlines as the libcurl client of the desktop. The browser runs the
// transfers between frames and calls back on the main thread; those callbacks only note the
// outcome, and poll() hands finished transfers to their callbacks, as on the desktop.
// A server must allow the page's origin (Access-Control-Allow-Origin) or the browser answers
// with a network error.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"

namespace ed::net {

namespace {

// What the browser's callbacks write; the transfer reads it in poll().
struct Outcome {
  emscripten_fetch_t* fetch = nullptr;
  std::size_t cap = 0;
  double startedMs = 0;
  bool finished = false;
  HttpResponse response;
};

}  // namespace

struct HttpClient::Transfer {
  int id = 0;
  Outcome outcome;
  Callback done;
};

namespace {

bool fetchable(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// emscripten_fetch_close frees the transfer but leaves its request running, whose answer would
// then be written into freed memory: the request is stopped, its handlers dropped, first.
EM_JS(void, ed_fetch_abort, (unsigned id), {
  var xhr = Fetch.xhrs[id - 1];
  if (!xhr) return;
  xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
  xhr.abort();
});

// Stops a transfer for good. The close calls onerror of a transfer still under way, so the
// transfer is unhooked first.
void closeQuietly(emscripten_fetch_t*& fetch) {
  if (!fetch) return;
  fetch->userData = nullptr;
  if (fetch->readyState != 4) ed_fetch_abort(fetch->id);
  emscripten_fetch_close(fetch);
  fetch = nullptr;
}

Outcome* outcomeOf(emscripten_fetch_t* fetch) { return static_cast<Outcome*>(fetch->userData); }

void fail(Outcome& t, std::string why) {
  t.response.ok = false;
  t.response.body.clear();
  t.response.error = std::move(why);
  t.finished = true;
  closeQuietly(t.fetch);
}

void succeeded(emscripten_fetch_t* fetch) {
  Outcome* t = outcomeOf(fetch);
  if (!t) return;
  t->response.status = fetch->status;
  if (std::size_t(fetch->numBytes) > t->cap) return fail(*t, "body larger than " + std::to_string(t->cap) + " bytes");
  t->response.ok = true;
  t->response.body.assign(fetch->data, std::size_t(fetch->numBytes));
  t->finished = true;
  closeQuietly(t->fetch);
}

void failed(emscripten_fetch_t* fetch) {
  Outcome* t = outcomeOf(fetch);
  if (!t) return;
  t->response.status = fetch->status;
  if (fetch->status >= 400) return fail(*t, "HTTP " + std::to_string(fetch->status));
  // Status 0: refused, unreachable, blocked by the browser (CORS) or timed out.
  std::string text = fetch->statusText[0] ? std::string(": ") + fetch->statusText : "";
  fail(*t, "network error (unreachable, refused, timed out or not allowed by the server)" + text);
}

// A declared length above the cap ends the transfer as soon as it is known, before the body
// is in memory.
void progressed(emscripten_fetch_t* fetch) {
  Outcome* t = outcomeOf(fetch);
  if (!t) return;
  if (std::size_t(fetch->totalBytes) > t->cap || std::size_t(fetch->dataOffset + fetch->numBytes) > t->cap)
    fail(*t, "body larger than " + std::to_string(t->cap) + " bytes");
}

}  // namespace

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits limits) : limits_(limits), multi_(nullptr) {}

HttpClient::~HttpClient() {
  for (auto& [id, t] : transfers_) closeQuietly(t->outcome.fetch);
  transfers_.clear();
}

int HttpClient::get(const std::string& url, Callback done, std::size_t maxBodyBytes) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = nextId_++;
  transfer->done = std::move(done);
  Outcome* t = &transfer->outcome;
  t->response.url = url;
  t->cap = maxBodyBytes ? std::min(maxBodyBytes, limits_.maxBodyBytes) : limits_.maxBodyBytes;
  t->startedMs = emscripten_get_now();
  if (!fetchable(url)) {
    t->response.error = "only http and https are fetched: " + url;
    t->finished = true;
  } else {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // REPLACE: straight to the network. Without it emscripten first looks in its IndexedDB
    // cache, which answers an old copy and starts the request only later, after the client may
    // have closed the transfer (the request would then write into freed memory).
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = unsigned(std::max(1.0, limits_.timeoutSeconds * 1000));
    attr.userData = t;
    attr.onsuccess = succeeded;
    attr.onerror = failed;
    attr.onprogress = progressed;
    t->fetch = emscripten_fetch(&attr, url.c_str());
    if (t->finished) closeQuietly(t->fetch);  // it failed before it started
  }
  int id = transfer->id;
  transfers_.emplace(id, std::move(transfer));
  return id;
}

void HttpClient::cancel(int id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  closeQuietly(it->second->outcome.fetch);
  transfers_.erase(it);
}

void HttpClient::poll() {
  // The browser has no connect deadline of its own: a server that has not answered with its
  // headers by then is given up, as libcurl does on the desktop.
  double now = emscripten_get_now();
  for (auto& [id, transfer] : transfers_) {
    Outcome& t = transfer->outcome;
    if (t.finished || !t.fetch) continue;
    double elapsed = (now - t.startedMs) / 1000;
    if (t.fetch->readyState < 2 && elapsed > limits_.connectTimeoutSeconds) fail(t, "no answer within the connect deadline");
    else if (elapsed > limits_.timeoutSeconds) fail(t, "timed out");
  }
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    if (it->second->outcome.finished) {
      finished.push_back(std::move(it->second));
      it = transfers_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks run last: they may start or cancel other requests.
  for (auto& t : finished)
    if (t->done) t->done(t->outcome.response);
}

}  // namespace ed::net
