#include "engine/net/HttpRequest.h"

#include "engine/core/World.h"

namespace ed::net {

HttpClient& HttpRequest::clientOf(World& world) {
  if (auto* client = world.service<HttpClient>()) return *client;
  auto* client = world.setService(std::make_shared<HttpClient>());
  world.addFrameHook(FramePhase::BeforeUpdate, [client] { client->poll(); });
  return *client;
}

HttpRequest::HttpRequest(std::string url) { response_.url = std::move(url); }

std::shared_ptr<HttpRequest> HttpRequest::get(const std::string& url, std::size_t maxBodyBytes) {
  auto request = std::make_shared<HttpRequest>(url);
  World& world = World::current();
  // Nothing is sent in a run without network, nor in one where no server may answer (the level
  // solver's: its play must not depend on what listens on this machine).
  std::string refused = !world.options().flag("offline").empty()      ? "no network (offline run)"
                        : !world.options().flag("no-servers").empty() ? "no server answers in this run (--no-servers)"
                                                                      : "";
  if (!refused.empty()) {
    request->response_.error = refused;
    request->done_ = true;
    return request;
  }
  HttpClient& client = clientOf(world);
  std::weak_ptr<HttpRequest> weak = request;
  request->client_ = &client;
  request->clientLifetime_ = client.lifetime();
  request->id_ = client.get(url, [weak](const HttpResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    self->response_ = r;
    self->done_ = true;
  }, maxBodyBytes);
  return request;
}

HttpRequest::~HttpRequest() {
  if (!done_ && !clientLifetime_.expired()) client_->cancel(id_);
}

}  // namespace ed::net
