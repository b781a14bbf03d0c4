// What polling the network costs a frame: HttpClient::poll() with transfers in flight to a
// server that accepted them and never answers (the worst case for a frame: nothing finishes).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/HttpClient.h"

namespace {

int silentListener(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(fd, 128);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

void BM_PollWithStuckTransfers(benchmark::State& state) {
  int port = 0;
  int fd = silentListener(port);
  ed::net::HttpClient client(ed::net::HttpClient::Limits{1u << 20, 600, 600});
  for (int i = 0; i < state.range(0); ++i)
    client.get("http://127.0.0.1:" + std::to_string(port) + "/pemka/" + std::to_string(i) + ".JPG", {});
  for (int i = 0; i < 20; ++i) client.poll();  // connected and waiting
  for (auto _ : state) client.poll();
  state.counters["in_flight"] = client.pending();
  ::close(fd);
}
BENCHMARK(BM_PollWithStuckTransfers)->Arg(0)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
